// The shared fixtures themselves: a page served by the loopback server loads in a real web
// engine page and runs script; the event-loop watch sees a thread that really stops turning.
#include "support/event_loop_gaps.h"
#include "support/local_http_server.h"
#include "support/web_page.h"

#include <QDateTime>
#include <ctime>
#include <httplib.h>

class TestSupport : public QObject {
    Q_OBJECT

private slots:
    void pageFromTheLocalServerLoadsAndRunsScript()
    {
        brindle::test::LocalHttpServer server([](httplib::Server& routes) {
            routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("<title>Hi</title><p id=x>served</p>", "text/html");
            });
        });
        brindle::test::WebPage page;
        QVERIFY(page.load(server.url("/hello")));
        QCOMPARE(page.run("document.getElementById('x').textContent").toString(), QString("served"));
        QVERIFY(server.received("/hello"));
    }

    // A checker of stalls that never sees one would pass every test that uses it.
    void eventLoopGapsSeeTheLoopHeldUp()
    {
        brindle::test::EventLoopGaps gaps;
        gaps.start();
        QTRY_VERIFY(gaps.ticks() >= 3);
        // The thread works for 80 ms of its own processor time without returning to its event
        // loop (processor time, so that a loaded machine cannot shorten the work seen).
        const auto ownMs = [] {
#ifdef Q_OS_LINUX
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
#else
            return QDateTime::currentMSecsSinceEpoch();
#endif
        };
        const qint64 heldFrom = ownMs();
        while (ownMs() - heldFrom < 80) {
        }
        QTRY_VERIFY(gaps.ticks() >= 6);
        gaps.stop();
        QVERIFY2(gaps.longestMs() >= 70, qPrintable(QString::number(gaps.longestMs())));
    }
};

BRINDLE_WEB_TEST_MAIN(TestSupport)
#include "test_support_selftest.moc"
