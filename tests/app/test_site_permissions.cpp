// A site's requests for features through the whole browser on loopback pages (its location: the
// engine here refuses notifications before it asks the browser): the prompt under the chrome,
// what the page hears for Allow and Block, answers remembered in the profile's
// database across a restart and listed (and removed) on the settings page, and requests that
// nobody answered refused once the page is left or its tab closed.
// With BRINDLE_SCREENSHOT_DIR set, pictures of the prompt and the settings page are kept there.
#include "browser/permission_decisions.h"
#include "core/browsing_tables.h"
#include "running_browser.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <httplib.h>

#include <QQmlEngineExtensionPlugin>
#include <QRegularExpression>
#include <QSignalSpy>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

namespace {

void serve(httplib::Server& routes)
{
    routes.Get("/ask", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<!doctype html><meta charset=utf-8><title>Ask</title>"
                             "<body style='font-family:sans-serif;margin:48px'><h1>A site that asks</h1>"
                             "<p>It would like to know where you are.</p></body>",
                             "text/html");
    });
    routes.Get("/other", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<!doctype html><meta charset=utf-8><title>Other</title><p>other</p>", "text/html");
    });
}

QString originOf(const test::LocalHttpServer& site) { return originKey(site.url()); }

} // namespace

class TestSitePermissions : public QObject {
    Q_OBJECT

    // The site whose answer is remembered across restarts.
    test::LocalHttpServer m_http{serve};
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<test::RunningBrowser> m_app;

    void start()
    {
        m_app = std::make_unique<test::RunningBrowser>();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
    }

    // The same profile folder opened again by a new browser, as after quitting and starting.
    void restart()
    {
        m_app.reset();
        start();
    }

    void visit(const QString& address)
    {
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
    }

    QString title() const { return m_app->evaluateInPage(QStringLiteral("document.title")); }

    // The page asks for the location and, once it has its answer (a position, or an error: this
    // machine has no position source), puts the state of its permission in its title.
    void askForLocation()
    {
        m_app->evaluateInPage(QStringLiteral(
            "setTimeout(function () { var told = function () { navigator.permissions.query({name: 'geolocation'})"
            ".then(function (s) { document.title = 'answer ' + s.state; }); };"
            " navigator.geolocation.getCurrentPosition(told, told, {timeout: 3000}); }, 0), ''"));
    }

    // "prompt" until the site has had an answer, then "granted" or "denied".
    QString locationState() const
    {
        m_app->evaluateInPage(
            QStringLiteral("window.locationState = '', navigator.permissions.query({name: "
                           "'geolocation'}).then(function (s) { window.locationState = s.state; }), ''"));
        QString state;
        (void)QTest::qWaitFor(
            [&] { return !(state = m_app->evaluateInPage(QStringLiteral("window.locationState"))).isEmpty(); },
            kTimeoutMs);
        return state;
    }

    PagePermissions* permissions() const { return m_app->pageHost()->permissions(); }

    // The settings page's card of `origin`, once it lists it.
    QQuickItem* cardOf(const QString& origin) const
    {
        for (QQuickItem* card : m_app->visualChildren("sitePermissionsPage", "sitePermissionCard")) {
            if (card->property("origin").toString() == origin) {
                return card;
            }
        }
        return nullptr;
    }

    QQuickItem* childOf(QQuickItem* item, const char* name) const
    {
        QList<QQuickItem*> pending{item};
        while (!pending.isEmpty()) {
            QQuickItem* next = pending.takeFirst();
            if (next->objectName() == QLatin1String(name)) {
                return next;
            }
            pending << next->childItems();
        }
        return nullptr;
    }

    void openSettingsPage()
    {
        QTest::keyClick(m_app->window, Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(m_app->waitShown("sitePermissionsRow"));
        m_app->scrollIntoView(m_app->shownItem("sitePermissionsRow"));
        QVERIFY(m_app->clickShown("sitePermissionsRow"));
        QVERIFY(m_app->waitShown("sitePermissionsPage"));
    }

    void closeSettingsPage()
    {
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->shown("sitePermissionsPage"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->shownItem("sitePermissionsRow"));
    }

private slots:
    void initTestCase()
    {
        m_profile = std::make_unique<test::TempProfile>();
        start();
    }

    void init()
    {
        // Every request is answered by the browser: the engine's own dialogs never come up.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Failed to load dialog")));
    }

    // Allow and Block, each remembered or only for now: the page hears the answer and the
    // database keeps it only when asked to.
    void promptAnswersThePage_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<bool>("remember");
        QTest::newRow("allow, remembered") << true << true;
        QTest::newRow("block, remembered") << false << true;
        QTest::newRow("allow, this time") << true << false;
        QTest::newRow("block, this time") << false << false;
    }

