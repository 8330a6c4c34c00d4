#include "page_host_developer.h"

#include "page_host_navigation.h"
#include "page_scripts.h"

#include "core/json_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QTimer>
#include <QWebEngineScript>
#include <limits>
#include <memory>

namespace brindle {
namespace {

// QJsonDocument indents by four spaces; the panel shows two. Line starts are indentation only:
// a string value never holds a raw line feed.
QString indentedJson(const QJsonDocument& document)
{
    static const QRegularExpression indentation(QStringLiteral("^((?:    )+)"), QRegularExpression::MultilineOption);
    QString text = QString::fromUtf8(document.toJson(QJsonDocument::Indented)).trimmed();
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (auto match = indentation.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        out += QStringView(text).sliced(from, found.capturedStart() - from);
        out += QString(found.capturedLength() / 2, QLatin1Char(' '));
        from = found.capturedEnd();
    }
    out += QStringView(text).sliced(from);
    return out;
}

// The text of a script's answer: nothing for null; a string as it is, unless it is the JSON text
// of a string, which is unwrapped; any other value as indented JSON.
QString stringResult(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    if (value.typeId() != QMetaType::QString) {
        const QJsonValue json = QJsonValue::fromVariant(value);
        if (json.isObject() || json.isArray()) {
            return indentedJson(json.isObject() ? QJsonDocument(json.toObject()) : QJsonDocument(json.toArray()));
        }
        // A scalar: JSON has no document for it, so wrap it in an array and take it out again.
        const QByteArray wrapped = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(wrapped.sliced(1, wrapped.size() - 2));
    }
    const QString text = value.toString();
    try {
        // The answer is already in memory, whatever its size; only its nesting is bounded.
        const nlohmann::json parsed =
            parseOutsideJson(text.toUtf8(), {.maxBytes = std::numeric_limits<qsizetype>::max()});
        if (parsed.is_string()) {
            return QString::fromStdString(parsed.get_ref<const std::string&>());
        }
    } catch (const JsonRejected&) {
        // Not the JSON text of a string: shown as it is.
    }
    return text;
}

QString consoleLevelName(int level)
{
    switch (level) {
    case 1:
        return QStringLiteral("WARNING");
    case 2:
        return QStringLiteral("ERROR");
    default:
        return QStringLiteral("LOG");
    }
}

} // namespace

PageDeveloper::PageDeveloper(const PageContext& context, PageScripts& scripts, PageNavigation& navigation,
                             DevPanelSessionsController* sessions, QObject* parent)
    : QObject(parent), m_context(context), m_scripts(scripts), m_navigation(navigation), m_sessions(sessions)
{
}

void PageDeveloper::consoleMessage(int level, const QString& message)
{
    const DevConsoleEntry entry = consoleEntry(consoleLevelName(level), message);
    m_console.append(entry);
    m_console = boundedConsole(std::move(m_console));
    if (m_sessions) {
        m_sessions->recordEntry(m_context.tabId, entry);
    }
}

void PageDeveloper::runForText(const QString& name, int worldId, TextDone done)
{
    m_scripts.run(name, worldId, [done = std::move(done)](const QVariant& result) { done(stringResult(result)); });
}

// The isolated world: the page cannot change how its own markup or storage is read out.
void PageDeveloper::getPageHtml(TextDone done) { runForMarkup(QStringLiteral("dev_page_html"), std::move(done)); }

void PageDeveloper::getPageHtmlStart(TextDone done)
{
    runForMarkup(QStringLiteral("dev_page_html_start"), std::move(done));
}

// Markup is handed over as it is: unlike other answers, a string that happens to be JSON is
// not unwrapped.
void PageDeveloper::runForMarkup(const QString& name, TextDone done)
{
    m_scripts.run(name, QWebEngineScript::ApplicationWorld, [done = std::move(done)](const QVariant& result) {
        done(result.typeId() == QMetaType::QString ? result.toString() : QString());
    });
}

void PageDeveloper::getStorageSnapshot(TextDone done)
{
    runForText(QStringLiteral("dev_storage_snapshot"), QWebEngineScript::ApplicationWorld, std::move(done));
}

void PageDeveloper::getDomSnapshot(TextDone done)
{
    runForText(QStringLiteral("dev_dom_snapshot"), QWebEngineScript::ApplicationWorld, std::move(done));
}

void PageDeveloper::evaluateDeveloperJavaScript(const QString& expression, EvaluationDone done)
{
    if (!m_scripts.viewAttached()) {
        done({}, QStringLiteral("No active webpage"));
        return;
    }
    auto finished = std::make_shared<bool>(false);
    auto answer = std::make_shared<EvaluationDone>(std::move(done));
    const QByteArray literal = QJsonDocument(QJsonArray{expression}).toJson(QJsonDocument::Compact);
    const QString call = pageScript(QStringLiteral("dev_evaluate")) + QStringLiteral(".apply(null, ") +
                         QString::fromUtf8(literal) + QStringLiteral(");");
    // The page's own world: the expression sees the page's variables, as the user expects.
    m_scripts.runSource(call, QWebEngineScript::MainWorld, [finished, answer](const QVariant& result) {
        if (!std::exchange(*finished, true)) {
            (*answer)(stringResult(result), {});
        }
    });
    if (*finished) {
        return;
    }
    QTimer::singleShot(kEvaluationTimeoutMs, this, [this, finished, answer, loadsBefore = m_navigation.loadsStarted()] {
        if (std::exchange(*finished, true)) {
            return;
        }
        // The engine never answers an evaluation whose document went away; that renderer is
        // not stuck, and ending it would reload the page the user went to.
        if (m_navigation.loadsStarted() != loadsBefore) {
            (*answer)({}, QStringLiteral("The page changed before the script finished."));
            return;
        }
        QString error = QStringLiteral("The script did not finish within 5 seconds.");
        if (m_navigation.endStuckRenderer()) {
            error += QStringLiteral(" The page was loaded again to stop it.");
        }
        (*answer)({}, error);
    });
}

} // namespace brindle
