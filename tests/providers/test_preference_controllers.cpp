#include "core/errors.h"
#include "core/local_db.h"
#include "providers/bool_setting_controller.h"
#include "providers/int_setting_controller.h"
#include "providers/l10n_controller.h"
#include "providers/tabs_sheet_layout_controller.h"
#include "providers/text_setting_controller.h"
#include "providers/theme_mode_controller.h"
#include "support/temp_profile.h"

#include <QSignalSpy>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>
#include <memory>

using namespace brindle;
using prefs::AppThemeMode;
using prefs::TabsSheetLayout;

namespace {

using Factory = std::function<PreferenceController*()>;
using Action = std::function<void(PreferenceController*)>;

Factory controller(const QString& name)
{
    static const QHash<QString, Factory> factories = {
        {"theme_mode", [] { return new ThemeModeController; }},
        {"tab_layout", [] { return new TabLayoutController; }},
        {"tabs_sheet_layout", [] { return new TabsSheetLayoutController; }},
        {"search_engine", [] { return new SearchEngineController; }},
        {"quick_image_pinned", [] { return new QuickImagePinController; }},
        {"quick_image_min_resolution", [] { return new QuickImageResolutionController; }},
        {"page_images_grid_columns", [] { return new PageImagesGridColumnsController; }},
        {"default_zoom", [] { return new DefaultZoomController; }},
        {"live_tab_pages", [] { return new LiveTabPagesController; }},
        {"wallpaper_selection", [] { return new WallpaperSelectionController; }},
        {"ad_block", [] { return new BoolSettingController("ad_block", true); }},
        {"vertical_tabs_pinned", [] { return new BoolSettingController("vertical_tabs_pinned", false); }},
    };
    return factories.value(name);
}

// Lets the controller's deferred load run.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QVariant v(AppThemeMode mode) { return QVariant::fromValue(mode); }
QVariant v(TabsSheetLayout layout) { return QVariant::fromValue(layout); }

} // namespace

class TestPreferenceControllers : public QObject {
    Q_OBJECT

private slots:
    void loadsWhatIsAccepted_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // null: no row
        QTest::addColumn<QVariant>("defaultState");
        QTest::addColumn<QVariant>("loaded");

