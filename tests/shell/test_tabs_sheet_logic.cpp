// The decisions behind the tabs sheet and the tab counter: texts, layouts, order, and the
// lookup of a tab's picture in a real profile folder.
#include "providers/browser_tab.h"
#include "services/tab_pictures.h"
#include "services/tab_preview_store.h"
#include "shell/tabs_sheet_logic.h"
#include "support/temp_profile.h"

#include <QFile>
#include <QtTest>

using namespace brindle;

namespace {

BrowserTab tab(qint64 id, const QString& url)
{
    BrowserTab record;
    record.id = id;
    record.url = url;
    return record;
}

} // namespace

class TestTabsSheetLogic : public QObject {
    Q_OBJECT

private slots:
    void countLineNamesOneTabOrMany_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << 0 << "0 tabs";
        QTest::newRow("one") << 1 << "1 tab";
        QTest::newRow("two") << 2 << "2 tabs";
    }

    void countLineNamesOneTabOrMany()
    {
        QFETCH(int, count);
        QFETCH(QString, line);
        QCOMPARE(TabsSheetLogic::countLine(count, "tab", "Tabs"), line);
    }

    void badgeShowsTheNumberUpToItsLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << QString::fromUtf8("∞");
        QTest::newRow("thousands") << 4321 << QString::fromUtf8("∞");
    }

    void badgeShowsTheNumberUpToItsLimit()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(TabsSheetLogic::badgeText(count), text);
    }

    void layoutsGiveColumnsAndCardShape_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("aspect");
        QTest::newRow("list") << 0 << "list" << 1 << 0.78;
        QTest::newRow("two columns") << 1 << "grid2" << 2 << 0.78;
        QTest::newRow("three columns") << 2 << "grid3" << 3 << 0.72;
        QTest::newRow("no such layout is the default") << 7 << "grid2" << 2 << 0.78;
    }

    void layoutsGiveColumnsAndCardShape()
    {
        QFETCH(int, state);
        QFETCH(QString, name);
        QFETCH(int, columns);
        QFETCH(double, aspect);
        QCOMPARE(TabsSheetLogic::layoutName(state), name);
        QCOMPARE(TabsSheetLogic::columns(name), columns);
        QCOMPARE(TabsSheetLogic::cardAspectRatio(name), aspect);
    }

    void showsTheNewestTabFirst()
    {
        const QList<BrowserTab> tabs{tab(1, "about:home"), tab(4, "https://a.example/"), tab(9, "https://b.example/")};
        QList<qint64> shown;
        for (const QVariant& record : TabsSheetLogic::newestFirst(QVariant::fromValue(tabs))) {
            shown << record.toMap().value("id").toLongLong();
        }
        QCOMPARE(shown, (QList<qint64>{9, 4, 1}));
        QVERIFY(TabsSheetLogic::newestFirst(QVariant()).isEmpty());
    }

    void cardLinesFallBack_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("isHome");
        QTest::addColumn<QString>("titleLine");
        QTest::addColumn<QString>("hostLine");
        QTest::newRow("titled page") << "News"
                                     << "https://news.example/today" << false << "News"
                                     << "news.example";
        QTest::newRow("untitled page shows its address")
            << ""
            << "https://news.example/today" << false << "https://news.example/today"
            << "news.example";
        QTest::newRow("blank title counts as none") << "   "
                                                    << "https://a.example/" << false << "https://a.example/"
                                                    << "a.example";
        QTest::newRow("home tab") << ""
                                  << "about:home" << true << "Start"
                                  << "about:home";
        QTest::newRow("an address without host shows whole") << "Notes"
                                                             << "data:text/plain,hi" << false << "Notes"
                                                             << "data:text/plain,hi";
    }

    void cardLinesFallBack()
    {
        QFETCH(QString, title);
        QFETCH(QString, url);
        QFETCH(bool, isHome);
        QFETCH(QString, titleLine);
        QFETCH(QString, hostLine);
        QCOMPARE(TabsSheetLogic::titleLine(title, url, isHome, "Start"), titleLine);
        QCOMPARE(TabsSheetLogic::hostLine(url), hostLine);
    }

    void previewIsLookedUpOnEveryCall()
    {
        test::TempProfile profile;
        TabPictures pictures(TabPictures::Keeping::InProfile);
        QVERIFY(TabsSheetLogic::previewSource(&pictures, 5).isEmpty());

        TabPreviewStore::save(5, QByteArrayLiteral("\x89PNG not really"));
        const QUrl source = TabsSheetLogic::previewSource(&pictures, 5);
        QVERIFY(source.isLocalFile());
        QCOMPARE(source.toLocalFile(), TabPreviewStore::fileFor(5));
        QVERIFY(TabsSheetLogic::previewSource(&pictures, 6).isEmpty());

        QVERIFY(QFile::remove(TabPreviewStore::fileFor(5)));
        QVERIFY(TabsSheetLogic::previewSource(&pictures, 5).isEmpty());
    }

    // A private window keeps no pictures, and never shows the profile's picture of the main
    // window's tab that happens to have the same id.
    void aWindowWithoutPicturesShowsPlaceholders()
    {
        test::TempProfile profile;
        TabPictures nowhere(TabPictures::Keeping::Nowhere);
        TabPreviewStore::save(5, QByteArrayLiteral("\x89PNG of the main window"));
        nowhere.save(6, QByteArrayLiteral("\x89PNG of a private tab"));
        QVERIFY(TabsSheetLogic::previewSource(&nowhere, 5).isEmpty());
        QVERIFY(TabsSheetLogic::previewSource(&nowhere, 6).isEmpty());
        QVERIFY(!TabPreviewStore::pathFor(6));
    }

    void placeholderLooksFollowThemeAndTab_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("home");
        QTest::addColumn<bool>("fills");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("bottom");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("iconColor");
        QTest::addColumn<double>("iconSize");
        QTest::newRow("light home square")
            << false << true << false << QColor(0xFBEAF2) << QColor(0xE4DDF6) << "home" << QColor(0x28313D) << 21.0;
        QTest::newRow("light page filling")
            << false << false << true << QColor(0xDFF1F7) << QColor(0xCDEBDD) << "public" << QColor(0x28313D) << 28.0;
        QTest::newRow("dark home") << true << true << true << QColor(0x4A515A) << QColor(0x363A41) << "home"
                                   << QColor(0xF2EDF6) << 28.0;
        QTest::newRow("dark page") << true << false << false << QColor(0x4A515A) << QColor(0x363A41) << "public"
                                   << QColor(0xF2EDF6) << 21.0;
    }

    void placeholderLooksFollowThemeAndTab()
    {
        QFETCH(bool, dark);
        QFETCH(bool, home);
        QFETCH(bool, fills);
        const PreviewPlaceholderStyle style = TabsSheetLogic::placeholderStyle(dark, home, fills);
        QTEST(style.top, "top");
        QTEST(style.bottom, "bottom");
        QTEST(style.icon, "icon");
        QTEST(style.iconColor, "iconColor");
        QTEST(style.iconSize, "iconSize");
    }
};

QTEST_MAIN(TestTabsSheetLogic)
#include "test_tabs_sheet_logic.moc"
