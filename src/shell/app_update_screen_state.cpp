/*
 * Takes an update through check, download and install as three coroutines that share one phase,
 * one error text and one set of byte counts. Each takes a copy of m_alive and a guarded pointer to
 * the service before its first await, and reads the flag after an await before it touches a member
 * again. A check fills m_info, which a download needs; a finished download, or a check that finds
 * a verified file, fills m_verifiedPath, which an install needs. Standard exceptions end as text
 * in m_error, and stateChanged() makes the view read the getters again.
 */
#include "app_update_screen_state.h"

#include "core/app_config.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/js_text.h"

#include <QRegularExpression>
#include <QVariantMap>

namespace brindle {
namespace {

// Progress reports closer together than this keep the shown speed: a speed taken over a few
// milliseconds jumps about too much to read.
constexpr qint64 kSampleIntervalMs = 750;

const char kNoService[] = "The update service is not available";

QString headingOf(AppUpdateScreenState::ChangelogCategory category)
{
    switch (category) {
    case AppUpdateScreenState::ChangelogCategory::Feature:
        return QStringLiteral("Features");
    case AppUpdateScreenState::ChangelogCategory::Improvement:
        return QStringLiteral("Improvements");
    case AppUpdateScreenState::ChangelogCategory::Bugfix:
        return QStringLiteral("Bug fixes");
    case AppUpdateScreenState::ChangelogCategory::Other:
        break;
    }
    return QStringLiteral("Other");
}

} // namespace

AppUpdateScreenState::AppUpdateScreenState(QObject* parent) : QObject(parent) {}

// The flag turns false before the cancel, so a coroutine or progress callback that the cancel
// wakes at once already sees it and leaves the dying object alone.
AppUpdateScreenState::~AppUpdateScreenState()
{
    *m_alive = false;
    if (m_service) {
        m_service->cancelDownload();
    }
}

// A step that is already running keeps the service it started with; the new one is picked up by
// the next operation.
void AppUpdateScreenState::setService(AppUpdateService* service)
{
    if (m_service != service) {
        m_service = service;
        emit serviceChanged();
    }
}

QString AppUpdateScreenState::versionLabel() { return QString::fromLatin1(config::kVersionLabel); }

QString AppUpdateScreenState::releaseSize() const
{
    return m_info ? AppUpdateService::formatUpdateByteSize(m_info->sizeBytes) : QString();
}

QVariantList AppUpdateScreenState::changelogGroupList() const
{
    QVariantList groups;
    for (const ChangelogGroup& group : groupChangelog(m_info ? m_info->changelog : QStringList())) {
        groups.append(QVariantMap{{QStringLiteral("heading"), group.heading}, {QStringLiteral("notes"), group.notes}});
    }
    return groups;
}

double AppUpdateScreenState::progressFraction() const
{
    // A total below 1 means no size is known yet and would divide by zero. The clamp holds the bar
    // at full if more bytes arrive than announced.
    return m_total < 1 ? 0.0 : std::clamp(double(m_received) / double(m_total), 0.0, 1.0);
}

QString AppUpdateScreenState::progressPercent() const
{
    // Rounds to the nearest whole, so 0.996 already reads "100%" before the last byte is in.
    return QString::number(qRound(progressFraction() * 100)) + u'%';
}

QString AppUpdateScreenState::progressDetails() const
{
    QStringList parts{AppUpdateService::formatUpdateByteSize(m_received, 2) + QStringLiteral(" / ") +
                      AppUpdateService::formatUpdateByteSize(m_total, 2)};
    if (m_speed > 0) {
        parts.append(AppUpdateService::formatUpdateByteSize(qRound64(m_speed)) + QStringLiteral("/s"));
    }
    if (m_eta) {
        parts.append(remainingText(*m_eta));
    }
    return parts.join(QStringLiteral("  •  "));
}

QString AppUpdateScreenState::remainingText(qint64 seconds)
{
    // Minutes are the largest unit: 3700 seconds give "61m 40s remaining".
    if (seconds < 60) {
        return QStringLiteral("%1s remaining").arg(seconds);
    }
    return QStringLiteral("%1m %2s remaining").arg(seconds / 60).arg(seconds % 60);
}

QString AppUpdateScreenState::friendlyError(const QString& text)
{
    // White space as JavaScript's \s (any Unicode space), not PCRE2's ASCII one.
    static const QRegularExpression typePrefix(QStringLiteral("\\A[^:]+:[%1]*").arg(QLatin1String(kJsWhitespaceClass)));
    QString friendly = text;
    // Cuts through the first colon only, since \A ties the match to the start: "A: b: c" becomes
    // "b: c". Text without a colon stays whole.
    friendly.remove(typePrefix);
    return friendly.isEmpty() ? QStringLiteral("The update could not be completed.") : friendly;
}

QList<AppUpdateScreenState::ChangelogGroup> AppUpdateScreenState::groupChangelog(const QStringList& notes)
{
    // The text after the tag needs at least one character, so a bare "[feature]" does not match
    // and is kept as it stands under Other.
    static const QRegularExpression tagged(
        QStringLiteral("\\A\\[(feature|improvement|bugfix)\\][%1]*(.+)\\z").arg(QLatin1String(kJsWhitespaceClass)),
        QRegularExpression::CaseInsensitiveOption);
    QList<ChangelogGroup> groups;
    for (const QString& note : notes) {
        const QString trimmed = jsTrim(note);
        const QRegularExpressionMatch match = tagged.match(trimmed);
        ChangelogCategory category = ChangelogCategory::Other;
        QString text = trimmed;
        if (match.hasMatch()) {
            const QString tag = match.captured(1).toLower();
            // The pattern lets just three tags through, so the last branch can only be "bugfix".
            category = tag == u"feature"       ? ChangelogCategory::Feature
                       : tag == u"improvement" ? ChangelogCategory::Improvement
                                               : ChangelogCategory::Bugfix;
            text = jsTrim(match.captured(2));
        }
        if (text.isEmpty()) {
            continue;
        }
        // Adding to the group found keeps one group per category: "[bugfix] A", "[feature] B",
        // "[BugFix] C" give "Bug fixes" with A and C, then "Features" with B.
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&](const ChangelogGroup& existing) { return existing.category == category; });
        if (group != groups.end()) {
            group->notes.append(text);
        } else {
            groups.append(ChangelogGroup{category, headingOf(category), {text}});
        }
    }
    return groups;
}

