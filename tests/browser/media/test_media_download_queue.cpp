// The media download queue with its real saver against a loopback server, on a temporary
// profile, with the clock and the pause between jobs in the test's hands: job ids, batches and
// their announcement, cancelling, and how often progress is published.
#include "browser/media/media_download_queue.h"
#include "browser/media/media_download_service.h"
#include "core/clock.h"
#include "support/held_body.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QtTest>
#include <array>
#include <httplib.h>

using namespace brindle;
using brindle::test::LocalHttpServer;
using std::chrono::milliseconds;

namespace {

// Start of the test clock, in milliseconds. Saved files carry the clock's time in their names, so
// a fixed start lets the tests predict names such as br_img_1765725000000.png.
constexpr qint64 kStart = 1'765'725'000'000;
// The bytes of /stepped, each chunk held back until the test opens the gate before it.
constexpr std::array<size_t, 5> kSteps = {10, 40, 2, 1, 47};

// An empty QUrl gives an item with an empty address, which the tests use to check that the queue
// passes over it.
PageMediaItem image(const QUrl& url)
{
    PageMediaItem item;
    item.url = url.toString();
    item.thumb = item.url;
    return item;
}

// Keeps the order of the list, so comparing the result checks the order of the jobs as well as
// their ids.
QStringList ids(const QList<MediaDownloadJob>& jobs)
{
    QStringList result;
    for (const MediaDownloadJob& job : jobs) {
        result.append(job.id);
    }
    return result;
}

// Every version each job went through, as the queue published them.
class JobHistory {
public:
    // Has to be created before the first enqueueAll, or the earliest versions are missed. The
    // queue drops its jobs once the list empties, so these copies are how a test can still see the
    // phase a job ended in.
    explicit JobHistory(MediaDownloadQueue& queue)
    {
        QObject::connect(&queue, &MediaDownloadQueue::jobsChanged, &queue, [this, &queue] {
            for (const MediaDownloadJob& job : queue.state()) {
                QList<MediaDownloadJob>& versions = m_versions[job.id];
                // One signal covers the whole list, so a job that did not change since its last
                // recorded version is not recorded again.
                if (versions.isEmpty() || !(versions.last() == job)) {
                    versions.append(job);
                }
            }
        });
    }

    // The id must belong to a job that was published at least once: for an unknown id the list is
    // empty and last() has nothing to return.
    MediaDownloadPhase lastPhase(const QString& id) const { return m_versions.value(id).last().phase; }
    QList<double> progress(const QString& id) const
    {
        QList<double> values;
        for (const MediaDownloadJob& job : m_versions.value(id)) {
            // Queued versions are left out and a repeated value is kept once, so a change of phase
            // or of cancelRequested alone adds no entry.
            if (job.phase != MediaDownloadPhase::queued && (values.isEmpty() || values.last() != job.progress)) {
                values.append(job.progress);
            }
        }
        return values;
    }

private:
    QHash<QString, QList<MediaDownloadJob>> m_versions;
};

} // namespace

// Lets a held pause between two jobs end.
class PauseGate : public QObject {
    Q_OBJECT
signals:
    void released();
};

class TestMediaDownloadQueue : public QObject {
    Q_OBJECT

    test::ReleaseGate m_held;
    // One gate fewer than chunks, since the first chunk is sent freely: m_steps[i] holds back
    // kSteps[i + 1].
    std::array<test::ReleaseGate, kSteps.size() - 1> m_steps;
    // Declared after the gates and so destroyed before them, as its handlers wait on them. It
    // serves the whole run and is not reset by init, so tests that check that a path was not
    // requested use a path of their own.
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;
    qint64 m_now = kStart;
    QList<milliseconds> m_pauses;
    bool m_holdPauses = false;
    PauseGate m_pauseGate;

