// The whole browser with a filter list from its service endpoint: the list, served by a real
// HTTP server on 127.0.0.1, is fetched through the index at start, and pages from the same
// server (under several host names, which all resolve to it) meet it. The server records every
// request, so a blocked one is one it never saw.
#include "browser/page_host.h"
#include "core/service_endpoint.h"
#include "running_browser.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QQmlEngineExtensionPlugin>
#include <QtTest>
#include <httplib.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

namespace {

// Blocks the page's pictures and scripts under /ads/ but lets one picture through, and hides
// the promotion box everywhere.
constexpr const char* kList = "[Adblock Plus 2.0]\n"
                              "! Title: Test list\n"
                              "/ads/*$image,script\n"
                              "@@/ads/kept.png\n"
                              "##.promo-box\n";

// Each load asks for its resources with its own mark, so one case never sees another's requests.
std::string article(const std::string& mark)
{
    return "<title>Article</title>"
           "<div class='promo-box' id='promo' style='height:120px'>promo</div>"
           "<img src='/ads/picture.png?" +
           mark +
           "'>"
           "<script src='/ads/script.js?" +
           mark +
           "'></script>"
           "<img id='kept' src='/ads/kept.png?" +
           mark + "'>";
}

} // namespace

class TestFilterListsBrowser : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<test::RunningBrowser> m_app;
    int m_loads = 0;

    FilterListsController* lists() const { return m_app->container.filterLists(); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([](httplib::Server& routes) {
            routes.Get("/filters/index.json", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(R"({"lists": [{"id": "test-list", "title": "Test list",
                                                    "url": "/filters/test.txt"}]})",
                                     "application/json");
            });
            routes.Get("/filters/test.txt", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(kList, "text/plain");
            });
            routes.Get("/article", [](const httplib::Request& request, httplib::Response& response) {
                response.set_content(article(request.get_param_value("mark")), "text/html; charset=utf-8");
            });
            routes.Get(R"(/ads/.*)", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("", "application/octet-stream");
            });
        });
        m_profile = std::make_unique<test::TempProfile>();
        ServiceEndpoint::setBase(m_server->url());
        m_app = std::make_unique<test::RunningBrowser>();
        QVERIFY(m_app->window);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
        // The index named one list; it was downloaded and is in force.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->container.activeFilters()->hasLists(), kTimeoutMs);
        QCOMPARE(lists()->state().size(), 1);
        QCOMPARE(lists()->state().first().title, QString("Test list"));
        QCOMPARE(lists()->state().first().ruleCount, 3);
    }

    void listsBlockAndHideUnlessAllowed_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("adBlock");
        QTest::addColumn<QString>("allowedSite"); // a page of that site is allowed first, if any
        QTest::addColumn<bool>("blocked");
        QTest::newRow("lists in force") << "news.test" << true << "" << true;
        QTest::newRow("subdomain of an allowed site") << "www.news.test" << true << "http://news.test/" << false;
        QTest::newRow("another site stays blocked") << "shop.test" << true << "http://news.test/" << true;
        QTest::newRow("ad blocker off") << "shop.test" << false << "" << false;
    }

    void listsBlockAndHideUnlessAllowed()
    {
        QFETCH(QString, host);
        QFETCH(bool, adBlock);
        QFETCH(QString, allowedSite);
        QFETCH(bool, blocked);
        m_app->container.adBlockEnabled()->set(adBlock);
        if (!allowedSite.isEmpty()) {
            lists()->setAllowedOnSite(allowedSite, true);
        }
        const QString mark = QString::number(++m_loads);
        const QString address = m_server->urlOnHost(host, "/article?mark=" + mark).toString();
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
        const auto seen = [&](const char* path) { return m_server->received(QString(path) + "?" + mark); };
        // The exception's picture always loads, so the page has asked for all of them by now.
        QTRY_VERIFY_WITH_TIMEOUT(seen("/ads/kept.png"), kTimeoutMs);
        QCOMPARE(seen("/ads/picture.png"), !blocked);
        QCOMPARE(seen("/ads/script.js"), !blocked);
        if (blocked) {
            QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage("String(document.getElementById('promo').offsetHeight)"),
                                      QString("0"), kTimeoutMs);
        } else {
            // The host answers the page's question for its sheet long before the load ends.
            QCOMPARE(m_app->evaluateInPage("String(document.getElementById('promo').offsetHeight)"), QString("120"));
        }
        if (!allowedSite.isEmpty()) {
            lists()->setAllowedOnSite(allowedSite, false);
        }
        m_app->container.adBlockEnabled()->set(true);
    }

    // The page's menu switches its site, and the settings list the lists with their counts.
    void menuAllowsTheSiteAndSettingsListTheLists()
    {
        const QString address = m_server->urlOnHost("www.menu.test", "/article?mark=menu").toString();
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage("String(document.getElementById('promo').offsetHeight)"),
                                  QString("0"), kTimeoutMs);
        QTest::keyClick(m_app->window, Qt::Key_F, Qt::AltModifier);
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = m_app->menuEntry("Allow ads on this site")));
        m_app->clickAt(entry, 0.5);
        QTRY_COMPARE(lists()->allowedSites(), QStringList{"menu.test"});
        // The next visit of the site shows what the lists would hide.
        m_app->evaluateInPage("location.reload(), ''");
        QTRY_VERIFY_WITH_TIMEOUT(m_server->received("/ads/picture.png?menu"), kTimeoutMs);
        QTest::keyClick(m_app->window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY((entry = m_app->menuEntry("Block ads on this site")));
        m_app->clickAt(entry, 0.5);
        QTRY_VERIFY(lists()->allowedSites().isEmpty());

        QTest::keyClick(m_app->window, Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(m_app->find("settingsPanel"));
        m_app->click("filterListsRow");
        QTRY_VERIFY(m_app->shown("filterListsPage"));
        QList<QQuickItem*> details;
        QTRY_COMPARE((details = m_app->visualChildren("filterListsPage", "filterListDetails")).size(), 1);
        QVERIFY(details.first()->property("text").toString().startsWith("3 rules · Updated "));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->shown("filterListsPage"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find("settingsPanel"));
    }

    // The chrome's shield counts what was refused on the page (the list's picture and script);
    // its panel names the site, and its switch lets the site's ads through: after a reload
    // nothing is refused and the count is 0.
    void siteShieldCountsAndItsSwitchAllowsTheSite()
    {
        const QString address = m_server->urlOnHost("www.shield.test", "/article?mark=shield").toString();
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
        PageHost* host = m_app->pageHost();
        QTRY_COMPARE_WITH_TIMEOUT(host->adShield()->blockedCount(), 2, kTimeoutMs);
        QTRY_VERIFY(m_app->shown("siteShieldBadge"));
        QCOMPARE(m_app->find("siteShieldBadge")->property("text").toString(), QString("2"));

        m_app->click("siteShieldButton");
        QObject* panel = nullptr;
        QTRY_VERIFY((panel = m_app->find("siteShieldPanel")) && panel->property("opened").toBool());
        QCOMPARE(m_app->find("siteShieldSite")->property("text").toString(), QString("shield.test"));
        QCOMPARE(m_app->find("siteShieldCount")->property("text").toString(), QString("2 blocked"));
        QVERIFY(m_app->find("siteShieldSwitch")->property("checked").toBool());
        m_app->click("siteShieldSwitchRow");
        QTRY_COMPARE(lists()->allowedSites(), QStringList{"shield.test"});
        QTRY_VERIFY(!m_app->find("siteShieldSwitch")->property("checked").toBool());
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!panel->property("visible").toBool());

        m_app->evaluateInPage("location.reload(), ''");
        QTRY_VERIFY_WITH_TIMEOUT(m_server->received("/ads/script.js?shield"), kTimeoutMs);
        m_app->waitForDocument(address);
        QCOMPARE(host->adShield()->blockedCount(), 0);
        QVERIFY(!m_app->shown("siteShieldBadge"));
        lists()->setAllowedOnSite(address, false);
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv)
{
    // Every host name leads to the test server; the browser still sees the names it was given.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--host-resolver-rules=\"MAP * 127.0.0.1\"");
    return test::runBrowserTest<TestFilterListsBrowser>(argc, argv);
}

#include "test_filter_lists_browser.moc"
