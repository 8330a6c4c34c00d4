#include "media_download_queue.h"

#include "core/clock.h"
#include "media_download_service.h"

#include <QCoroTimer>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace brindle {
namespace {

using JobChange = std::function<MediaDownloadJob(const MediaDownloadJob&)>;

QCoro::Task<> timerPause(std::chrono::milliseconds duration) { co_await QCoro::sleepFor(duration); }

QList<MediaDownloadJob> patched(const QList<MediaDownloadJob>& jobs, const QString& id, const JobChange& change)
{
    QList<MediaDownloadJob> result;
    result.reserve(jobs.size());
    for (const MediaDownloadJob& job : jobs) {
        result.append(job.id == id ? change(job) : job);
    }
    return result;
}

// The list after a prune; empty when nothing is left to show.
std::optional<QList<MediaDownloadJob>> pruned(const QList<MediaDownloadJob>& jobs, bool force)
{
    const QList<MediaDownloadJob> active = activeMediaDownloadJobs(jobs);
    if (active.isEmpty()) {
        return QList<MediaDownloadJob>();
    }
    if (force || active.size() == jobs.size()) {
        return std::nullopt;
    }
    return active;
}

// Rows whose job only changed (progress, phase) update in place, so a view's delegates and
// their pictures survive; any other change rebuilds the list.
void syncModel(RecordListModel<MediaDownloadJob>& model, const QList<MediaDownloadJob>& before,
               const QList<MediaDownloadJob>& after)
{
    const bool sameJobs = before.size() == after.size() &&
                          std::equal(before.cbegin(), before.cend(), after.cbegin(),
                                     [](const MediaDownloadJob& a, const MediaDownloadJob& b) { return a.id == b.id; });
    if (!sameJobs) {
        model.reset(after);
        return;
    }
    for (qsizetype row = 0; row < after.size(); ++row) {
        if (!(before[row] == after[row])) {
            model.replaceAt(int(row), after[row]);
        }
    }
}

} // namespace

MediaDownloadJob MediaDownloadJob::copyWith(const Change& change) const
{
    MediaDownloadJob copy = *this;
    copy.phase = change.phase.value_or(phase);
    copy.progress = change.progress.value_or(progress);
    copy.cancelRequested = change.cancelRequested.value_or(cancelRequested);
    return copy;
}

QList<MediaDownloadJob> activeMediaDownloadJobs(const QList<MediaDownloadJob>& jobs)
{
    QList<MediaDownloadJob> active;
    std::copy_if(jobs.cbegin(), jobs.cend(), std::back_inserter(active),
                 [](const MediaDownloadJob& job) { return job.isActive(); });
    return active;
}

MediaDownloadQueue::MediaDownloadQueue(QObject* parent)
    : MediaDownloadQueue(new MediaDownloadService(), timerPause, parent)
{
}

MediaDownloadQueue::MediaDownloadQueue(MediaDownloadService* saver, Pause pause, QObject* parent)
    : QObject(parent), m_saver(saver), m_pause(std::move(pause))
{
    m_saver->setParent(this);
}

int MediaDownloadQueue::activeCount() const
{
    return int(
        std::count_if(m_jobs.cbegin(), m_jobs.cend(), [](const MediaDownloadJob& job) { return job.isActive(); }));
}

int MediaDownloadQueue::batchTotal() const
{
    const int active = activeCount();
    return active == 0 ? 0 : m_batchDoneCount + active;
}

MediaDownloadJob MediaDownloadQueue::runningJob() const
{
    for (MediaDownloadPhase phase : {MediaDownloadPhase::downloading, MediaDownloadPhase::queued}) {
        const auto found = std::find_if(m_jobs.cbegin(), m_jobs.cend(),
                                        [phase](const MediaDownloadJob& job) { return job.phase == phase; });
        if (found != m_jobs.cend()) {
            return *found;
        }
    }
    return {};
}

double MediaDownloadQueue::progress() const
{
    const MediaDownloadJob running = runningJob();
    if (running.id.isEmpty()) {
        return 1.0;
    }
    return running.phase == MediaDownloadPhase::downloading ? std::clamp(running.progress, 0.0, 1.0) : 0.0;
}

void MediaDownloadQueue::enqueueAll(const QList<PageMediaItem>& items, const QString& referer)
{
    QList<MediaDownloadJob> jobs = m_jobs;
    for (const PageMediaItem& item : items) {
        if (item.url.isEmpty()) {
            continue;
        }
        MediaDownloadJob job;
        job.id = QStringLiteral("dl_%1").arg(++m_sequence);
        job.item = item;
        job.referer = referer;
        jobs.append(job);
    }
    if (jobs.size() == m_jobs.size()) {
        return;
    }
    if (activeCount() == 0) {
        m_batchDoneCount = 0;
        m_batchFailedCount = 0;
    }
    m_batchOpen = true;
    publish(std::move(jobs));
    pump();
}

void MediaDownloadQueue::cancel(const QString& id)
{
    QList<MediaDownloadJob> jobs = patched(m_jobs, id, [](const MediaDownloadJob& job) {
        return job.phase == MediaDownloadPhase::queued ? job.copyWith({.phase = MediaDownloadPhase::cancelled})
                                                       : job.copyWith({.cancelRequested = true});
    });
    // One publication, so that a view never shows the cancelled job before the prune drops it.
    publish(pruned(jobs, false).value_or(std::move(jobs)));
}

