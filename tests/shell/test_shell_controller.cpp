// The shell controller on a real temporary profile with its own page host, whose web view is a
// real WebEngineView of QML loading pages from a loopback server: a typed address navigates the
// tab and loads the page, the page's reports update the tab, back and forward follow the page.
#include "shell/shell_controller.h"
#include "shell_test_environment.h"
#include "support/local_http_server.h"

#include <httplib.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <memory>

using namespace brindle;
using brindle::test::LocalHttpServer;

namespace {

constexpr int kTimeoutMs = 20000;

QString page(const QString& title) { return QStringLiteral("<!doctype html><title>%1</title><p>%1</p>").arg(title); }

} // namespace

class TestShellController : public QObject {
    Q_OBJECT

    LocalHttpServer m_server{[](httplib::Server& routes) {
        for (const char* name : {"one", "two"}) {
            routes.Get(std::string("/") + name, [name](const httplib::Request&, httplib::Response& response) {
                response.set_content(page(QString::fromLatin1(name).toUpper()).toStdString(), "text/html");
            });
        }
        routes.Get("/gone", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content(page(QStringLiteral("Nothing here")).toStdString(), "text/html");
        });
    }};
    std::unique_ptr<test::ShellTestEnvironment> m_shell;
    std::unique_ptr<ShellController> m_controller;
    std::unique_ptr<QObject> m_window;

    ShellController& shell() { return *m_controller; }
    std::optional<BrowserTab> activeTab() { return m_shell->container.tabs()->state().active(); }
    QString at(const char* path) const { return m_server.url(QString::fromLatin1(path)).toString(); }

    // The page view as the shell's QML builds it: a WebEngineView on the browser's profile,
    // carrying the page host's channel, attached to the page host.
    void showPageView()
    {
        QQmlComponent component(&m_shell->engine);
        component.setData(R"(
import QtQuick
import QtQuick.Window
import QtWebEngine
Window {
    id: window
    property var host
    property var profile
    width: 800; height: 600; visible: true
    WebEngineView {
        objectName: "web"
        anchors.fill: parent
        profile: window.profile
        webChannel: window.host.channel
        webChannelWorld: WebEngineScript.ApplicationWorld
    }
}
)",
                          QUrl());
        m_window.reset(component.createWithInitialProperties(
            {{"host", QVariant::fromValue(shell().pageHost())},
             {"profile", QVariant::fromValue(m_shell->container.webProfile()->profile())}}));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QObject* web = m_window->findChild<QObject*>(QStringLiteral("web"));
        QVERIFY(web);
        shell().pageHost()->attachView(web);
    }

    void waitForLoaded(const QString& address)
    {
        QTRY_COMPARE_WITH_TIMEOUT(activeTab()->url, address, kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(shell().pageProgress() == 1.0 && !shell().pageLoading(), kTimeoutMs);
    }

private slots:
    void init()
    {
        m_shell = std::make_unique<test::ShellTestEnvironment>();
        m_controller = std::make_unique<ShellController>();
        shell().setContainer(&m_shell->container);
        shell().start();
        showPageView();
    }

    void cleanup()
    {
        shell().pageHost()->detachView();
        m_window.reset();
        m_controller.reset();
        m_shell.reset();
    }

    // What the user types, and the address the tab and the page end on.
    void typedAddressNavigatesTheTabAndLoadsThePage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");

        QTest::newRow("full address") << "http://127.0.0.1:%1/one"
                                      << "/one"
                                      << "ONE";
        QTest::newRow("spaces around the address") << "  http://127.0.0.1:%1/two "
                                                   << "/two"
                                                   << "TWO";
    }

    void typedAddressNavigatesTheTabAndLoadsThePage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QFETCH(QString, title);

        QVERIFY(shell().showHome());
        shell().go(typed.arg(m_server.url().port()));
        const QString address = at(path.toLatin1().constData());
        QVERIFY(!shell().showHome());
        waitForLoaded(address);
        // The page's own reports reached the tab, the address field and the window title.
        QTRY_COMPARE_WITH_TIMEOUT(activeTab()->title, title, kTimeoutMs);
        QCOMPARE(shell().addressText(), address);
        QCOMPARE(shell().windowTitle(), QStringLiteral("Vesk Browser - ") + title);
        QTRY_VERIFY_WITH_TIMEOUT(!m_shell->container.history()->state().isEmpty(), kTimeoutMs);
        QCOMPARE(m_shell->container.history()->state().first().url, address);
        QVERIFY(!shell().canGoBack());
    }

    void backAndForwardFollowThePage()
    {
        shell().go(at("/one"));
        waitForLoaded(at("/one"));
        shell().go(at("/two"));
        waitForLoaded(at("/two"));
        QTRY_VERIFY(shell().canGoBack());
        QVERIFY(!shell().canGoForward());

        shell().back();
        waitForLoaded(at("/one"));
        QTRY_VERIFY(shell().canGoForward());
        QTRY_COMPARE_WITH_TIMEOUT(activeTab()->title, QStringLiteral("ONE"), kTimeoutMs);
        QCOMPARE(shell().addressText(), at("/one"));

        shell().forward();
        waitForLoaded(at("/two"));
        QTRY_VERIFY(!shell().canGoForward());
        QVERIFY(shell().canGoBack());
    }

    // A server's own error page is the answer, as in every browser; the error panel is for loads
    // that got no page at all, and names the address that failed.
    void serversErrorPageLoadsAsAPage()
    {
        shell().go(at("/gone"));
        waitForLoaded(at("/gone"));
        QTRY_COMPARE_WITH_TIMEOUT(activeTab()->title, QStringLiteral("Nothing here"), kTimeoutMs);
        QCOMPARE(shell().pageHost()->navigation()->errorText(), QString());

        QUrl unreachable;
        {
            LocalHttpServer closed([](httplib::Server&) {});
            unreachable = closed.url(QStringLiteral("/none"));
        }
        shell().go(unreachable.toString());
        QTRY_VERIFY_WITH_TIMEOUT(!shell().pageHost()->navigation()->errorText().isEmpty(), kTimeoutMs);
        QCOMPARE(shell().pageHost()->navigation()->errorAddress(), unreachable.toString());
    }

    // On the first page there is nothing to go back to in the page: back shows the home panel.
    void backWithoutHistoryShowsTheHome()
    {
        shell().go(at("/one"));
        waitForLoaded(at("/one"));
        shell().back();
        QVERIFY(shell().showHome());
        QCOMPARE(activeTab()->url, QStringLiteral("about:home"));
        QCOMPARE(shell().windowTitle(), QStringLiteral("Vesk Browser"));
    }
};

int main(int argc, char** argv)
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    TestShellController test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell_controller.moc"
