#include "core/browsing_tables.h"
#include "providers/browser_tab.h"
#include "providers/dev_panel_sessions_controller.h"
#include "providers/tabs_controller.h"
#include "services/tab_pictures.h"
#include "shell/record_list.h"
#include "support/temp_profile.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

namespace {

BrowserTab tab(qint64 id, const QString& url, const QString& title = {})
{
    BrowserTab record;
    record.id = id;
    record.url = url;
    record.title = title;
    return record;
}

QStringList field(const QVariantList& records, const QString& name)
{
    QStringList values;
    for (const QVariant& record : records) {
        values << record.toMap().value(name).toString();
    }
    return values;
}

} // namespace

class TestRecordList : public QObject {
    Q_OBJECT

private slots:
    void readsEveryListForm_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QStringList>("isHome");
        const QList<BrowserTab> tabs = {tab(1, "about:home"), tab(2, "https://a.example/", "A")};
        QTest::newRow("list of gadgets") << QVariant(QVariantList{QVariant::fromValue(tabs[0]),
                                                                  QVariant::fromValue(tabs[1])})
                                         << QStringList{"about:home", "https://a.example/"}
                                         << QStringList{"true", "false"};
        QTest::newRow("QList of gadgets")
            << QVariant::fromValue(tabs) << QStringList{"about:home", "https://a.example/"}
            << QStringList{"true", "false"};
        QTest::newRow("list of maps") << QVariant(QVariantList{QVariantMap{{"url", "x"}, {"isHome", false}}})
                                      << QStringList{"x"} << QStringList{"false"};
        QTest::newRow("nothing") << QVariant() << QStringList{} << QStringList{};
        QTest::newRow("not a list") << QVariant(42) << QStringList{} << QStringList{};
    }

    void readsEveryListForm()
    {
        QFETCH(QVariant, source);
        QFETCH(QStringList, urls);
        QFETCH(QStringList, isHome);
        RecordList list;
        list.setSource(source);
        QCOMPARE(field(list.records(), "url"), urls);
        QCOMPARE(field(list.records(), "isHome"), isHome);
        QCOMPARE(list.count(), urls.size());
    }

    void readsAJavaScriptArray()
    {
        QJSEngine engine;
        const QJSValue array = engine.evaluate(QStringLiteral("[{ id: 3, url: 'https://js.example/' }]"));
        RecordList list;
        list.setSource(QVariant::fromValue(array));
        QCOMPARE(field(list.records(), "url"), QStringList{"https://js.example/"});
    }

    void followsAModelUntilTheSourceChanges()
    {
        test::TempProfile profile;
        profile.openDb();
        DevPanelSessionsController sessions;
        TabPictures pictures(TabPictures::Keeping::Nowhere);
        TabsController tabs(&sessions, BrowsingTables::profile(), pictures);
        tabs.load();
        RecordList list;
        list.setSource(QVariant::fromValue<QObject*>(tabs.model()));
        QCOMPARE(list.count(), 1);
        QSignalSpy changed(&list, &RecordList::recordsChanged);

        tabs.navigateActive(QStringLiteral("https://a.example/"));
        QCOMPARE(field(list.records(), "url"), QStringList{"https://a.example/"});
        tabs.newTab();
        QCOMPARE(list.count(), 2);
        QCOMPARE(changed.size(), 2);

        list.setSource(QVariantList{});
        tabs.newTab();
        QCOMPARE(list.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRecordList)
#include "test_record_list.moc"
