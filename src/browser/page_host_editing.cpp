#include "page_host_editing.h"

#include "page_scripts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebEngineScript>
#include <memory>

namespace brindle {
namespace {

// The script's answer to "did the page change": true, or the text "true" where a page hands
// its value back as a string.
bool changedThePage(const QVariant& result)
{
    if (result.typeId() == QMetaType::Bool) {
        return result.toBool();
    }
    return result.typeId() == QMetaType::QString && result.toString() == QLatin1String("true");
}

} // namespace

void PageEditing::runEditing(const QString& operation, const QString& text, PageScripts::Done done)
{
    // The arguments travel as JSON literals, so nothing the user types can change the script.
    const QByteArray arguments = QJsonDocument(QJsonArray{operation, text}).toJson(QJsonDocument::Compact);
    const QString call = pageScript(QStringLiteral("page_editing")) + QStringLiteral(".apply(null, ") +
                         QString::fromUtf8(arguments) + QStringLiteral(");");
    // The application world: the input focus bridge keeps its field there.
    m_scripts.runSource(call, QWebEngineScript::ApplicationWorld, std::move(done));
}

void PageEditing::insertTextIntoPage(const QString& text, Done done)
{
    runEditing(QStringLiteral("insert"), text, [done = std::move(done)](const QVariant& result) {
        if (done) {
            done(changedThePage(result));
        }
    });
}

void PageEditing::backspaceInPage(Done done)
{
    runEditing(QStringLiteral("backspace"), QString(), [done = std::move(done)](const QVariant& result) {
        if (done) {
            done(changedThePage(result));
        }
    });
}

void PageEditing::enterInPage() { runEditing(QStringLiteral("enter"), QString(), {}); }

void PageEditing::revealPageEditable() { runEditing(QStringLiteral("reveal"), QString(), {}); }

void PageEditing::blurPageEditable() { runEditing(QStringLiteral("blur"), QString(), {}); }

void PageEditing::clearFocus()
{
    // The engine now and then never answers a script (seen around navigations); the shell waits
    // for this to put its own focus back, so a late or lost answer must not hold it up.
    constexpr int kAnswerDeadlineMs = 300;
    auto finished = std::make_shared<bool>(false);
    auto finish = [this, finished, round = ++m_focusRound] {
        if (*finished) {
            return;
        }
        *finished = true;
        // The answer can come after the user has gone back to the page (a pasted address and
        // Enter, a click on the page; later still on a busy machine): the page keeps the keyboard.
        if (m_scripts.viewAttached() && round == m_focusRound) {
            emit keyboardFocusReleaseRequested();
        }
        emit focusCleared();
    };
    m_scripts.run(QStringLiteral("clear_focus"), QWebEngineScript::MainWorld, [finish](const QVariant&) { finish(); });
    if (!*finished) {
        QTimer::singleShot(kAnswerDeadlineMs, this, finish);
    }
}

} // namespace brindle