void AppUpdateScreenState::recordProgress(qint64 received, qint64 total)
{
    const qint64 now = Clock::nowMs();
    // The first report of a run only sets the starting point. Bytes left by an earlier download
    // are in that count and so never pass for speed.
    if (!m_sampleTimeMs) {
        m_sampleTimeMs = now;
        m_sampleBytes = received;
    } else if (const qint64 elapsed = now - *m_sampleTimeMs; elapsed >= kSampleIntervalMs && received > m_sampleBytes) {
        // Bytes per millisecond times 1000: 1,500,000 bytes in 750 ms are 2,000,000 per second,
        // and 10,000,000 bytes still to come then give 5 seconds.
        m_speed = double(received - m_sampleBytes) * 1000.0 / double(elapsed);
        m_eta = m_speed > 0 && received < total ? std::optional<qint64>(qRound64(double(total - received) / m_speed))
                                                : std::nullopt;
        // The starting point moves only when a speed was taken. Reports that come sooner leave it,
        // so the measured span grows until it is long enough.
        m_sampleTimeMs = now;
        m_sampleBytes = received;
    }
    m_received = received;
    m_total = total;
    emit stateChanged();
}

// A QCoro task starts at once and runs on after its Task is dropped, so the caller gets control
// back at the first suspension. The same holds for download() and install().
void AppUpdateScreenState::check() { runCheck(); }

void AppUpdateScreenState::download() { runDownload(); }

void AppUpdateScreenState::install() { runInstall(); }

void AppUpdateScreenState::cancelDownload()
{
    // Set before the service is told, because the download may end during that call and
    // runDownload() reads the flag to decide whether to show an error.
    m_cancelled = true;
    if (m_service) {
        m_service->cancelDownload();
    }
}

