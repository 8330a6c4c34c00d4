#pragma once

#include "services/secure_key_store.h"

#include <QObject>
#include <chrono>

namespace QKeychain {
class Job;
}

namespace brindle {

// The platform's secret store through QtKeychain: Windows Credential Manager, the macOS
// Keychain, or the Secret Service (libsecret) on Linux. A store that answers with an error, or
// not at all within the time-out (a D-Bus call to a missing keyring can hang for long), is
// reported as KeyStoreUnavailable; nothing is ever written to a plain-text fallback.
class OsKeyStore : public QObject, public SecureKeyStore {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{8000};

    explicit OsKeyStore(const QString& service, std::chrono::milliseconds timeout = kDefaultTimeout,
                        QObject* parent = nullptr);

    QCoro::Task<std::optional<QString>> read(QString name) override;
    QCoro::Task<> write(QString name, QString value) override;
    QCoro::Task<> remove(QString name) override;

private:
    // Starts the job and waits for it without blocking the event loop. Answers the text read (empty
    // for other jobs), or nothing when the entry does not exist; throws KeyStoreUnavailable for
    // every other failure and when the time-out passes first.
    QCoro::Task<std::optional<QString>> finish(QKeychain::Job* job);

    QString m_service;
    std::chrono::milliseconds m_timeout;
};

} // namespace brindle