    // Time passes only in the pauses (and where a test moves it), so every saved name differs.
    QCoro::Task<> pause(milliseconds duration)
    {
        // Recorded before the wait, so a test can see that a pause has begun while it is still
        // held.
        m_pauses.append(duration);
        // The clock moves before the wait as well, so a job started after a 120 ms pause gets a
        // name 120 higher than the one before.
        m_now += duration.count();
        if (m_holdPauses) {
            // A signal emitted before this wait would be lost. Nothing returns to the event loop
            // between the append above and this line, so a test that has seen m_pauses grow can
            // emit released.
            co_await qCoro(&m_pauseGate, &PauseGate::released);
        } else {
            // Even a sleep of zero goes through the event loop, so the queue does not continue
            // inside the same call.
            co_await QCoro::sleepFor(milliseconds(0));
        }
    }

    // The pause callback captures this fixture, so a queue must not outlive it; the tests keep
    // theirs in a local variable. A new queue numbers its jobs from dl_1 again, which the expected
    // ids rely on.
    std::unique_ptr<MediaDownloadQueue> makeQueue()
    {
        return std::make_unique<MediaDownloadQueue>(
            new MediaDownloadService(), [this](milliseconds duration) { return pause(duration); }, nullptr);
    }

    // Searches the whole profile, hidden and .part files included, so an empty result also shows
    // that no partial download was left behind.
    QStringList savedFiles() const
    {
        QStringList files;
        QDirIterator it(m_profile->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files.append(QFileInfo(it.next()).fileName());
        }
        // QDirIterator promises no order, and the tests compare with a fixed list.
        files.sort();
        return files;
    }

    // Builds the path without checking that the file exists, so a test can wait for it to appear.
    QString picturePath(const QString& name) const
    {
        return m_profile->path() + QStringLiteral("/Pictures/Vesk Browser Images/") + name;
    }

    bool requested(const QString& path) const { return m_server->received(path); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([this](httplib::Server& routes) {
            // A handler waiting at a gate blocks its worker thread, so there are several to keep
            // other requests moving.
            routes.new_task_queue = [] { return new httplib::ThreadPool(4); };
            // The body repeats the name from the address, so the content of a saved file tells
            // which request it came from.
            routes.Get(R"(/img/(\w+)\.png)", [](const httplib::Request& request, httplib::Response& response) {
                response.set_content("png of " + request.matches[1].str(), "image/png");
            });
            routes.Get("/missing.png", [](const httplib::Request&, httplib::Response& response) {
                response.status = 404;
                response.set_content("gone", "text/plain");
            });
            routes.Get("/held.png", [this](const httplib::Request&, httplib::Response& response) {
                test::serveHeldBody(response, m_held, "image/png");
            });
            routes.Get("/held-unsized.png", [this](const httplib::Request&, httplib::Response& response) {
                // Chunked transfer sends no total length, so the receiver cannot work out a
                // fraction. The first 1000 bytes go out at once, the next 1000 wait for m_held,
                // and at offset 2000 the body ends.
                response.set_chunked_content_provider("image/png", [this](size_t offset, httplib::DataSink& sink) {
                    if (offset >= 2000) {
                        sink.done();
                        return true;
                    }
                    if (offset > 0) {
                        m_held.wait();
                    }
                    const std::string chunk(1000, 'u');
                    return sink.write(chunk.data(), chunk.size());
                });
            });
            routes.Get("/stepped", [this](const httplib::Request&, httplib::Response& response) {
                // The declared length equals the sum of kSteps, 10 + 40 + 2 + 1 + 47 = 100, so
                // each byte is one hundredth of the progress. Changing a step means keeping that
                // sum.
                response.set_content_provider(100, "image/jpeg",
                                              [this](size_t offset, size_t, httplib::DataSink& sink) {
                                                  size_t step = 0;
                                                  // Finds the chunk to send from the bytes already
                                                  // sent. At offset 50 the loop adds 10 and 40 and
                                                  // stops with step 2, so the handler waits at
                                                  // m_steps[1] and then sends 2 bytes.
                                                  for (size_t sent = 0; sent < offset; ++step) {
                                                      sent += kSteps[step];
                                                  }
                                                  if (step > 0) {
                                                      m_steps[step - 1].wait();
                                                  }
                                                  const std::string chunk(kSteps[step], 's');
                                                  return sink.write(chunk.data(), chunk.size());
                                              });
            });
        });
    }