    void promptAnswersThePage()
    {
        QFETCH(bool, allow);
        QFETCH(bool, remember);

        // A site of its own for each row: the engine keeps an answer to a site for the run.
        test::LocalHttpServer site{serve};
        visit(site.url(QStringLiteral("/ask")).toString());
        askForLocation();
        QVERIFY(m_app->waitShown("permissionPrompt"));
        QCOMPARE(m_app->shownItem("permissionHost")->property("text").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(m_app->shownItem("permissionFeature")->property("text").toString(),
                 QStringLiteral("asks to use: Your location"));
        // Under the chrome, at the top of the page.
        auto* page = qobject_cast<QQuickItem*>(m_app->find("pageArea"));
        const qreal top = m_app->shownItem("permissionPrompt")->mapToScene(QPointF(0, 0)).y();
        QVERIFY(top >= page->mapToScene(QPointF(0, 0)).y());
        QVERIFY(top < page->mapToScene(QPointF(0, 0)).y() + 40);
        if (!remember) {
            QVERIFY(m_app->clickShown("permissionRemember"));
            QTRY_VERIFY(!m_app->shownItem("permissionPrompt")->property("remember").toBool());
        } else if (allow) {
            QVERIFY(m_app->keepPicture(QStringLiteral("permission-prompt")));
        }
        QVERIFY(m_app->clickShown(allow ? "permissionAllow" : "permissionBlock"));

        QTRY_COMPARE_WITH_TIMEOUT(title(), allow ? QStringLiteral("answer granted") : QStringLiteral("answer denied"),
                                  kTimeoutMs);
        QTRY_VERIFY(!m_app->shownItem("permissionPrompt"));
        QCOMPARE(BrowsingTables::profile().sitePermission(originOf(site), QStringLiteral("geolocation")),
                 remember ? std::optional<bool>(allow) : std::nullopt);
    }

    // A request nobody answered is refused when its page is left or its tab closes: the site
    // then counts as refused (an unanswered one would still be "default").
    void unansweredRequestIsRefused_data()
    {
        QTest::addColumn<bool>("closeTab");
        QTest::newRow("page left") << false;
        QTest::newRow("tab closed") << true;
    }

    void unansweredRequestIsRefused()
    {
        QFETCH(bool, closeTab);
        test::LocalHttpServer site{serve};
        const QString ask = site.url(QStringLiteral("/ask")).toString();
        if (closeTab) {
            QTest::keyClick(m_app->window, Qt::Key_T, Qt::ControlModifier);
            QTRY_COMPARE(m_app->container.tabs()->state().tabs.size(), 2);
        }
        visit(ask);
        askForLocation();
        QVERIFY(m_app->waitShown("permissionPrompt"));
        QCOMPARE(locationState(), QStringLiteral("prompt"));

        if (closeTab) {
            QTest::keyClick(m_app->window, Qt::Key_W, Qt::ControlModifier);
            QTRY_COMPARE(m_app->container.tabs()->state().tabs.size(), 1);
        } else {
            visit(site.url(QStringLiteral("/other")).toString());
        }
        QTRY_VERIFY(!m_app->shownItem("permissionPrompt"));
        visit(ask);
        QTRY_COMPARE_WITH_TIMEOUT(locationState(), QStringLiteral("denied"), kTimeoutMs);
        QVERIFY(!m_app->shownItem("permissionPrompt"));
        QCOMPARE(BrowsingTables::profile().sitePermission(originOf(site), QStringLiteral("geolocation")), std::nullopt);
    }

    // Remembered as allowed, the site is not asked again after a restart, and the settings page
    // lists it; once removed there, the site is asked again.
    void rememberedAnswerOutlivesARestartUntilRemoved()
    {
        const QString ask = m_http.url(QStringLiteral("/ask")).toString();
        const QString origin = originOf(m_http);
        visit(ask);
        askForLocation();
        QVERIFY(m_app->clickShown("permissionAllow"));
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("answer granted"), kTimeoutMs);

        restart();
        visit(ask);
        QSignalSpy asked(permissions(), &PagePermissions::questionChanged);
        askForLocation();
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("answer granted"), kTimeoutMs);
        QCOMPARE(asked.count(), 0);
        QVERIFY(!m_app->shownItem("permissionPrompt"));