        const QVariant none;
        const QString ddg = "https://duckduckgo.com/?q={query}";
        QTest::newRow("theme dark") << "theme_mode" << QVariant("dark") << v(AppThemeMode::light)
                                    << v(AppThemeMode::dark);
        QTest::newRow("theme system") << "theme_mode" << QVariant("system") << v(AppThemeMode::light)
                                      << v(AppThemeMode::system);
        QTest::newRow("theme Dark") << "theme_mode" << QVariant("Dark") << v(AppThemeMode::light)
                                    << v(AppThemeMode::light);
        QTest::newRow("theme missing") << "theme_mode" << none << v(AppThemeMode::light) << v(AppThemeMode::light);
        QTest::newRow("tabs horizontal") << "tab_layout" << QVariant("horizontal") << QVariant("vertical")
                                         << QVariant("horizontal");
        QTest::newRow("tabs Horizontal") << "tab_layout" << QVariant("Horizontal") << QVariant("vertical")
                                         << QVariant("vertical");
        QTest::newRow("sheet list") << "tabs_sheet_layout" << QVariant("list") << v(TabsSheetLayout::grid2)
                                    << v(TabsSheetLayout::list);
        QTest::newRow("sheet grid3") << "tabs_sheet_layout" << QVariant("grid3") << v(TabsSheetLayout::grid2)
                                     << v(TabsSheetLayout::grid3);
        QTest::newRow("sheet grid1") << "tabs_sheet_layout" << QVariant("grid1") << v(TabsSheetLayout::grid2)
                                     << v(TabsSheetLayout::grid2);
        QTest::newRow("search missing") << "search_engine" << none << QVariant(ddg) << QVariant(ddg);
        QTest::newRow("search stored") << "search_engine" << QVariant("https://s.example/?q={query}") << QVariant(ddg)
                                       << QVariant("https://s.example/?q={query}");
        QTest::newRow("pin TrUe") << "quick_image_pinned" << QVariant("TrUe") << QVariant(false) << QVariant(true);
        QTest::newRow("pin yes") << "quick_image_pinned" << QVariant("yes") << QVariant(false) << QVariant(false);
        QTest::newRow("resolution 720") << "quick_image_min_resolution" << QVariant("720") << QVariant(0)
                                        << QVariant(720);
        QTest::newRow("resolution 600") << "quick_image_min_resolution" << QVariant("600") << QVariant(0)
                                        << QVariant(0);
        QTest::newRow("resolution text") << "quick_image_min_resolution" << QVariant("big") << QVariant(0)
                                         << QVariant(0);
        QTest::newRow("columns 2") << "page_images_grid_columns" << QVariant("2") << QVariant(3) << QVariant(2);
        QTest::newRow("zoom 125") << "default_zoom" << QVariant("125") << QVariant(100) << QVariant(125);
        QTest::newRow("zoom 130") << "default_zoom" << QVariant("130") << QVariant(100) << QVariant(100);
        QTest::newRow("zoom missing") << "default_zoom" << none << QVariant(100) << QVariant(100);
        QTest::newRow("columns 0") << "page_images_grid_columns" << QVariant("0") << QVariant(3) << QVariant(3);
        QTest::newRow("columns 4") << "page_images_grid_columns" << QVariant("4") << QVariant(3) << QVariant(3);
        QTest::newRow("live pages missing") << "live_tab_pages" << none << QVariant(4) << QVariant(4);
        QTest::newRow("live pages 12") << "live_tab_pages" << QVariant("12") << QVariant(4) << QVariant(12);
        QTest::newRow("live pages 0") << "live_tab_pages" << QVariant("0") << QVariant(4) << QVariant(4);
        QTest::newRow("wallpaper missing") << "wallpaper_selection" << none << QVariant("auto") << QVariant("auto");
        QTest::newRow("wallpaper id") << "wallpaper_selection" << QVariant("dunes") << QVariant("auto")
                                      << QVariant("dunes");
        QTest::newRow("ad block missing") << "ad_block" << none << QVariant(true) << QVariant(true);
        QTest::newRow("ad block 0") << "ad_block" << QVariant("0") << QVariant(true) << QVariant(false);
        QTest::newRow("pinned tabs 1") << "vertical_tabs_pinned" << QVariant("1") << QVariant(false) << QVariant(true);
    }

    void loadsWhatIsAccepted()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, defaultState);
        QFETCH(QVariant, loaded);
        test::TempProfile profile;
        profile.openDb();
        if (!stored.isNull()) {
            LocalDb::setSetting(key, stored.toString());
        }
        std::unique_ptr<PreferenceController> object(controller(key)());
        QCOMPARE(object->key(), key);
        QCOMPARE(object->property("state"), defaultState);
        settle();
        QCOMPARE(object->property("state"), loaded);
    }

    void watchersSeeTheDefaultThenTheStoredValueEvenWhenEqual()
    {
        test::TempProfile profile;
        profile.openDb();
        LocalDb::setSetting("theme_mode", "light"); // equal to the default
        ThemeModeController mode;
        QSignalSpy changed(&mode, &ThemeModeController::stateChanged);
        QCOMPARE(mode.state(), AppThemeMode::light);
        QVERIFY(changed.isEmpty());
        QVERIFY(changed.wait());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(mode.state(), AppThemeMode::light);
    }

    void settersStoreWhatTheyAccept_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QVariant>("state");
        QTest::addColumn<QVariant>("written"); // null: no row afterwards

        const QVariant none;
        QTest::newRow("theme dark") << "theme_mode" << none << Action([](auto* c) {
            static_cast<ThemeModeController*>(c)->setMode(AppThemeMode::dark);
        }) << v(AppThemeMode::dark) << QVariant("dark");
        QTest::newRow("tabs Horizontal") << "tab_layout" << QVariant("horizontal") << Action([](auto* c) {
            static_cast<TabLayoutController*>(c)->set("Horizontal");
        }) << QVariant("vertical") << QVariant("vertical");
        QTest::newRow("tabs horizontal") << "tab_layout" << none << Action([](auto* c) {
            static_cast<TabLayoutController*>(c)->set("horizontal");
        }) << QVariant("horizontal") << QVariant("horizontal");
        QTest::newRow("sheet grid3") << "tabs_sheet_layout" << none << Action([](auto* c) {
            static_cast<TabsSheetLayoutController*>(c)->set(TabsSheetLayout::grid3);
        }) << v(TabsSheetLayout::grid3)
                                     << QVariant("grid3");
        QTest::newRow("resolution 1080") << "quick_image_min_resolution" << none << Action([](auto* c) {
            static_cast<QuickImageResolutionController*>(c)->set(1080);
        }) << QVariant(1080) << QVariant("1080");
        QTest::newRow("resolution 600 ignored") << "quick_image_min_resolution" << none << Action([](auto* c) {
            static_cast<QuickImageResolutionController*>(c)->set(600);
        }) << QVariant(0) << none;
        QTest::newRow("zoom 75") << "default_zoom" << none
                                 << Action([](auto* c) { static_cast<DefaultZoomController*>(c)->set(75); })
                                 << QVariant(75) << QVariant("75");
        QTest::newRow("zoom 500 ignored") << "default_zoom" << QVariant("110")
                                          << Action([](auto* c) { static_cast<DefaultZoomController*>(c)->set(500); })
                                          << QVariant(110) << QVariant("110");
        QTest::newRow("columns 7 at 3 writes nothing")
            << "page_images_grid_columns" << none
            << Action([](auto* c) { static_cast<PageImagesGridColumnsController*>(c)->set(7); }) << QVariant(3) << none;
        QTest::newRow("columns 7 at 2 stores 3") << "page_images_grid_columns" << QVariant("2") << Action([](auto* c) {
            static_cast<PageImagesGridColumnsController*>(c)->set(7);
        }) << QVariant(3) << QVariant("3");
        QTest::newRow("columns -1 stores 1") << "page_images_grid_columns" << none << Action([](auto* c) {
            static_cast<PageImagesGridColumnsController*>(c)->set(-1);
        }) << QVariant(1) << QVariant("1");
        QTest::newRow("live pages 0 stores 1")
            << "live_tab_pages" << none << Action([](auto* c) { static_cast<LiveTabPagesController*>(c)->set(0); })
            << QVariant(1) << QVariant("1");
        QTest::newRow("live pages 4 at 4 writes nothing")
            << "live_tab_pages" << none << Action([](auto* c) { static_cast<LiveTabPagesController*>(c)->set(4); })
            << QVariant(4) << none;
        QTest::newRow("wallpaper any text") << "wallpaper_selection" << none << Action([](auto* c) {
            static_cast<WallpaperSelectionController*>(c)->set("dunes");
        }) << QVariant("dunes") << QVariant("dunes");
        QTest::newRow("pin on") << "quick_image_pinned" << none
                                << Action([](auto* c) { static_cast<QuickImagePinController*>(c)->set(true); })
                                << QVariant(true) << QVariant("1");
        QTest::newRow("ad block off") << "ad_block" << none
                                      << Action([](auto* c) { static_cast<BoolSettingController*>(c)->set(false); })
                                      << QVariant(false) << QVariant("0");
    }

    void settersStoreWhatTheyAccept()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(Action, action);
        QFETCH(QVariant, state);
        QFETCH(QVariant, written);
        test::TempProfile profile;
        profile.openDb();
        if (!stored.isNull()) {
            LocalDb::setSetting(key, stored.toString());
        }
        std::unique_ptr<PreferenceController> object(controller(key)());
        settle();
        if (!stored.isNull() && written.isNull()) {
            LocalDb::db().exec("DELETE FROM settings"); // so that "no write" is visible
        }
        action(object.get());
        QCOMPARE(object->property("state"), state);
        const std::optional<QString> row = LocalDb::getSetting(key);
        if (written.isNull()) {
            QCOMPARE(row, std::nullopt);
        } else {
            QCOMPARE(row, std::optional<QString>(written.toString()));
        }
    }

    void settersPublishBeforeTheyWrite()
    {
        test::TempProfile profile;
        profile.openDb();
        BoolSettingController popups("popup_block", true);
        settle();
        std::optional<QString> storedWhenWatched = QString("unset");
        connect(&popups, &BoolSettingController::stateChanged, this,
                [&] { storedWhenWatched = LocalDb::getSetting("popup_block"); });
        popups.set(false);
        QCOMPARE(storedWhenWatched, std::nullopt);
        QCOMPARE(LocalDb::getSetting("popup_block"), std::optional<QString>("0"));
    }

    void failedWriteKeepsTheNewStateAndRaises()
    {
        test::TempProfile profile;
        profile.openDb();
        TabLayoutController layout;
        settle();
        LocalDb::close();
        QVERIFY_THROWS_EXCEPTION(StateError, layout.set("horizontal"));
        QCOMPARE(layout.state(), QString("horizontal"));
    }

    void loadFailureKeepsTheDefault()
    {
        test::TempProfile profile; // database not opened
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Loading setting theme_mode failed"));
        ThemeModeController mode;
        settle();
        QCOMPARE(mode.state(), AppThemeMode::light);
    }

    void localeControllerPublishesThenRemembers()
    {
        test::TempProfile profile;
        profile.openDb();
        L10nController l10n(L10nBundle("en", "English", {{"home", "Home"}}));
        QCOMPARE(l10n.state().t("home"), QString("Home"));
        std::optional<QString> storedWhenWatched;
        connect(&l10n, &L10nController::stateChanged, this, [&] { storedWhenWatched = LocalDb::getSetting("locale"); });
        l10n.use(L10nBundle("de", "Deutsch", {{"home", "Start"}}));
        QCOMPARE(storedWhenWatched, std::nullopt);
        QCOMPARE(l10n.state().t("home"), QString("Start"));
        QCOMPARE(LocalDb::getSetting("locale"), std::optional<QString>("de"));
    }
};

QTEST_GUILESS_MAIN(TestPreferenceControllers)
#include "test_preference_controllers.moc"