    // Runs before each test function. The gates are closed again here because cleanup leaves them
    // open.
    void init()
    {
        m_held.close();
        for (test::ReleaseGate& gate : m_steps) {
            gate.close();
        }
        m_profile = std::make_unique<test::TempProfile>();
        m_now = kStart;
        m_pauses.clear();
        m_holdPauses = false;
        // The clock reads m_now at each call, so a test moves time just by assigning to it.
        Clock::set([this] { return m_now; });
    }

    // Runs after a failed test too. A failed check returns early and may leave a handler waiting
    // at a closed gate, so opening them all lets the server threads go on.
    void cleanup()
    {
        m_held.open();
        for (test::ReleaseGate& gate : m_steps) {
            gate.open();
        }
        Clock::reset();
        m_profile.reset();
    }

    void idsAreConsecutiveAndNeverReused()
    {
        const auto queue = makeQueue();
        JobHistory history(*queue);
        QSignalSpy changes(queue.get(), &MediaDownloadQueue::jobsChanged);
        // Neither an empty list nor an item without an address creates a job, and neither
        // publishes a change.
        queue->enqueueAll({}, {});
        queue->enqueueAll({image({})}, {});
        QCOMPARE(changes.count(), 0);

        // The item without an address stands between two good ones and uses up no number: the jobs
        // are dl_1 and dl_2.
        queue->enqueueAll({image(m_server->url("/img/a.png")), image({}), image(m_server->url("/img/b.png"))}, {});
        QCOMPARE(ids(queue->state()), QStringList({"dl_1", "dl_2"}));
        QTRY_VERIFY(queue->state().isEmpty());
        // The list has emptied by now, yet the numbering goes on with dl_3 instead of starting
        // over.
        queue->enqueueAll({image(m_server->url("/img/c.png"))}, {});
        QCOMPARE(ids(queue->state()), QStringList({"dl_3"}));
        QTRY_VERIFY(queue->state().isEmpty());
        for (const char* id : {"dl_1", "dl_2", "dl_3"}) {
            QCOMPARE(history.lastPhase(id), MediaDownloadPhase::done);
        }
    }

