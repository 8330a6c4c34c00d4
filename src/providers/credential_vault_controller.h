#pragma once

#include "services/credential_vault.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>

namespace brindle {

// What the passwords screen shows, replaced whole on every change.
struct CredentialVaultState {
    Q_GADGET
    Q_PROPERTY(bool initialized MEMBER initialized CONSTANT)
    Q_PROPERTY(bool locked MEMBER locked CONSTANT)
    Q_PROPERTY(bool osStorageAvailable MEMBER osStorageAvailable CONSTANT)
    Q_PROPERTY(bool hasMasterPassword MEMBER hasMasterPassword CONSTANT)
    Q_PROPERTY(QVariantList entries READ entryList CONSTANT)
    Q_PROPERTY(int unreadable MEMBER unreadable CONSTANT)
    Q_PROPERTY(QString error MEMBER error CONSTANT)
    // The locked panel's heading and its one button.
    Q_PROPERTY(QString lockedHeading READ lockedHeading CONSTANT)
    Q_PROPERTY(QString lockedAction READ lockedAction CONSTANT)

public:
    bool initialized = false;
    bool locked = true;
    bool osStorageAvailable = true;
    bool hasMasterPassword = false;
    QList<SavedCredential> entries; // newest first
    int unreadable = 0;             // stored logins that did not open (damaged)
    QString error;                  // empty: none

    bool operator==(const CredentialVaultState&) const = default;

    QString lockedHeading() const;
    QString lockedAction() const;

private:
    QVariantList entryList() const;
};

// Holds the program's one credential vault and publishes its state for the passwords screen;
// the page bridge asks it for a page's logins and saves captured ones through it. The operations
// QML calls never throw: failures land in the state's error or in errorReported(message).
class CredentialVaultController : public QObject {
    Q_OBJECT
    Q_PROPERTY(brindle::CredentialVaultState state READ state NOTIFY stateChanged)
    // True while a password is being derived or the key store answers (the screen shows progress).
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // The key store must outlive the controller.
    explicit CredentialVaultController(SecureKeyStore& keyStore, QObject* parent = nullptr);

    const CredentialVaultState& state() const { return m_state; }
    bool busy() const { return m_pending > 0; }

    Q_INVOKABLE void initialize();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void lock();
    Q_INVOKABLE void unlock(const QString& password);
    Q_INVOKABLE void configureMasterPassword(const QString& password);
    Q_INVOKABLE void remove(qint64 id);
    // Answers through exported(fileText) or errorReported(message).
    Q_INVOKABLE void exportEncrypted(const QString& passphrase);
    // Answers through imported() or errorReported(message); logins saved before a failure stay.
    Q_INVOKABLE void importEncrypted(const QString& fileText, const QString& passphrase);
    // For the page bridge after the user agreed to keep a captured login; false after errorReported().
    Q_INVOKABLE bool save(const QUrl& pageAddress, const QString& username, const QString& password);

    // For the page bridge, in C++: throws the vault's errors (locked, page not HTTPS), which the
    // bridge turns into its own answers.
    QList<SavedCredential> forPage(const QUrl& pageAddress) const { return m_vault.credentialsFor(pageAddress); }

signals:
    void stateChanged();
    void busyChanged();
    void errorReported(const QString& message);
    void unlocked();
    void masterPasswordConfigured();
    void exported(const QString& fileText);
    void imported();

private:
    void publish(CredentialVaultState next);
    void track(QCoro::Task<> work);
    QCoro::Task<> finishTracking(QCoro::Task<> work);

    QCoro::Task<> runInitialize();
    QCoro::Task<> runUnlock(QString password);
    QCoro::Task<> runConfigure(QString password);
    QCoro::Task<> runExport(QString passphrase);
    QCoro::Task<> runImport(QString fileText, QString passphrase);

    CredentialVault m_vault;
    CredentialVaultState m_state;
    int m_pending = 0;
    bool m_initializing = false;
};

} // namespace brindle

Q_DECLARE_METATYPE(brindle::CredentialVaultState)
