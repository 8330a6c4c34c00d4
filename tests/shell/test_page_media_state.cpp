// The media screens' state: the minimum-size filter, the two selections, select all, the pinch,
// and the hand-over to the download queue.

#include "shell/column_pinch.h"
#include "shell/page_media_state.h"

#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

namespace {

PageMediaItem image(const QString& name, qint64 w, qint64 h)
{
    PageMediaItem item;
    item.url = QStringLiteral("http://127.0.0.1:9/") + name;
    item.w = w;
    item.h = h;
    return item;
}

QStringList urls(const MediaItemModel& model)
{
    QStringList out;
    for (const PageMediaItem& item : model.items()) {
        out << item.url.section(QLatin1Char('/'), -1);
    }
    return out;
}

} // namespace

class TestPageMediaState : public QObject {
    Q_OBJECT

private slots:
    void minimumSize_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("all sizes") << 0 << QStringList{"wide", "short", "unknown", "film"};
        QTest::newRow("720p: the smaller side counts") << 720 << QStringList{"wide", "film"};
        QTest::newRow("1080p") << 1080 << QStringList{"film"};
    }

    void minimumSize()
    {
        QFETCH(int, minimum);
        QFETCH(QStringList, visible);
        PageMediaItem film = image(QStringLiteral("film"), 0, 0);
        film.kind = PageMediaKind::video;
        const QList<PageMediaItem> items{image(QStringLiteral("wide"), 1280, 720),
                                         image(QStringLiteral("short"), 1280, 719),
                                         image(QStringLiteral("unknown"), 0, 0), film};
        QStringList shown;
        for (const PageMediaItem& item : visibleMediaItems(items, minimum)) {
            shown << item.url.section(QLatin1Char('/'), -1);
        }
        QCOMPARE(shown, visible);
    }

    void aHigherMinimumDropsHiddenItemsFromTheSelection()
    {
        PageMediaState state;
        state.setItems({image(QStringLiteral("big"), 1920, 1080), image(QStringLiteral("small"), 640, 480)}, true, {});
        state.toggleAll();
        QCOMPARE(state.selectionCount(), 2);
        QVERIFY(state.allVisibleSelected());
        state.setMinimum(720);
        QCOMPARE(urls(*state.model()), QStringList{"big"});
        QCOMPARE(state.selectionCount(), 1);
        // Back to all sizes: the dropped item stays unselected.
        state.setMinimum(0);
        QCOMPARE(state.selectionCount(), 1);
        QVERIFY(!state.allVisibleSelected());
        const QModelIndex small = state.model()->index(1);
        QCOMPARE(state.model()->data(small, MediaItemModel::SelectedRole).toBool(), false);
        state.toggleAll();
        QCOMPARE(state.selectionCount(), 2);
        state.toggleAll();
        QCOMPARE(state.selectionCount(), 0);
    }

    void eachTabKeepsItsOwnSelection()
    {
        PageMediaState state;
        // Without an address there is nothing to follow: the linked tab is empty at once.
        state.setItems({image(QStringLiteral("a"), 800, 800)}, true, QString());
        state.toggleAll();
        state.setTab(1);
        QVERIFY(!state.linkedLoading());
        QCOMPARE(state.linkedCount(), 0);
        QCOMPARE(state.visibleCount(), 0);
        QCOMPARE(state.selectionCount(), 0);
        state.setTab(0);
        QCOMPARE(state.selectionCount(), 1);

        PageMediaState videos;
        videos.setItems({image(QStringLiteral("v"), 0, 0)}, false, QString());
        videos.setTab(1);
        QCOMPARE(videos.tab(), 0);
    }

    void pinch_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<double>("baseSpan");
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("columns");
        QTest::newRow("spread to twice") << 3 << 100.0 << 200.0 << 2;
        QTest::newRow("spread to three times") << 3 << 100.0 << 300.0 << 1;
        QTest::newRow("pinched to half") << 3 << 100.0 << 50.0 << 3;
        QTest::newRow("pinched from one column") << 1 << 100.0 << 40.0 << 3;
        QTest::newRow("fingers started too close") << 3 << 7.0 << 300.0 << 3;
    }

    void pinch()
    {
        QFETCH(int, base);
        QFETCH(double, baseSpan);
        QFETCH(double, span);
        QFETCH(int, columns);
        QCOMPARE(PageMediaState::pinchColumns(base, baseSpan, span), columns);
    }

    // Fingers as the grid reports them: "press ID X Y", "move ID X Y", "release ID". The grid
    // takes every count the pinch asks for, starting from 3 columns.
    void pinchGesture_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("asked");
        QTest::newRow("spread to twice the span")
            << QStringList{"press 1 100 100", "press 2 200 100", "move 2 300 100"} << QList<int>{2};
        QTest::newRow("spread on to three times")
            << QStringList{"press 1 100 100", "press 2 200 100", "move 2 300 100", "move 2 400 100"}
            << QList<int>{2, 1};
        QTest::newRow("pinched in from one column")
            << QStringList{"press 1 100 100", "press 2 400 100", "move 2 700 100", "move 2 1000 100", "move 2 200 100"}
            << QList<int>{2, 1, 3};
        QTest::newRow("fingers that touch 7 px apart change nothing")
            << QStringList{"press 1 100 100", "press 2 107 100", "move 2 400 100"} << QList<int>{};
        QTest::newRow("one finger is no pinch") << QStringList{"press 1 100 100", "move 1 400 100"} << QList<int>{};
        QTest::newRow("a finger never pressed is ignored")
            << QStringList{"press 1 100 100", "press 2 200 100", "move 3 900 100"} << QList<int>{};
        QTest::newRow("lifting one finger ends the pinch")
            << QStringList{"press 1 100 100", "press 2 200 100", "release 1", "move 2 600 100"} << QList<int>{};
        QTest::newRow("a new second finger measures afresh")
            << QStringList{"press 1 100 100", "press 2 102 100", "release 2", "press 3 200 100", "move 3 300 100"}
            << QList<int>{2};
    }

    void pinchGesture()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, asked);
        ColumnPinch pinch;
        QList<int> wanted;
        connect(&pinch, &ColumnPinch::columnsWanted, &pinch, [&](int columns) {
            wanted << columns;
            pinch.setProperty("columns", columns);
        });
        for (const QString& step : steps) {
            const QStringList part = step.split(QLatin1Char(' '));
            const int id = part.at(1).toInt();
            if (part.first() == QLatin1String("press")) {
                pinch.press(id, QPointF(part.at(2).toDouble(), part.at(3).toDouble()));
            } else if (part.first() == QLatin1String("move")) {
                pinch.move(id, QPointF(part.at(2).toDouble(), part.at(3).toDouble()));
            } else {
                pinch.release(id);
            }
        }
        QCOMPARE(wanted, asked);
    }

    void downloadHandsTheSelectionToTheQueue()
    {
        MediaDownloadQueue queue;
        PageMediaState state;
        QSignalSpy closed(&state, &PageMediaState::closeRequested);
        QSignalSpy errors(&state, &PageMediaState::errorReported);
        state.setItems({image(QStringLiteral("a"), 800, 800), image(QStringLiteral("b"), 800, 800),
                        image(QStringLiteral("c"), 800, 800)},
                       true, QStringLiteral("http://127.0.0.1:9/page"));
        state.toggle(state.model()->items().at(2).url);
        state.toggle(state.model()->items().at(0).url);

        // Without the queue nothing is lost: the screen says why and stays as it was.
        state.download();
        QCOMPARE(errors.size(), 1);
        QVERIFY(!state.busy());
        QCOMPARE(state.selectionCount(), 2);

        state.setProperty("queue", QVariant::fromValue(&queue));
        state.download();
        QCOMPARE(closed.size(), 1);
        QVERIFY(state.busy());
        // In page order, with the page as referrer.
        QCOMPARE(queue.state().size(), 2);
        QCOMPARE(queue.state().at(0).item.url, state.model()->items().at(0).url);
        QCOMPARE(queue.state().at(1).item.url, state.model()->items().at(2).url);
        QCOMPARE(queue.state().at(0).referer, QStringLiteral("http://127.0.0.1:9/page"));
        queue.cancelAllActive();
    }

    void saveOneIgnoresASecondImageMeanwhile()
    {
        MediaDownloadQueue queue;
        PageMediaState state;
        state.setProperty("queue", QVariant::fromValue(&queue));
        QSignalSpy closed(&state, &PageMediaState::closeRequested);
        state.setItems({image(QStringLiteral("a"), 800, 800), image(QStringLiteral("b"), 800, 800)}, true, {});
        state.saveOne(state.model()->items().at(1).url);
        state.saveOne(state.model()->items().at(0).url);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(queue.state().size(), 1);
        QCOMPARE(queue.state().first().item.url, state.model()->items().at(1).url);
        queue.cancelAllActive();
    }
};

QTEST_GUILESS_MAIN(TestPageMediaState)
#include "test_page_media_state.moc"