    void batchCountsCarryOverUntilTheListEmpties()
    {
        const auto queue = makeQueue();
        QSignalSpy finished(queue.get(), &MediaDownloadQueue::batchFinished);
        queue->enqueueAll({image(m_server->url("/img/a.png")), image(m_server->url("/held.png"))}, {});
        QCOMPARE(queue->batchTotal(), 2);
        QTRY_COMPARE(queue->runningJob().id, QString("dl_2"));
        // Progress above zero means that part of the held body has arrived, so the job stays in
        // the middle of its download until the gate opens.
        QTRY_VERIFY(queue->runningJob().progress > 0);
        QCOMPARE(queue->batchDoneCount(), 1);
        // The queue's own progress is that of the running job, not an average over the batch.
        QCOMPARE(queue->progress(), queue->runningJob().progress);

        // Added while dl_2 is still running, so it joins the same batch: the total grows from 2 to
        // 3 and the done count stays at 1.
        queue->enqueueAll({image(m_server->url("/img/b.png"))}, {});
        QCOMPARE(queue->batchDoneCount(), 1);
        QCOMPARE(queue->batchTotal(), 3);
        // The running job and the queued one; the finished dl_1 is not counted.
        QCOMPARE(queue->activeCount(), 2);
        m_held.open();
        QTRY_VERIFY(queue->state().isEmpty());
        QCOMPARE(finished.count(), 1);
        // Three saved and none failed, in one announcement for both enqueueAll calls. takeFirst
        // also empties the spy, so the count below starts from zero.
        QCOMPARE(finished.takeFirst(), QVariantList({3, 0}));
        QCOMPARE(queue->batchTotal(), 0);
        QCOMPARE(queue->progress(), 1.0);

        // The list was empty, so this starts a new batch and the counts do not include the three
        // earlier jobs.
        queue->enqueueAll({image(m_server->url("/img/c.png"))}, {});
        QCOMPARE(queue->batchDoneCount(), 0);
        QCOMPARE(queue->batchTotal(), 1);
        QTRY_VERIFY(queue->state().isEmpty());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.takeFirst(), QVariantList({1, 0}));
    }

    void batchOutcome_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QList<MediaDownloadPhase>>("phases");
        QTest::addColumn<QVariantList>("announced"); // saved and failed; empty when not announced
        const auto done = MediaDownloadPhase::done;
        const auto failed = MediaDownloadPhase::failed;
        QTest::newRow("one of two fails") << QStringList{"/img/a.png", "/missing.png"}
                                          << QList<MediaDownloadPhase>{done, failed} << QVariantList{1, 1};
        QTest::newRow("all fail") << QStringList{"/missing.png", "/missing.png"}
                                  << QList<MediaDownloadPhase>{failed, failed} << QVariantList{};
        // Here no HTTP response comes at all, unlike the 404 above, and the job should end as
        // failed all the same.
        QTest::newRow("unreachable") << QStringList{"/img/a.png", "http://127.0.0.1:1/x.png"}
                                     << QList<MediaDownloadPhase>{done, failed} << QVariantList{1, 1};
    }

    // A failed save ends only its own job; the batch is announced once, and only when something
    // was saved.
    void batchOutcome()
    {
        QFETCH(QStringList, paths);
        QFETCH(QList<MediaDownloadPhase>, phases);
        QFETCH(QVariantList, announced);
        const auto queue = makeQueue();
        JobHistory history(*queue);
        QSignalSpy finished(queue.get(), &MediaDownloadQueue::batchFinished);
        QList<PageMediaItem> items;
        for (const QString& path : paths) {
            // A path with a leading slash belongs to the test server, whose port is known only at
            // run time; a complete address is used as it stands.
            items.append(image(path.startsWith('/') ? m_server->url(path) : QUrl(path)));
        }
        queue->enqueueAll(items, {});
        QTRY_VERIFY(queue->state().isEmpty());
        for (qsizetype i = 0; i < phases.size(); ++i) {
            // Ids count from 1 and the list index from 0.
            QCOMPARE(history.lastPhase(QStringLiteral("dl_%1").arg(i + 1)), phases[i]);
        }
        QCOMPARE(finished.count(), announced.isEmpty() ? 0 : 1);
        if (!announced.isEmpty()) {
            QCOMPARE(finished.first(), announced);
        }
    }

    void cancelQueuedJob()
    {
        const auto queue = makeQueue();
        QSignalSpy finished(queue.get(), &MediaDownloadQueue::batchFinished);
        queue->enqueueAll({image(m_server->url("/held.png")), image(m_server->url("/img/never_cancelled.png"))}, {});
        QTRY_VERIFY(queue->runningJob().progress > 0);
        // A job that has not started is removed at once, without a trip through the event loop,
        // and the batch total drops from 2 to 1.
        queue->cancel("dl_2");
        QCOMPARE(ids(queue->state()), QStringList{"dl_1"});
        QCOMPARE(queue->batchTotal(), 1);
        m_held.open();
        QTRY_VERIFY(queue->state().isEmpty());
        QVERIFY(!requested("/img/never_cancelled.png"));
        QCOMPARE(finished.count(), 1);
        // The cancelled job counts neither as saved nor as failed.
        QCOMPARE(finished.first(), QVariantList({1, 0}));
    }

    // The running save stops at its next chunk, ends cancelled rather than failed, and leaves
    // no file; nothing was saved, so nothing is announced.
    void cancelRunningJob()
    {
        const auto queue = makeQueue();
        JobHistory history(*queue);
        QSignalSpy finished(queue.get(), &MediaDownloadQueue::batchFinished);
        queue->enqueueAll({image(m_server->url("/held.png"))}, {});
        QTRY_VERIFY(queue->runningJob().progress > 0);
        queue->cancel("dl_1");
        // Cancelling a running job first just marks it: until the save reacts, the job stays
        // listed as downloading with cancelRequested set.
        QCOMPARE(queue->state().first().phase, MediaDownloadPhase::downloading);
        QVERIFY(queue->state().first().cancelRequested);
        // The save notices the request when more data arrives, so the gate has to open before the
        // job can end.
        m_held.open();
        QTRY_VERIFY(queue->state().isEmpty());
        QCOMPARE(history.lastPhase("dl_1"), MediaDownloadPhase::cancelled);
        QCOMPARE(savedFiles(), QStringList());
        QCOMPARE(finished.count(), 0);
    }

    void cancelAfterCompletionDoesNothing()
    {
        const auto queue = makeQueue();
        QSignalSpy finished(queue.get(), &MediaDownloadQueue::batchFinished);
        queue->enqueueAll({image(m_server->url("/img/a.png")), image(m_server->url("/held.png"))}, {});
        QTRY_VERIFY(queue->runningJob().progress > 0);
        const QString first = picturePath(QStringLiteral("br_img_%1.png").arg(kStart));
        // The first file is complete and the second is still being written under its .part name.
        // Their times differ by the 120 ms that the pause added to the clock.
        QCOMPARE(savedFiles(), QStringList({QStringLiteral("br_img_%1.png").arg(kStart),
                                            QStringLiteral("br_img_%1.png.part").arg(kStart + 120)}));
        // dl_1 is done but the batch is still running; the cancel must neither lower the done
        // count nor delete the file.
        queue->cancel("dl_1");
        QCOMPARE(queue->batchDoneCount(), 1);
        m_held.open();
        QTRY_VERIFY(queue->state().isEmpty());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first(), QVariantList({2, 0}));
        QFile saved(first);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("png of a"));
    }

    void cancelAllActive()
    {
        const auto queue = makeQueue();
        JobHistory history(*queue);
        QSignalSpy finished(queue.get(), &MediaDownloadQueue::batchFinished);
        queue->enqueueAll({image(m_server->url("/held.png")), image(m_server->url("/img/all_b.png")),
                           image(m_server->url("/img/all_c.png"))},
                          {});
        QTRY_VERIFY(queue->runningJob().progress > 0);
        queue->cancelAllActive();
        // The two queued jobs are gone at once, while the running one stays until its save has
        // stopped.
        QCOMPARE(ids(queue->state()), QStringList{"dl_1"});
        QVERIFY(queue->state().first().cancelRequested);
        m_held.open();
        QTRY_VERIFY(queue->state().isEmpty());
        QCOMPARE(history.lastPhase("dl_1"), MediaDownloadPhase::cancelled);
        QVERIFY(!requested("/img/all_b.png") && !requested("/img/all_c.png"));
        QCOMPARE(savedFiles(), QStringList());
        QCOMPARE(finished.count(), 0);
    }

    // Published: the first report; then only a change of at least 0.04 that comes at least
    // 250 ms after the last publication.
    void progressIsThrottled()
    {
        const auto queue = makeQueue();
        JobHistory history(*queue);
        const QString part = picturePath(QStringLiteral("br_img_%1.jpg.part").arg(kStart));
        queue->enqueueAll({image(m_server->url("/stepped"))}, {});
        // Waiting for the size of the .part file shows that the first chunk has been written
        // before the clock moves.
        QTRY_COMPARE(QFileInfo(part).size(), 10);
        QCOMPARE(queue->runningJob().progress, 0.1);

        // Since the first report of 0.1 at time 0: 0.5 at 100 ms is held back, 0.52 at 300 ms is
        // published, 0.53 at 600 ms is only 0.01 more, and 1.0 at 610 ms comes 310 ms after the
        // last publication.
        const std::array<qint64, 4> stepTimes = {100, 300, 600, 610};
        qint64 received = 10;
        for (size_t step = 0; step + 1 < kSteps.size(); ++step) {
            // The clock moves before the gate opens, so the chunk is reported at its intended
            // time.
            m_now = kStart + stepTimes[step];
            received += qint64(kSteps[step + 1]);
            m_steps[step].open();
            // After the last chunk the .part file gives way to the finished one, so its size can
            // no longer be polled; the emptying list is awaited instead.
            if (step + 2 < kSteps.size()) {
                QTRY_COMPARE(QFileInfo(part).size(), received);
            }
        }
        QTRY_VERIFY(queue->state().isEmpty());
        // 0.5 came too soon, 0.53 was too small a change, 1.0 is the last chunk's own report.
        QCOMPARE(history.progress("dl_1"), QList<double>({0.0, 0.1, 0.52, 1.0}));
    }

    void withoutLengthProgressStaysAtZeroUntilDone()
    {
        const auto queue = makeQueue();
        JobHistory history(*queue);
        queue->enqueueAll({image(m_server->url("/held-unsized.png"))}, {});
        // Half of the body has arrived here, which makes the progress of 0.0 below meaningful:
        // data came in, but there is no total to measure it against.
        QTRY_COMPARE(QFileInfo(picturePath(QStringLiteral("br_img_%1.png.part").arg(kStart))).size(), 1000);
        QCOMPARE(queue->state().first().phase, MediaDownloadPhase::downloading);
        QCOMPARE(queue->state().first().progress, 0.0);
        m_held.open();
        QTRY_VERIFY(queue->state().isEmpty());
        QCOMPARE(history.progress("dl_1"), QList<double>({0.0, 1.0}));
        QCOMPARE(history.lastPhase("dl_1"), MediaDownloadPhase::done);
    }

    // 120 ms between two jobs and after the last, before the list empties.
    void jobsArePausedApart()
    {
        // Set before any job runs, so that the first pause is held too; init clears it for the
        // next test.
        m_holdPauses = true;
        const auto queue = makeQueue();
        queue->enqueueAll({image(m_server->url("/img/paused_a.png")), image(m_server->url("/img/paused_b.png"))}, {});
        QTRY_COMPARE(m_pauses.size(), 1);
        QCOMPARE(m_pauses.first(), milliseconds(120));
        // While the first pause is held the second job has not begun, and the server has seen no
        // request for it.
        QCOMPARE(queue->state().last().phase, MediaDownloadPhase::queued);
        QVERIFY(!requested("/img/paused_b.png"));
        emit m_pauseGate.released();
        // The second pause follows the last job. Both jobs are still listed as it runs, so a
        // finished list stays visible for that long.
        QTRY_COMPARE(m_pauses.size(), 2);
        QCOMPARE(ids(queue->state()), QStringList({"dl_1", "dl_2"}));
        QCOMPARE(queue->state().last().phase, MediaDownloadPhase::done);
        emit m_pauseGate.released();
        QTRY_VERIFY(queue->state().isEmpty());
        // The second pause moves the clock as well, but no job follows it, so the names are just
        // 120 apart.
        QCOMPARE(savedFiles(), QStringList({QStringLiteral("br_img_%1.png").arg(kStart),
                                            QStringLiteral("br_img_%1.png").arg(kStart + 120)}));
    }
};

QTEST_GUILESS_MAIN(TestMediaDownloadQueue)
#include "test_media_download_queue.moc"
