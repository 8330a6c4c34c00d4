#include "core/clock.h"
#include "providers/favorites_controller.h"
#include "providers/history_controller.h"
#include "shell/desktop_home_model.h"
#include "support/temp_profile.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

namespace {

QVariantList historyOf(const QStringList& urls)
{
    QVariantList history;
    qint64 id = 0;
    for (const QString& url : urls) {
        ++id;
        history.append(QVariant::fromValue(HistoryItem{id, url, QStringLiteral("Page %1").arg(id), 1000 - id}));
    }
    return history;
}

QStringList urlsOf(const QVariantList& records)
{
    QStringList urls;
    for (const QVariant& record : records) {
        urls << record.toMap().value(QStringLiteral("url")).toString();
    }
    return urls;
}

QStringList repeated(const QString& pattern, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << pattern.arg(i);
    }
    return list;
}

} // namespace

class TestDesktopHomeModel : public QObject {
    Q_OBJECT

private slots:
    void recentTakesFirstDistinctAddresses_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QStringList>("recent");
        const QString a = QStringLiteral("https://a.example/");
        const QString b = QStringLiteral("https://b.example/");
        QTest::newRow("the same address three times") << QStringList{a, a, a} << QStringList{a};
        QTest::newRow("a hundred entries give five") << repeated(QStringLiteral("https://site%1.example/"), 100)
                                                     << repeated(QStringLiteral("https://site%1.example/"), 5);
        QTest::newRow("empty addresses are skipped") << QStringList{"", a, "", b} << QStringList{a, b};
        QTest::newRow("first occurrence keeps its place") << QStringList{a, b, a} << QStringList{a, b};
        QTest::newRow("duplicates do not count towards five")
            << QStringList{a, a, b, b, "https://c/", "https://d/", "https://e/", "https://f/"}
            << QStringList{a, b, "https://c/", "https://d/", "https://e/"};
        QTest::newRow("no history") << QStringList{} << QStringList{};
    }

    void recentTakesFirstDistinctAddresses()
    {
        QFETCH(QStringList, history);
        QFETCH(QStringList, recent);
        DesktopHomeModel model;
        model.setHistory(historyOf(history));
        QCOMPARE(urlsOf(model.recent()), recent);
    }

    void recentShowsTheAddressForABlankTitle()
    {
        DesktopHomeModel model;
        model.setHistory(QVariantList{QVariant::fromValue(HistoryItem{1, "https://a.example/", "  ", 5}),
                                      QVariant::fromValue(HistoryItem{2, "https://b.example/", "Bee", 4})});
        QCOMPARE(model.recent().at(0).toMap().value("displayTitle").toString(), QStringLiteral("https://a.example/"));
        QCOMPARE(model.recent().at(1).toMap().value("displayTitle").toString(), QStringLiteral("Bee"));
    }

    void onlyTheFirstTwelveFavouritesGetTiles()
    {
        QVariantList favorites;
        for (int i = 1; i <= 14; ++i) {
            favorites.append(QVariant::fromValue(
                FavoriteItem{i, QStringLiteral("Fav %1").arg(i), QStringLiteral("https://f%1/").arg(i)}));
        }
        DesktopHomeModel model;
        model.setFavorites(favorites);
        QCOMPARE(model.favoriteTiles().size(), 12);
        QCOMPARE(model.favoriteTiles().first().toMap().value("id").toLongLong(), 1);
        QCOMPARE(model.favoriteTiles().last().toMap().value("id").toLongLong(), 12);
    }

    void tileLabelAndMonogram_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("monogram");
        QTest::newRow("title") << "github"
                               << "https://github.com/"
                               << "github"
                               << "G";
        QTest::newRow("empty title: the address") << ""
                                                  << "https://example.com/"
                                                  << "https://example.com/"
                                                  << "H";
        QTest::newRow("leading spaces are trimmed") << "  zed"
                                                    << "https://z/"
                                                    << "  zed"
                                                    << "Z";
        QTest::newRow("blank label") << "   "
                                     << "https://blank/"
                                     << "   "
                                     << "\u00B7";
        QTest::newRow("nothing at all") << ""
                                        << ""
                                        << ""
                                        << "\u00B7";
        QTest::newRow("non-ASCII letter") << "\u00E9cole"
                                          << "https://e/"
                                          << "\u00E9cole"
                                          << "\u00C9";
        QTest::newRow("a character beyond the BMP stays whole") << "\U0001F426 birds"
                                                                << "https://b/"
                                                                << "\U0001F426 birds"
                                                                << "\U0001F426";
    }

    void tileLabelAndMonogram()
    {
        QFETCH(QString, title);
        QFETCH(QString, url);
        QFETCH(QString, label);
        QFETCH(QString, monogram);
        DesktopHomeModel model;
        model.setFavorites(QVariantList{QVariant::fromValue(FavoriteItem{7, title, url})});
        const QVariantMap tile = model.favoriteTiles().value(0).toMap();
        QCOMPARE(tile.value("label").toString(), label);
        QCOMPARE(tile.value("monogram").toString(), monogram);
        QCOMPARE(tile.value("url").toString(), url);
    }

    // The shell hands over the controllers' models; the panel must follow them as they change.
    void followsTheControllersModels()
    {
        test::TempProfile profile;
        profile.openDb();
        qint64 now = 1'700'000'000'000;
        Clock::set([&now] { return now += 1000; });
        const auto restoreClock = qScopeGuard([] { Clock::reset(); });
        HistoryController history;
        FavoritesController favorites;
        DesktopHomeModel model;
        model.setHistory(QVariant::fromValue<QObject*>(history.model()));
        model.setFavorites(QVariant::fromValue<QObject*>(favorites.model()));
        QSignalSpy recentChanged(&model, &DesktopHomeModel::recentChanged);

        history.record(QStringLiteral("https://a.example/"), QStringLiteral("A"));
        history.record(QStringLiteral("https://b.example/"), QStringLiteral("B"));
        favorites.add(QStringLiteral(""), QStringLiteral("https://fav.example/"));

        QTRY_COMPARE(urlsOf(model.recent()), (QStringList{"https://b.example/", "https://a.example/"}));
        QVERIFY(!recentChanged.isEmpty());
        // The new profile comes with seeded favourites; the added one is last.
        QTRY_COMPARE(model.favoriteTiles().size(), std::min<qsizetype>(favorites.state().size(), 12));
        const QVariantMap added = model.favoriteTiles().last().toMap();
        QCOMPARE(added.value("url").toString(), QStringLiteral("https://fav.example/"));
        QCOMPARE(added.value("monogram").toString(), QStringLiteral("H"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopHomeModel)
#include "test_desktop_home_model.moc"