void MediaDownloadQueue::cancelAllActive()
{
    QList<MediaDownloadJob> jobs;
    for (const MediaDownloadJob& job : m_jobs) {
        switch (job.phase) {
        case MediaDownloadPhase::queued:
            jobs.append(job.copyWith({.phase = MediaDownloadPhase::cancelled}));
            break;
        case MediaDownloadPhase::downloading:
            jobs.append(job.copyWith({.cancelRequested = true}));
            break;
        default:
            jobs.append(job);
        }
    }
    publish(pruned(jobs, false).value_or(std::move(jobs)));
}

bool MediaDownloadQueue::takeBatchFinishedToast()
{
    if (!m_batchOpen || activeCount() > 0) {
        return false;
    }
    m_batchOpen = false;
    return m_batchDoneCount > 0;
}

QCoro::Task<> MediaDownloadQueue::pump()
{
    if (m_pumping) {
        co_return; // the running loop picks the new jobs up
    }
    m_pumping = true;
    const QPointer<MediaDownloadQueue> self(this);
    std::exception_ptr failure;
    try {
        for (;;) {
            const auto next = std::find_if(m_jobs.cbegin(), m_jobs.cend(), [](const MediaDownloadJob& job) {
                return job.phase == MediaDownloadPhase::queued;
            });
            if (next == m_jobs.cend()) {
                break;
            }
            // Named before it is awaited: g++ 12 destroys the by-value arguments of a coroutine
            // call made inside co_await twice.
            QCoro::Task<> job = runJob(next->id);
            co_await std::move(job);
            if (!self) {
                co_return;
            }
            // Generated names carry the millisecond; the pause also keeps two saves apart.
            QCoro::Task<> pause = m_pause(kPauseBetweenJobs);
            co_await std::move(pause);
            if (!self) {
                co_return;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    finishPumping();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void MediaDownloadQueue::finishPumping()
{
    m_pumping = false;
    if (activeCount() > 0) {
        pump();
    } else {
        prune(true);
    }
}

QCoro::Task<> MediaDownloadQueue::runJob(QString id)
{
    patch(id, [](const MediaDownloadJob& job) {
        return job.copyWith({.phase = MediaDownloadPhase::downloading, .progress = 0.0});
    });
    const std::optional<MediaDownloadJob> job = find(id);
    if (!job) {
        co_return;
    }

    // The epoch and -1, so that the first report always passes.
    qint64 lastPublishedAt = 0;
    double lastPublished = -1.0;
    auto onProgress = [this, id, &lastPublishedAt, &lastPublished](double reported) {
        const double fraction = std::clamp(reported, 0.0, 1.0);
        const bool significant = lastPublished < 0 || std::abs(fraction - lastPublished) >= kProgressStep;
        const qint64 now = Clock::nowMs();
        if (significant && now - lastPublishedAt >= kProgressIntervalMs) {
            lastPublishedAt = now;
            lastPublished = fraction;
            patch(id, [fraction](const MediaDownloadJob& current) { return current.copyWith({.progress = fraction}); });
        }
    };
    auto isCancelled = [this, id] {
        const std::optional<MediaDownloadJob> current = find(id);
        return current && current->cancelRequested;
    };

    enum class Outcome { saved, cancelled, failed };
    Outcome outcome = Outcome::failed;
    const QPointer<MediaDownloadQueue> self(this);
    try {
        QCoro::Task<QString> saving = m_saver->download(job->item, onProgress, job->referer, isCancelled);
        co_await std::move(saving);
        outcome = Outcome::saved;
    } catch (const DownloadCancelled&) {
        outcome = Outcome::cancelled;
    } catch (const std::exception&) {
        // A failed job carries no message: the badge only shows that it ended.
        outcome = Outcome::failed;
    }
    if (!self) {
        co_return;
    }

    const std::optional<MediaDownloadJob> current = find(id);
    if (outcome == Outcome::saved && !current) {
        co_return;
    }
    // A save that ended after the user asked to cancel it counts as cancelled, whatever its end.
    if (outcome == Outcome::cancelled || (current && current->cancelRequested)) {
        patch(id, [](const MediaDownloadJob& j) { return j.copyWith({.phase = MediaDownloadPhase::cancelled}); });
    } else if (outcome == Outcome::saved) {
        ++m_batchDoneCount;
        patch(id, [](const MediaDownloadJob& j) {
            return j.copyWith({.phase = MediaDownloadPhase::done, .progress = 1.0});
        });
    } else {
        if (current) {
            ++m_batchFailedCount;
        }
        patch(id, [](const MediaDownloadJob& j) { return j.copyWith({.phase = MediaDownloadPhase::failed}); });
    }
}

void MediaDownloadQueue::patch(const QString& id, const JobChange& change) { publish(patched(m_jobs, id, change)); }

void MediaDownloadQueue::prune(bool force)
{
    if (std::optional<QList<MediaDownloadJob>> jobs = pruned(m_jobs, force); jobs && jobs->size() != m_jobs.size()) {
        publish(std::move(*jobs));
    }
}

std::optional<MediaDownloadJob> MediaDownloadQueue::find(const QString& id) const
{
    const auto found =
        std::find_if(m_jobs.cbegin(), m_jobs.cend(), [&id](const MediaDownloadJob& job) { return job.id == id; });
    return found == m_jobs.cend() ? std::nullopt : std::optional<MediaDownloadJob>(*found);
}

void MediaDownloadQueue::publish(QList<MediaDownloadJob> jobs)
{
    const QList<MediaDownloadJob> activeBefore = activeMediaDownloadJobs(m_jobs);
    syncModel(m_model, m_jobs, jobs);
    m_jobs = std::move(jobs);
    syncModel(m_activeModel, activeBefore, activeMediaDownloadJobs(m_jobs));
    emit jobsChanged();
    if (takeBatchFinishedToast()) {
        emit batchFinished(m_batchDoneCount, m_batchFailedCount);
    }
}

} // namespace brindle
