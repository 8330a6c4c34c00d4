#pragma once

#include "services/app_update_service.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace brindle {

// What the update screen shows and does: the phase of the update, the offered release, the
// download's progress with its speed and remaining time, and the last failure as text. Every
// operation runs on the update service; a failure becomes the error text, never an exception
// into QML. Destroying the state (leaving the screen) stops a running download; its part file
// stays for a later resume.
class AppUpdateScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brindle::AppUpdateService* service READ service WRITE setService NOTIFY serviceChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)
    // The offered release; empty texts and no groups while there is none.
    Q_PROPERTY(QString releaseLabel READ releaseLabel NOTIFY stateChanged)
    Q_PROPERTY(QString releaseSize READ releaseSize NOTIFY stateChanged)
    // [{heading, notes: [text, ...]}, ...]
    Q_PROPERTY(QVariantList changelogGroups READ changelogGroupList NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(qint64 received READ received NOTIFY stateChanged)
    Q_PROPERTY(qint64 total READ total NOTIFY stateChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY stateChanged)
    // "42%", and "1.20 MB / 10.00 MB  •  1.9 MB/s  •  4s remaining".
    Q_PROPERTY(QString progressPercent READ progressPercent NOTIFY stateChanged)
    Q_PROPERTY(QString progressDetails READ progressDetails NOTIFY stateChanged)

public:
    enum class Phase { Idle, Checking, UpToDate, UpdateAvailable, Downloading, DownloadComplete, Installing, Error };
    Q_ENUM(Phase)

    enum class ChangelogCategory { Feature, Improvement, Bugfix, Other };
    struct ChangelogGroup {
        ChangelogCategory category;
        QString heading;
        QStringList notes;
    };

    explicit AppUpdateScreenState(QObject* parent = nullptr);
    ~AppUpdateScreenState() override;

    AppUpdateService* service() const { return m_service; }
    void setService(AppUpdateService* service);

    Phase phase() const { return m_phase; }
    static QString versionLabel();
    QString releaseLabel() const { return m_info ? m_info->label : QString(); }
    QString releaseSize() const;
    QVariantList changelogGroupList() const;
    QString error() const { return m_error; }
    QString verifiedPath() const { return m_verifiedPath; }
    qint64 received() const { return m_received; }
    qint64 total() const { return m_total; }
    double speed() const { return m_speed; }
    std::optional<qint64> etaSeconds() const { return m_eta; }
    double progressFraction() const;
    QString progressPercent() const;
    QString progressDetails() const;

    // Asks the service for a newer release and looks for what an earlier download left.
    Q_INVOKABLE void check();
    // Downloads (or resumes) the offered release; only with one offered.
    Q_INVOKABLE void download();
    // Stops the running download without an error; the bytes on disk stay for a resume.
    Q_INVOKABLE void cancelDownload();
    // Hands the verified archive to the updater; only once there is one.
    Q_INVOKABLE void install();

    // Takes one progress report of the running download: the speed is sampled at most every
    // 750 ms on the program's clock, and the remaining time follows from it.
    void recordProgress(qint64 received, qint64 total);

    // Change notes grouped by their "[feature]", "[improvement]" or "[bugfix]" tag, groups in
    // the order their kind first occurs.
    static QList<ChangelogGroup> groupChangelog(const QStringList& notes);
    // A failure's text without a leading "Name:" part.
    static QString friendlyError(const QString& text);
    // "59s remaining", "1m 1s remaining".
    static QString remainingText(qint64 seconds);

signals:
    void serviceChanged();
    void stateChanged();

private:
    QCoro::Task<> runCheck();
    QCoro::Task<> runDownload();
    QCoro::Task<> runInstall();

    QPointer<AppUpdateService> m_service;
    // False from the destructor on: the running steps stop when they resume.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Phase m_phase = Phase::Idle;
    std::optional<UpdateInfo> m_info;
    QString m_verifiedPath;
    QString m_error;
    qint64 m_received = 0;
    qint64 m_total = 0;
    double m_speed = 0;
    std::optional<qint64> m_eta;
    std::optional<qint64> m_sampleTimeMs;
    qint64 m_sampleBytes = 0;
    bool m_cancelled = false;
};

} // namespace brindle
