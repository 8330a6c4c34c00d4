// With the dark theme chosen, the whole browser starts its pages dark: a page from a real server
// on 127.0.0.1 matches prefers-color-scheme: dark. The engine takes the scheme only as it starts,
// so a theme changed later is promised for the next start in the settings.
#include "core/setting_keys.h"
#include "running_browser.h"
#include "shell/settings_actions.h"
#include "support/html_route.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QQmlEngineExtensionPlugin>
#include <httplib.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

class TestDarkPages : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<test::RunningBrowser> m_app;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>(
            [](httplib::Server& routes) { test::htmlRoute(routes, "/scheme", "<title>Scheme</title><p>colours</p>"); });
        m_profile = std::make_unique<test::TempProfile>();
        m_profile->openDb();
        LocalDb::setSetting(QString::fromLatin1(settings::kThemeMode), QStringLiteral("dark"));
        LocalDb::close();
        m_app = std::make_unique<test::RunningBrowser>();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell(), kTimeoutMs);
    }

    void pagesOfADarkBrowserPreferDark()
    {
        const QString address = m_server->url("/scheme").toString();
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
        const QString query = QStringLiteral("String(matchMedia('(prefers-color-scheme: dark)').matches)");
        QCOMPARE(m_app->evaluateInPage(query), QString("true"));
    }

    // The pages keep the scheme they started with; the settings say when the theme differs.
    void aThemeChangedLaterWaitsForTheNextStart()
    {
        SettingsActions actions;
        actions.setContainer(&m_app->container);
        QVERIFY(!actions.pagesThemeAfterRestart());
        actions.setThemeMode(QStringLiteral("light"));
        QVERIFY(!m_app->container.theme()->isDark());
        QVERIFY(actions.pagesThemeAfterRestart());
        actions.setThemeMode(QStringLiteral("dark"));
        QVERIFY(!actions.pagesThemeAfterRestart());
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestDarkPages>(argc, argv); }

#include "test_dark_pages.moc"