QCoro::Task<> AppUpdateScreenState::runCheck()
{
    // The coroutine can outlive this object. Its own share of the flag stays readable then, while
    // m_alive itself would be gone.
    const std::shared_ptr<bool> alive = m_alive;
    const QPointer<AppUpdateService> service = m_service;
    m_phase = Phase::Checking;
    m_error.clear();
    emit stateChanged();
    QString failure;
    try {
        // Thrown inside the try so that a missing service ends in the same error path as a failed
        // request.
        if (!service) {
            throw StateError(QString::fromLatin1(kNoService));
        }
        // Every task is named before it is awaited: g++ 12 destroys the argument temporaries of
        // a coroutine call inside a co_await expression twice.
        const QCoro::Task<std::optional<UpdateInfo>> checking = service->checkForUpdate();
        const std::optional<UpdateInfo> info = co_await checking;
        if (!*alive) {
            co_return;
        }
        if (!info) {
            m_info.reset();
            m_phase = Phase::UpToDate;
            emit stateChanged();
            co_return;
        }
        const QCoro::Task<std::optional<QString>> finding = service->findVerifiedDownload(*info);
        const std::optional<QString> verified = co_await finding;
        if (!*alive) {
            co_return;
        }
        const QCoro::Task<qint64> measuring = service->partialDownloadBytes(*info);
        const qint64 partial = co_await measuring;
        if (!*alive) {
            co_return;
        }
        // The members change together after the last await, so the view never sees the new release
        // beside the old byte counts.
        m_info = info;
        m_verifiedPath = verified.value_or(QString());
        // With 4 MB of a 10 MB release on disk the bar stands at 40% before the download resumes;
        // a verified archive shows as full.
        m_received = verified ? info->sizeBytes : partial;
        m_total = info->sizeBytes;
        m_phase = verified ? Phase::DownloadComplete : Phase::UpdateAvailable;
        emit stateChanged();
        co_return;
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    // m_info is left alone here, so a release offered earlier can still be downloaded after a
    // failed check.
    if (*alive) {
        m_phase = Phase::Error;
        m_error = friendlyError(failure);
        emit stateChanged();
    }
}

QCoro::Task<> AppUpdateScreenState::runDownload()
{
    if (!m_info) {
        co_return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    const QPointer<AppUpdateService> service = m_service;
    // A copy, since a check that ends during the download may replace or clear m_info.
    const UpdateInfo info = *m_info;
    m_cancelled = false;
    m_sampleTimeMs.reset();
    m_sampleBytes = m_received;
    m_phase = Phase::Downloading;
    m_error.clear();
    m_eta.reset();
    m_speed = 0;
    emit stateChanged();
    QString failure;
    try {
        if (!service) {
            throw StateError(QString::fromLatin1(kNoService));
        }
        // The service may hold this callback longer than the object lives, hence the captured flag
        // beside the raw this.
        AppUpdateService::ProgressCallback onProgress = [this, alive](qint64 received, qint64 total) {
            if (*alive) {
                recordProgress(received, total);
            }
        };
        const QCoro::Task<QString> downloading = service->download(info, std::move(onProgress));
        const QString archive = co_await downloading;
        if (!*alive) {
            co_return;
        }
        m_verifiedPath = archive;
        m_phase = Phase::DownloadComplete;
        // The last report may fall short of the total, so the count is filled up to show 100%.
        if (m_total >= 1) {
            m_received = m_total;
        }
        m_eta.reset();
        emit stateChanged();
        co_return;
    } catch (const std::exception& error) {
        // C++ allows no co_await inside a handler, so only the text is kept here and the disk is
        // measured below.
        failure = failureText(error);
    }
    if (!*alive) {
        co_return;
    }
    // What is on disk now is where a resumed download starts.
    qint64 onDisk = m_received;
    if (service) {
        try {
            const QCoro::Task<qint64> measuring = service->partialDownloadBytes(info);
            onDisk = co_await measuring;
        } catch (const std::exception&) {
            // The part cannot be read: keep the count the progress reported last.
        }
    }
    if (!*alive) {
        co_return;
    }
    m_received = onDisk;
    // Back to the offer and not to Error, so download() can be called again for the same release.
    m_phase = Phase::UpdateAvailable;
    m_error = m_cancelled ? QString() : friendlyError(failure);
    m_eta.reset();
    m_speed = 0;
    emit stateChanged();
}

QCoro::Task<> AppUpdateScreenState::runInstall()
{
    if (m_verifiedPath.isEmpty()) {
        co_return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    const QPointer<AppUpdateService> service = m_service;
    m_phase = Phase::Installing;
    m_error.clear();
    emit stateChanged();
    // An optional, so that a failure with an empty text still differs from success.
    std::optional<QString> failure;
    try {
        if (!service) {
            throw StateError(QString::fromLatin1(kNoService));
        }
        const QCoro::Task<> installing = service->install(m_verifiedPath);
        co_await installing;
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    if (!*alive) {
        co_return;
    }
    if (failure) {
        m_error = friendlyError(*failure);
    }
    // Both outcomes return here: the archive is still known and install() can be called again.
    // Only m_error tells them apart.
    m_phase = Phase::DownloadComplete;
    emit stateChanged();
}

} // namespace brindle
