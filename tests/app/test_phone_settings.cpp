// The settings page of the phone layout in the whole browser, in a narrow window on a temporary
// profile: it opens from the menu sheet and the home board, its rows act on the real controllers
// and the database at once, the pages it opens come back to it, and it follows the window across
// the 640-pixel line. The locale and update addresses lead to a server on 127.0.0.1.
#include "core/l10n_bundle.h"
#include "core/local_db.h"
#include "core/paths.h"
#include "core/service_endpoint.h"
#include "providers/blacklist_controller.h"
#include "providers/bool_setting_controller.h"
#include "providers/l10n_controller.h"
#include "running_browser.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <QtTest>
#include <httplib.h>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

class TestPhoneSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<test::RunningBrowser> m_app;

    QQuickItem* onSettings(const char* name) const { return m_app->visualChildren("settingsScreen", name).value(0); }
    bool settingsShown() const { return m_app->shown("settingsScreen"); }

    // Clicks a row of the settings page at `across` of its width, scrolled into view first.
    // The helpers below report a failure through the test and answer whether all went well.
    bool tap(const char* name, qreal across = 0.5)
    {
        QQuickItem* item = onSettings(name);
        if (!item || !item->isVisible()) {
            QTest::qFail(name, __FILE__, __LINE__);
            return false;
        }
        m_app->scrollIntoView(item);
        m_app->clickAt(item, across);
        return !QTest::currentTestFailed();
    }

    bool openFromMenu()
    {
        // The sheet slides away over the page it opened; a tap lands on the page once it has gone.
        return m_app->clickShown("phoneMenuButton") && m_app->clickShown("menuTile_settings") &&
               QTest::qWaitFor([&] { return settingsShown() && m_app->shownItems("menuSheet").isEmpty(); });
    }

    bool closeWithBack()
    {
        QQuickItem* back = onSettings("pageBack");
        if (!back) {
            QTest::qFail("no back button", __FILE__, __LINE__);
            return false;
        }
        m_app->clickAt(back, 0.5);
        return QTest::qWaitFor([&] { return !m_app->find("settingsScreen"); }) && !QTest::currentTestFailed();
    }

    QString subtitle(const char* row) const { return onSettings(row)->property("subtitle").toString(); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([](httplib::Server& routes) {
            routes.Get("/downloads/version.json", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(R"({"linux": {"version": "2.0.3", "file": "same.tar.gz"}})", "application/json");
            });
            routes.Get("/l10n/index.json", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(R"({"locales": []})", "application/json");
            });
        });
        ServiceEndpoint::setBase(m_server->url("/"));
        m_profile = std::make_unique<test::TempProfile>();
        m_app = std::make_unique<test::RunningBrowser>();
        QVERIFY(m_app->window);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
        QVERIFY(QTest::qWaitForWindowExposed(m_app->window));
        m_app->window->resize(430, 860);
        QTRY_COMPARE(m_app->window->contentItem()->size(), QSizeF(430, 860));
        QTRY_VERIFY(m_app->shown("phoneBar"));
    }

    // A case that failed half-way leaves its sheet or pages open; Escape closes them, the top
    // one first, so that the next case starts on the home board all the same.
    void cleanup()
    {
        const auto open = [this] { return m_app->find("settingsScreen") || !m_app->shownItems("menuSheet").isEmpty(); };
        for (int presses = 0; presses < 4 && open(); ++presses) {
            QTest::keyClick(m_app->window, Qt::Key_Escape);
            (void)QTest::qWaitFor([&] { return !open(); }, 1000);
        }
    }

    // Opened from the menu sheet or from the home board's glyph, the page covers the window;
    // back closes it. Widened past 640 pixels it becomes the desktop panel, and back again.
    void opensAsAFullPageAndFollowsTheLayout()
    {
        QVERIFY(openFromMenu());
        auto* page = qobject_cast<QQuickItem*>(m_app->find("settingsScreen"));
        QCOMPARE(page->mapRectToScene(page->boundingRect()), QRectF(0, 0, 430, 860));
        QVERIFY(!m_app->find("settingsPanel"));
        QVERIFY(closeWithBack());

        QVERIFY(m_app->clickShown("phoneHomeSettings"));
        QTRY_VERIFY(settingsShown());
        m_app->window->resize(1000, 800);
        QTRY_VERIFY(m_app->shown("settingsPanel"));
        QVERIFY(!m_app->find("settingsScreen"));
        m_app->window->resize(430, 860);
        QTRY_VERIFY(settingsShown());
        QVERIFY(!m_app->find("settingsPanel"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find("settingsScreen"));
    }

    // A tap on the row's title flips the setting just as a tap on its switch does; the switch
    // shows what the controller holds, and the database holds the same.
    void toggleRowsActOnTheirSettings_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shownWhileOn");
        QTest::newRow("wallpaper") << "wallpaperRow"
                                   << "wallpaperEnabledProvider"
                                   << "wallpaper_enabled"
                                   << "wallpaperPickerSlot";
        QTest::newRow("pin") << "pinRow"
                             << "verticalTabsPinnedProvider"
                             << "vertical_tabs_pinned"
                             << "";
        QTest::newRow("ad blocker") << "adBlockRow"
                                    << "adBlockEnabledProvider"
                                    << "ad_block"
                                    << "";
        QTest::newRow("popups") << "popupBlockRow"
                                << "popupBlockEnabledProvider"
                                << "popup_block"
                                << "";
        QTest::newRow("restore") << "restoreRow"
                                 << "restoreLastSessionProvider"
                                 << "restore_last_session"
                                 << "";
    }

    void toggleRowsActOnTheirSettings()
    {
        QFETCH(QString, row);
        QFETCH(QString, provider);
        QFETCH(QString, key);
        QFETCH(QString, shownWhileOn);
        m_app->container.tabLayout()->set("vertical");
        QVERIFY(openFromMenu());
        auto* setting = m_app->container.property(provider.toLatin1()).value<BoolSettingController*>();
        QVERIFY(setting);
        const QByteArray name = row.toLatin1();
        const QByteArray follower = shownWhileOn.toLatin1();
        const auto check = [&](bool on) {
            QTRY_COMPARE(setting->state(), on);
            QCOMPARE(LocalDb::getBool(key, !on), on);
            QTRY_COMPARE(onSettings(name)->property("switchOn").toBool(), on);
            if (!follower.isEmpty()) {
                QTRY_COMPARE(onSettings(follower) && onSettings(follower)->isVisible(), on);
            }
        };
        const bool before = setting->state();
        QVERIFY(tap(name, 0.3)); // on the title
        check(!before);
        QVERIFY(tap(name, 0.95)); // on the switch
        check(before);
        QVERIFY(tap(name, 0.3));
        check(!before);
        setting->set(before); // the controller's change shows on the page
        check(before);
        QVERIFY(closeWithBack());
    }

    void choicesStoreTheLayoutAndTheTheme_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("horizontal") << "layoutChoice_horizontal"
                                    << "tab_layout"
                                    << "horizontal";
        QTest::newRow("vertical") << "layoutChoice_vertical"
                                  << "tab_layout"
                                  << "vertical";
        QTest::newRow("dark") << "themeChoice_dark"
                              << "theme_mode"
                              << "dark";
        QTest::newRow("system") << "themeChoice_system"
                                << "theme_mode"
                                << "system";
        QTest::newRow("light") << "themeChoice_light"
                               << "theme_mode"
                               << "light";
    }

    void choicesStoreTheLayoutAndTheTheme()
    {
        QFETCH(QString, choice);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QVERIFY(openFromMenu());
        const QByteArray name = choice.toLatin1();
        QVERIFY(tap(name));
        QTRY_COMPARE(LocalDb::getSetting(key), std::optional<QString>(stored));
        QTRY_VERIFY(onSettings(name)->property("selected").toBool());
        QVERIFY(closeWithBack());
    }

    // Any stored layout other than "horizontal" counts as vertical.
    void pinToggleOnlyBesideAVerticalLayout_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("horizontal") << "horizontal" << false;
        QTest::newRow("vertical") << "vertical" << true;
        QTest::newRow("other text") << "sideways" << true;
    }

    void pinToggleOnlyBesideAVerticalLayout()
    {
        QFETCH(QString, layout);
        QFETCH(bool, vertical);
        m_app->container.tabLayout()->set(layout);
        QVERIFY(openFromMenu());
        QTRY_COMPARE(onSettings("pinRow")->isVisible(), vertical);
        QCOMPARE(onSettings("layoutChoice_vertical")->property("selected").toBool(), vertical);
        QCOMPARE(onSettings("layoutChoice_horizontal")->property("selected").toBool(), !vertical);
        QVERIFY(closeWithBack());
    }

    void blockListRowCountsTheSites_data()
    {
        QTest::addColumn<int>("sites");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0 << "No blocked sites";
        QTest::newRow("one") << 1 << "1 blocked site";
        QTest::newRow("two") << 2 << "2 blocked sites";
    }

    void blockListRowCountsTheSites()
    {
        QFETCH(int, sites);
        QFETCH(QString, shown);
        LocalDb::clearBlacklist();
        for (int i = 0; i < sites; ++i) {
            LocalDb::addBlacklist(QStringLiteral("site%1.test").arg(i), std::nullopt);
        }
        m_app->container.blacklist()->reload();
        QVERIFY(openFromMenu());
        QCOMPARE(subtitle("blacklistRow"), shown);
        QVERIFY(closeWithBack());
    }

    // A label with an English fallback shows it when the bundle lacks the key; one without
    // shows the key itself.
    void labelsMissingFromTheBundle_data()
    {
        QTest::addColumn<bool>("hasKeys");
        QTest::addColumn<QString>("layoutTitle");
        QTest::addColumn<QString>("adBlockTitle");
        QTest::newRow("missing") << false << "Tab layout"
                                 << "adBlock";
        QTest::newRow("present") << true << "Tabs"
                                 << "Ads off";
    }

    void labelsMissingFromTheBundle()
    {
        QFETCH(bool, hasKeys);
        QFETCH(QString, layoutTitle);
        QFETCH(QString, adBlockTitle);
        QHash<QString, QString> texts{{"settings", "Options"}};
        if (hasKeys) {
            texts.insert("tabLayout", "Tabs");
            texts.insert("adBlock", "Ads off");
        }
        m_app->container.l10n()->use(L10nBundle("xx", "Test", texts));
        QVERIFY(openFromMenu());
        QCOMPARE(onSettings("tabLayoutCard")->property("title").toString(), layoutTitle);
        QCOMPARE(onSettings("adBlockRow")->property("title").toString(), adBlockTitle);
        m_app->container.l10n()->use(L10nBundle::loadAsset(":/assets/l10n/en.brl10n"));
        QVERIFY(closeWithBack());
    }

    // Each page opens over the settings page, and its back button returns to it.
    void pagesOpenOverTheSettingsAndComeBack_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("page");
        QTest::newRow("passwords") << "passwordsRow"
                                   << "passwordsScreen";
        QTest::newRow("blocked sites") << "blacklistRow"
                                       << "blockListPage";
        QTest::newRow("languages") << "languagesRow"
                                   << "languagesPage";
        QTest::newRow("updates") << "updatesRow"
                                 << "updateScreen";
    }

    void pagesOpenOverTheSettingsAndComeBack()
    {
        QFETCH(QString, row);
        QFETCH(QString, page);
        const QByteArray pageName = page.toLatin1();
        QVERIFY(openFromMenu());
        QVERIFY(tap(row.toLatin1()));
        QTRY_VERIFY(m_app->shown(pageName));
        // Both pages have their back button at the same place: only the page on top gets the click.
        QQuickItem* back = m_app->visualChildren(pageName, "pageBack").value(0);
        QVERIFY(back);
        m_app->clickAt(back, 0.5);
        QTRY_VERIFY(!m_app->find(pageName));
        QVERIFY(settingsShown());
        QVERIFY(closeWithBack());
    }

    // Export writes the backup into the documents folder and says where, in full.
    void exportShowsTheSavedFilesPath()
    {
        QVERIFY(openFromMenu());
        QVERIFY(tap("exportRow"));
        QObject* toast = nullptr;
        QTRY_VERIFY((toast = m_app->find("appToastCard")) && toast->property("visible").toBool());
        const QString path = toast->property("message").toString();
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(Paths::documentsDir()).absolutePath());
        QFile backup(path);
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QVERIFY(backup.readAll().contains("brindlebrowser-export-1"));
        QVERIFY(closeWithBack());
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestPhoneSettings>(argc, argv); }

#include "test_phone_settings.moc"
