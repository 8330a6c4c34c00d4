// How often one typed address crosses between QML and C++ in the whole running browser: from
// the Return key in the address field until the page host has finished the page.
//
// Counted, during that load:
// - every emission of a signal of the objects QML talks to (the shell controller, the page host
//   and its parts, the web view item) whose name a handler in the QML sources carries
//   (`onName:` or `function onName(`). Matching by name counts a signal even where the handler
//   belongs to another object, so this is an upper bound of the handlers that ran;
// - every script the page host ran with an answer: the web view hands the answer back through
//   a JavaScript callback;
// - every change of a property that QML writes (its change signal fires); a write of the address
//   text is echoed back by the field the shell just updated, so each handled change of the
//   address text counts twice;
// - the key press that submits the address, and the page view's call that attaches its new web
//   view to the page host.
// Bindings that re-read the shell's state are not counted: they are QML reading C++, not control
// passing between the two.
#include "running_browser.h"
#include "shell/shell_controller.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QQmlEngineExtensionPlugin>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebEngineScript>
#include <QtTest>
#include <httplib.h>
#include <memory>
#include <set>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

namespace {

constexpr int kMostCrossings = 10;

// The signal names that some QML handler of the browser's sources names.
std::set<QByteArray> handledSignalNames()
{
    static const QRegularExpression handler(QStringLiteral("(?:\\bfunction\\s+|\\b)on([A-Z]\\w*)\\s*[:(]"));
    std::set<QByteArray> names;
    QDirIterator files(QStringLiteral(BRINDLE_QML_DIR), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = handler.globalMatch(text); match.hasNext();) {
            QString name = match.next().captured(1);
            name[0] = name[0].toLower();
            names.insert(name.toLatin1());
        }
    }
    return names;
}

struct Tally {
    QString label;
    std::unique_ptr<QSignalSpy> spy;
    int weight = 1;
};

} // namespace

class TestQmlCrossings : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<test::RunningBrowser> m_app;
    std::vector<Tally> m_tallies;

    void countSignals(QObject* object, const QString& label, const std::set<QByteArray>& handled)
    {
        const QMetaObject* meta = object->metaObject();
        for (int index = QObject::staticMetaObject.methodCount(); index < meta->methodCount(); ++index) {
            const QMetaMethod method = meta->method(index);
            if (method.methodType() == QMetaMethod::Signal && handled.count(method.name())) {
                const int weight = method.name() == "addressTextChanged" ? 2 : 1;
                m_tallies.push_back({label + QLatin1Char('.') + QString::fromLatin1(method.name()),
                                     std::make_unique<QSignalSpy>(object, method), weight});
            }
        }
    }

    // Changes of what QML writes into the shell (each a write from QML, when it came from there).
    void countWrites(QObject* object, const QString& label)
    {
        const QMetaObject* meta = object->metaObject();
        for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
            const QMetaProperty property = meta->property(index);
            if (property.isWritable() && property.hasNotifySignal()) {
                m_tallies.push_back({label + QStringLiteral(" write ") + QString::fromLatin1(property.name()),
                                     std::make_unique<QSignalSpy>(object, property.notifySignal()), 1});
            }
        }
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([](httplib::Server& routes) {
            routes.Get("/page", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("<!doctype html><title>Crossings</title><p>A page.</p>", "text/html");
            });
        });
        m_profile = std::make_unique<test::TempProfile>();
        m_app = std::make_unique<test::RunningBrowser>();
        QVERIFY(m_app->window);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
        m_server.reset();
    }

    // From the home panel (the page view and its web view are built for the load) and again
    // from the page then shown (the same view loads the next address).
    void typedAddressCrossesAtMostTenTimes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("from the home panel") << "/page";
        QTest::newRow("from a page") << "/page?again";
    }

    void typedAddressCrossesAtMostTenTimes()
    {
        QFETCH(QString, path);
        const QString address = m_server->url(path).toString();
        auto* shell = qobject_cast<ShellController*>(m_app->shell());
        QVERIFY(shell);
        PageHost* host = shell->pageHost();
        const bool viewExisted = m_app->webView() != nullptr;
        // Typing comes before the load: a page shown gives the keyboard back to the field first.
        QSignalSpy handedOver(host->editing(), &PageEditing::focusCleared);
        m_app->typeIntoAddressField(address);
        if (viewExisted) {
            QTRY_VERIFY_WITH_TIMEOUT(!handedOver.isEmpty(), kTimeoutMs);
        }
        const std::set<QByteArray> handled = handledSignalNames();
        QVERIFY(handled.count("addressTextChanged"));
        m_tallies.clear();
        countSignals(shell, QStringLiteral("shell"), handled);
        countWrites(shell, QStringLiteral("shell"));
        countSignals(host, QStringLiteral("host"), handled);
        for (QObject* part : std::initializer_list<QObject*>{host->navigation(), host->credentials(), host->developer(),
                                                             host->pictures(), host->editing(), host->chrome()}) {
            countSignals(part, QString::fromLatin1(part->metaObject()->className()), handled);
        }
        if (viewExisted) {
            countSignals(m_app->webView(), QStringLiteral("webView"), handled);
        }
        QSignalSpy scripts(host->scripts(), &PageScripts::scriptRequested);
        QSignalSpy loaded(host->navigation(), &PageNavigation::pageLoaded);

        QTest::keyClick(m_app->window, Qt::Key_Return);
        // Not by asking the page (that would run scripts of its own): by the page host's report,
        // then the answers of the scripts that follow a load.
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().at(0).toUrl().toString() == address, kTimeoutMs);
        m_app->waitForPageLoaded();
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QStringLiteral("Vesk Browser - Crossings"), kTimeoutMs);
        const QList<QList<QVariant>> requests(scripts.begin(), scripts.end());
        // The engine answers scripts in order: once this one is back, so are those of the load.
        bool settled = false;
        host->scripts()->runSource(QStringLiteral("true"), QWebEngineScript::ApplicationWorld,
                                   [&settled](const QVariant&) { settled = true; });
        QTRY_VERIFY_WITH_TIMEOUT(settled, kTimeoutMs);

        int crossings = 1; // the key press that submits the address
        QStringList seen{QStringLiteral("submit")};
        if (!viewExisted) {
            ++crossings;
            seen << QStringLiteral("attachView");
        }
        for (const Tally& tally : m_tallies) {
            if (tally.spy->count() > 0) {
                crossings += tally.spy->count() * tally.weight;
                seen << QStringLiteral("%1 x%2").arg(tally.label).arg(tally.spy->count() * tally.weight);
            }
        }
        for (const QList<QVariant>& request : requests) {
            if (request.at(2).toInt() != 0) {
                ++crossings;
                seen << QStringLiteral("script answer");
            }
        }
        qInfo("%d crossings: %s", crossings, qPrintable(seen.join(QStringLiteral(", "))));
        QVERIFY2(crossings <= kMostCrossings, qPrintable(seen.join(QStringLiteral(", "))));
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestQmlCrossings>(argc, argv); }

#include "test_qml_crossings.moc"
