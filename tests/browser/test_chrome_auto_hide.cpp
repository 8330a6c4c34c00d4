#include "browser/chrome_auto_hide.h"
#include "core/clock.h"

#include <QtTest>

using namespace brindle;

namespace {

// One scripted input to the state machine; times are ms after the start.
struct Step {
    enum Kind { Scroll, Frame, Touch, Release, Wait, Overflow } kind;
    int value = 0;
};

struct Harness {
    qint64 now = 1'000'000;
    QList<bool> reported;
    int probes = 0;
    ChromeAutoHide chrome{[this](bool visible) { reported << visible; }, [this] { ++probes; }};

    Harness()
    {
        Clock::set([this] { return now; });
    }
    ~Harness() { Clock::reset(); }

    void run(const QList<Step>& steps)
    {
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::Scroll:
                chrome.handleScroll(step.value);
                break;
            case Step::Frame:
                chrome.handleIframeScrollDelta(step.value);
                break;
            case Step::Touch:
                chrome.setTouchActive(true);
                break;
            case Step::Release:
                chrome.setTouchActive(false);
                break;
            case Step::Wait:
                now += step.value;
                break;
            case Step::Overflow:
                chrome.overflowMeasured(step.value);
                break;
            }
        }
    }

    // Puts the page at y with nothing accumulated and no settle time left, as after the user
    // revealed the chrome there and paused.
    void startAt(int y)
    {
        chrome.setVisible(false);
        chrome.setVisible(true);
        chrome.handleScroll(y);
        now += ChromeAutoHide::kSettleMs;
        reported.clear();
        probes = 0;
        chrome.probeDue();
    }

    // Hidden after scrolling down a long page, with the settle time passed.
    void hideFrom(int y)
    {
        startAt(y);
        run({{Step::Overflow, 2000}, {Step::Scroll, y + 40}});
        QVERIFY(!chrome.visible());
    }
};

using Steps = QList<Step>;

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestChromeAutoHide : public QObject {
    Q_OBJECT

private slots:
    void fromAVisibleChrome_data()
    {
        QTest::addColumn<int>("overflow");
        QTest::addColumn<int>("start");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QList<bool>>("reported");
        QTest::addColumn<int>("probes");

        const Steps fourSteps = {{Step::Scroll, 110}, {Step::Scroll, 120}, {Step::Scroll, 130}, {Step::Scroll, 140}};
        QTest::newRow("four steps of 10 hide at the fourth") << 400 << 100 << fourSteps << QList<bool>{false} << 1;
        QTest::newRow("short page keeps the chrome and probes") << 120 << 100 << fourSteps << QList<bool>{} << 1;
        QTest::newRow("unmeasured page counts as long")
            << ChromeAutoHide::kUnmeasured << 100 << fourSteps << QList<bool>{false} << 1;
        QTest::newRow("three steps are not enough")
            << 400 << 100 << Steps{{Step::Scroll, 110}, {Step::Scroll, 120}, {Step::Scroll, 130}} << QList<bool>{} << 0;
        QTest::newRow("first step into the top zone only moves")
            << 400 << 0 << Steps{{Step::Scroll, 12}} << QList<bool>{} << 0;
        QTest::newRow("jitter ignored")
            << 400 << 100 << Steps{{Step::Scroll, 102}, {Step::Scroll, 104}, {Step::Scroll, 106}, {Step::Scroll, 108}}
            << QList<bool>{} << 0;
        QTest::newRow("down up down never hides") << 400 << 100
                                                  << Steps{{Step::Scroll, 120},
                                                           {Step::Scroll, 100},
                                                           {Step::Scroll, 120},
                                                           {Step::Scroll, 100},
                                                           {Step::Scroll, 120}}
                                                  << QList<bool>{} << 0;
        QTest::newRow("frame deltas hide even a short page")
            << 50 << 100 << Steps{{Step::Frame, 20}, {Step::Frame, 20}} << QList<bool>{false} << 1;
        QTest::newRow("small frame deltas ignored")
            << 50 << 100 << Steps{{Step::Frame, 2}, {Step::Frame, -2}, {Step::Frame, 2}} << QList<bool>{} << 0;
    }

    void fromAVisibleChrome()
    {
        QFETCH(int, overflow);
        QFETCH(int, start);
        QFETCH(Steps, steps);
        QFETCH(QList<bool>, reported);
        QFETCH(int, probes);
        Harness h;
        h.startAt(start);
        h.chrome.overflowMeasured(overflow);
        h.run(steps);
        QCOMPARE(h.reported, reported);
        QCOMPARE(h.probes, probes);
    }

    void fromAHiddenChrome_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("visible");

        QTest::newRow("up 60 within the hide lock stays hidden")
            << Steps{{Step::Wait, 500}, {Step::Scroll, 430}, {Step::Scroll, 400}} << false;
        QTest::newRow("up 60 after the hide lock shows")
            << Steps{{Step::Wait, 700}, {Step::Scroll, 430}, {Step::Scroll, 400}} << true;
        QTest::newRow("within the settle time input is only noted")
            << Steps{{Step::Wait, 100}, {Step::Scroll, 300}, {Step::Wait, 700}, {Step::Scroll, 290}} << false;
        QTest::newRow("top zone shows") << Steps{{Step::Wait, 700}, {Step::Scroll, 5}} << true;
        QTest::newRow("top zone within the lock stays hidden") << Steps{{Step::Wait, 500}, {Step::Scroll, 5}} << false;
        QTest::newRow("finger down blocks showing")
            << Steps{{Step::Wait, 800}, {Step::Touch}, {Step::Scroll, 430}, {Step::Scroll, 300}} << false;
        QTest::newRow("lifting the finger clears the lock")
            << Steps{{Step::Wait, 500}, {Step::Touch}, {Step::Release}, {Step::Scroll, 430}, {Step::Scroll, 370}}
            << true;
        QTest::newRow("short page found by a probe shows despite the lock")
            << Steps{{Step::Wait, 100}, {Step::Overflow, 100}} << true;
        QTest::newRow("frame scroll up shows")
            << Steps{{Step::Wait, 700}, {Step::Frame, -30}, {Step::Frame, -30}} << true;
    }

    void fromAHiddenChrome()
    {
        QFETCH(Steps, steps);
        QFETCH(bool, visible);
        Harness h;
        h.hideFrom(420);
        h.run(steps);
        QCOMPARE(h.chrome.visible(), visible);
    }

    void probeRunsOnceAtATime()
    {
        Harness h;
        h.startAt(100);
        h.chrome.overflowMeasured(100);
        h.run({{Step::Scroll, 140}, {Step::Scroll, 180}});
        QCOMPARE(h.probes, 1);
        QVERIFY(h.chrome.probeQueued());
        h.chrome.probeDue();
        h.run({{Step::Scroll, 220}});
        QCOMPARE(h.probes, 2);
    }

    void loadStartForgetsThePage()
    {
        Harness h;
        h.hideFrom(300);
        h.chrome.loadStarted();
        QCOMPARE(h.chrome.pageOverflow(), ChromeAutoHide::kUnmeasured);
        QCOMPARE(h.chrome.scrollAccum(), 0);
        h.chrome.reveal();
        QVERIFY(h.chrome.visible());
        QCOMPARE(h.reported, QList<bool>({false, true}));
    }
};

QTEST_GUILESS_MAIN(TestChromeAutoHide)
#include "test_chrome_auto_hide.moc"