        openSettingsPage();
        QQuickItem* card = nullptr;
        QTRY_VERIFY((card = cardOf(origin)));
        QCOMPARE(childOf(card, "sitePermissionHost")->property("text").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(childOf(card, "sitePermissionState")->property("text").toString(),
                 QStringLiteral("Your location · Allowed"));
        QVERIFY(m_app->keepPicture(QStringLiteral("site-permissions")));
        m_app->clickAt(childOf(card, "sitePermissionRemove"), 0.5);
        QTRY_VERIFY(!cardOf(origin));
        QCOMPARE(BrowsingTables::profile().sitePermission(origin, QStringLiteral("geolocation")), std::nullopt);
        closeSettingsPage();

        restart();
        visit(ask);
        askForLocation();
        QVERIFY(m_app->waitShown("permissionPrompt"));
        QVERIFY(m_app->clickShown("permissionBlock"));
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("answer denied"), kTimeoutMs);
    }

    // The settings page turns a remembered answer round: the next start answers the other way.
    void changedAnswerIsTheOneGiven()
    {
        test::LocalHttpServer site{serve};
        const QString origin = originOf(site);
        BrowsingTables::profile().rememberSitePermission(origin, QStringLiteral("geolocation"), false);
        m_app->container.sitePermissions()->reload();
        openSettingsPage();
        QQuickItem* card = nullptr;
        QTRY_VERIFY((card = cardOf(origin)));
        QCOMPARE(childOf(card, "sitePermissionState")->property("text").toString(),
                 QStringLiteral("Your location · Blocked"));
        m_app->clickAt(childOf(card, "sitePermissionToggle"), 0.5);
        QTRY_COMPARE(BrowsingTables::profile().sitePermission(origin, QStringLiteral("geolocation")),
                     std::optional<bool>(true));
        QTRY_COMPARE(childOf(cardOf(origin), "sitePermissionState")->property("text").toString(),
                     QStringLiteral("Your location · Allowed"));
        closeSettingsPage();

        visit(site.url(QStringLiteral("/ask")).toString());
        askForLocation();
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("answer granted"), kTimeoutMs);
        QVERIFY(!m_app->shownItem("permissionPrompt"));
    }

    // The phone layout, dark: the prompt fits the narrow page under the status strip, and the
    // settings page lists the answers in the same cards.
    void phoneLayoutDark()
    {
        const QSize before = m_app->window->size();
        m_app->container.themeMode()->setMode(prefs::AppThemeMode::dark);
        m_app->window->resize(430, 860);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shown("phoneBar"), kTimeoutMs);
        test::LocalHttpServer site{serve};
        visit(site.url(QStringLiteral("/ask")).toString());
        askForLocation();
        QVERIFY(m_app->waitShown("permissionPrompt"));
        QQuickItem* prompt = m_app->shownItem("permissionPrompt");
        QVERIFY(prompt->mapToScene(QPointF(prompt->width(), 0)).x() <= 430);
        QVERIFY(m_app->shownItem("permissionAllow")
                    ->mapToScene(QPointF(m_app->shownItem("permissionAllow")->width(), 0))
                    .x() <= 430);
        QVERIFY(m_app->keepPicture(QStringLiteral("phone-permission-prompt")));
        QVERIFY(m_app->clickShown("permissionAllow"));
        QTRY_VERIFY(!m_app->shownItem("permissionPrompt"));
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("answer granted"), kTimeoutMs);

        QVERIFY(m_app->clickShown("phoneMenuButton"));
        // The shield's card pushes the settings tile below a short window's edge: the menu scrolls.
        QVERIFY(m_app->waitShown("menuTile_settings"));
        QQuickItem* settingsTile = m_app->shownItem("menuTile_settings");
        m_app->scrollIntoView(settingsTile);
        m_app->clickAt(settingsTile, 0.5);
        // The sheet slides away over the settings it opened; a tap lands on them once it has gone.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shown("settingsScreen") && m_app->shownItems("menuSheet").isEmpty(),
                                 kTimeoutMs);
        QQuickItem* row = m_app->visualChildren("settingsScreen", "sitePermissionsRow").value(0);
        QVERIFY(row);
        m_app->scrollIntoView(row);
        m_app->clickAt(row, 0.5);
        QVERIFY(m_app->waitShown("sitePermissionsPage"));
        QTRY_VERIFY(cardOf(originOf(site)));
        QVERIFY(m_app->keepPicture(QStringLiteral("phone-site-permissions")));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->shown("sitePermissionsPage"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find("settingsScreen"));
        m_app->container.themeMode()->setMode(prefs::AppThemeMode::light);
        m_app->window->resize(before);
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv) { return brindle::test::runBrowserTest<TestSitePermissions>(argc, argv); }

#include "test_site_permissions.moc"
