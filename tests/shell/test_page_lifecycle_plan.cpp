// Which hidden tab pages stay frozen and which are discarded, for a few tab lists, with and
// without a shortage of memory.
#include "shell/page_lifecycle_plan.h"

#include <QtTest>

using namespace brindle;

namespace {

// "a", "f", "d" for active, frozen, discarded, one letter per page in the order given.
QString letters(const QList<PageUse>& pages, const QHash<qint64, PageLifecycle>& plan)
{
    QString text;
    for (const PageUse& page : pages) {
        // A page the plan does not mention counts as active, so a forgotten page shows up as an
        // "a" where "f" or "d" was expected.
        switch (plan.value(page.tabId, PageLifecycle::Active)) {
        case PageLifecycle::Active:
            text += u'a';
            break;
        case PageLifecycle::Frozen:
            text += u'f';
            break;
        case PageLifecycle::Discarded:
            text += u'd';
            break;
        }
    }
    return text;
}

// One page per letter, most recently shown first, ids from 1: "." plain, "s" asleep, "p" playing sound.
QList<PageUse> pagesFrom(const QString& kinds)
{
    QList<PageUse> pages;
    for (const QChar kind : kinds) {
        // The id is taken from the size before the append, so the first page gets 1. Id 0
        // therefore matches no page, which the rows without an active page rely on.
        pages.append({pages.size() + 1, kind == u's', kind == u'p'});
    }
    return pages;
}

} // namespace

// A row's input and expected strings line up letter by letter: the page at position N has id N,
// and its fate is letter N of the result.
class TestPageLifecyclePlan : public QObject {
    Q_OBJECT

private slots:
    void plan_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<qint64>("activeId");
        QTest::addColumn<int>("livePages");
        QTest::addColumn<bool>("memoryShort");
        QTest::addColumn<QString>("expected");

        QTest::newRow("all live") << "...." << qint64(1) << 4 << false << "afff";
        // Six pages and a limit of 4: the active page and the next three fill it, and pages 5 and
        // 6 are discarded.
        QTest::newRow("the least recent beyond the limit") << "......" << qint64(1) << 4 << false << "afffdd";
        QTest::newRow("one live page is the active one") << "..." << qint64(1) << 1 << false << "add";
        // The active page takes one of the two places wherever it stands. The other goes to page
        // 1, the most recent, so pages 2 and 4 are discarded.
        QTest::newRow("the active one anywhere in the list") << "...." << qint64(3) << 2 << false << "fdad";
        QTest::newRow("asleep is discarded within the limit") << ".s.." << qint64(1) << 4 << false << "adff";
        // The active page alone uses up the limit of 1, yet page 4 stays active because it is
        // playing.
        QTest::newRow("sound keeps a page active beyond the limit") << "...p" << qint64(1) << 1 << false << "adda";
        // Pages 1 and 2 are active and use two of the three places, leaving one for page 3 to be
        // frozen in.
        QTest::newRow("sound counts as live") << ".p.." << qint64(1) << 3 << false << "aafd";
        QTest::newRow("no active page") << "..." << qint64(0) << 2 << false << "ffd";
        // The limit of 4 would hold all four pages, but a shortage leaves no page frozen.
        QTest::newRow("short of memory: the active one alone") << "...." << qint64(2) << 4 << true << "dadd";
        // Pages 1 and 4 play sound and page 2 is the active one, so only page 3 is discarded.
        QTest::newRow("short of memory: sound still plays") << "p..p" << qint64(2) << 4 << true << "aada";
        QTest::newRow("short of memory with one live page") << "..." << qint64(1) << 1 << true << "add";
        QTest::newRow("short of memory, no active page") << "..." << qint64(0) << 4 << true << "ddd";
    }

    void plan()
    {
        QFETCH(QString, pages);
        QFETCH(qint64, activeId);
        QFETCH(int, livePages);
        QFETCH(bool, memoryShort);
        QFETCH(QString, expected);

        const QList<PageUse> uses = pagesFrom(pages);
        QCOMPARE(letters(uses, planPageLifecycles(uses, activeId, livePages, memoryShort)), expected);
    }
};

QTEST_APPLESS_MAIN(TestPageLifecyclePlan)
#include "test_page_lifecycle_plan.moc"
