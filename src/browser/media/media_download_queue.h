#pragma once

#include "page_media_item.h"
#include "providers/record_list_model.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

namespace brindle {

class MediaDownloadService;

namespace MediaDownloadPhaseNs {
Q_NAMESPACE
enum class MediaDownloadPhase { queued, downloading, done, failed, cancelled };
Q_ENUM_NS(MediaDownloadPhase)
} // namespace MediaDownloadPhaseNs
using MediaDownloadPhaseNs::MediaDownloadPhase;

// One image or video waiting for, going through or past its save. Never changed in place: a
// change makes a new job with copyWith.
struct MediaDownloadJob {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(QString thumb READ thumb CONSTANT)
    Q_PROPERTY(bool video READ isVideo CONSTANT)
    Q_PROPERTY(QString referer MEMBER referer CONSTANT)
    Q_PROPERTY(brindle::MediaDownloadPhase phase MEMBER phase CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(bool cancelRequested MEMBER cancelRequested CONSTANT)
    Q_PROPERTY(bool active READ isActive CONSTANT)

public:
    struct Change {
        std::optional<MediaDownloadPhase> phase = std::nullopt;
        std::optional<double> progress = std::nullopt;
        std::optional<bool> cancelRequested = std::nullopt;
    };

    QString id; // "dl_" and the job's number in this run of the program
    PageMediaItem item;
    QString referer; // the page the item came from; may be empty
    MediaDownloadPhase phase = MediaDownloadPhase::queued;
    double progress = 0.0; // fraction received, 0 to 1
    bool cancelRequested = false;

    QString url() const { return item.url; }
    QString thumb() const { return item.thumb; }
    bool isVideo() const { return item.kind == PageMediaKind::video; }
    // Queued or downloading; the other phases are final.
    bool isActive() const { return phase == MediaDownloadPhase::queued || phase == MediaDownloadPhase::downloading; }

    MediaDownloadJob copyWith(const Change& change) const;

    friend bool operator==(const MediaDownloadJob&, const MediaDownloadJob&) = default;
};

QList<MediaDownloadJob> activeMediaDownloadJobs(const QList<MediaDownloadJob>& jobs);

// Saves the media the user picked, one file at a time, and publishes every job's phase and
// progress for the download badge. Jobs live in memory only; the list empties once a batch (the
// jobs enqueued while others were still active) has ended.
class MediaDownloadQueue : public QObject {
    Q_OBJECT
    Q_PROPERTY(brindle::RecordListModelBase* jobs READ jobsModel CONSTANT)
    Q_PROPERTY(brindle::RecordListModelBase* activeJobs READ activeJobsModel CONSTANT)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY jobsChanged)
    Q_PROPERTY(int batchDoneCount READ batchDoneCount NOTIFY jobsChanged)
    Q_PROPERTY(int batchTotal READ batchTotal NOTIFY jobsChanged)
    Q_PROPERTY(brindle::MediaDownloadJob runningJob READ runningJob NOTIFY jobsChanged)
    Q_PROPERTY(double progress READ progress NOTIFY jobsChanged)

public:
    // Waits between two jobs; replaceable so that tests never sleep.
    using Pause = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    static constexpr std::chrono::milliseconds kPauseBetweenJobs{120};
    static constexpr qint64 kProgressIntervalMs = 250;
    static constexpr double kProgressStep = 0.04;

    explicit MediaDownloadQueue(QObject* parent = nullptr);
    // Takes ownership of `saver`.
    MediaDownloadQueue(MediaDownloadService* saver, Pause pause, QObject* parent);

    const QList<MediaDownloadJob>& state() const { return m_jobs; }
    RecordListModelBase* jobsModel() { return &m_model; }
    RecordListModelBase* activeJobsModel() { return &m_activeModel; }

    int activeCount() const;
    int batchDoneCount() const { return m_batchDoneCount; }
    // Saved so far in this batch plus those still active; 0 when nothing is active.
    int batchTotal() const;
    // The first downloading job, else the first queued one; a job without id when none is active.
    MediaDownloadJob runningJob() const;
    // The running job's fraction: 0 while it waits, 1 when nothing is active.
    double progress() const;

    // One queued job per item with an address (items without one are skipped), saved after
    // those already waiting. `referer` is the address of the page the items came from.
    void enqueueAll(const QList<PageMediaItem>& items, const QString& referer);
    // A queued job ends at once; a running one stops at its next received chunk.
    Q_INVOKABLE void cancel(const QString& id);
    Q_INVOKABLE void cancelAllActive();

signals:
    void jobsChanged();
    // A batch ended with at least one file saved; `failed` counts its jobs that failed.
    void batchFinished(int saved, int failed);

private:
    // True once per ended batch in which at least one job was saved; asked after every change.
    bool takeBatchFinishedToast();
    QCoro::Task<> pump();
    void finishPumping();
    QCoro::Task<> runJob(QString id);
    void patch(const QString& id, const std::function<MediaDownloadJob(const MediaDownloadJob&)>& change);
    void prune(bool force);
    std::optional<MediaDownloadJob> find(const QString& id) const;
    void publish(QList<MediaDownloadJob> jobs);

    MediaDownloadService* m_saver;
    Pause m_pause;
    QList<MediaDownloadJob> m_jobs;
    RecordListModel<MediaDownloadJob> m_model;
    RecordListModel<MediaDownloadJob> m_activeModel;
    bool m_pumping = false;
    qint64 m_sequence = 0;
    int m_batchDoneCount = 0;
    int m_batchFailedCount = 0;
    bool m_batchOpen = false;
};

} // namespace brindle
