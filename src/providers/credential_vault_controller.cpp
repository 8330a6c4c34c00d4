#include "credential_vault_controller.h"

#include "core/errors.h"
#include "core/local_db.h"

namespace brindle {

QVariantList CredentialVaultState::entryList() const
{
    QVariantList list;
    for (const SavedCredential& entry : entries) {
        list.append(QVariant::fromValue(entry));
    }
    return list;
}

// Without the key store the vault can only be opened by a password, so the panel says so.
QString CredentialVaultState::lockedHeading() const
{
    return osStorageAvailable ? QStringLiteral("Your password vault is locked")
                              : QStringLiteral("A master password is required on this device");
}

QString CredentialVaultState::lockedAction() const
{
    return hasMasterPassword ? QStringLiteral("Unlock vault") : QStringLiteral("Create master password");
}

CredentialVaultController::CredentialVaultController(SecureKeyStore& keyStore, QObject* parent)
    : QObject(parent), m_vault(keyStore)
{
}

void CredentialVaultController::publish(CredentialVaultState next)
{
    if (next == m_state) {
        return;
    }
    m_state = std::move(next);
    emit stateChanged();
}

void CredentialVaultController::track(QCoro::Task<> work)
{
    if (++m_pending == 1) {
        emit busyChanged();
    }
    finishTracking(std::move(work));
}

// Every run* coroutine catches its own failures, so awaiting one never throws.
QCoro::Task<> CredentialVaultController::finishTracking(QCoro::Task<> work)
{
    co_await std::move(work);
    if (--m_pending == 0) {
        emit busyChanged();
    }
}

void CredentialVaultController::initialize() { track(runInitialize()); }

QCoro::Task<> CredentialVaultController::runInitialize()
{
    // A second caller while the first still waits for the key store must not create a second
    // data key; the first one publishes for both.
    if ((m_state.initialized && !m_state.locked) || m_initializing) {
        co_return;
    }
    m_initializing = true;
    CredentialVaultState next = m_state;
    try {
        auto opening = m_vault.initialize();
        co_await std::move(opening);
        next.initialized = true;
        next.locked = !m_vault.isUnlocked();
        next.osStorageAvailable = m_vault.osStorageAvailable();
        next.hasMasterPassword = m_vault.hasMasterPassword();
        next.error.clear();
        publish(next);
        if (m_vault.isUnlocked()) {
            refresh();
        }
    } catch (const std::exception& error) {
        next.initialized = true;
        next.locked = true;
        next.error = failureText(error);
        publish(next);
    }
    m_initializing = false;
}

void CredentialVaultController::refresh()
{
    CredentialVaultState next = m_state;
    if (!m_vault.isUnlocked()) {
        next.locked = true;
        next.entries.clear();
        next.unreadable = 0;
        publish(next);
        return;
    }
    try {
        next.entries = m_vault.listAll(&next.unreadable);
        next.locked = false;
        next.error.clear();
    } catch (const std::exception& error) {
        next.error = failureText(error);
    }
    publish(next);
}

void CredentialVaultController::lock()
{
    m_vault.lock();
    CredentialVaultState next = m_state;
    next.locked = true;
    next.entries.clear();
    next.unreadable = 0;
    next.error.clear();
    publish(next);
}

void CredentialVaultController::unlock(const QString& password) { track(runUnlock(password)); }

QCoro::Task<> CredentialVaultController::runUnlock(QString password)
{
    try {
        auto opening = m_vault.unlockWithMasterPassword(password);
        co_await std::move(opening);
    } catch (const std::exception& error) {
        CredentialVaultState next = m_state;
        next.error = QStringLiteral("Could not unlock the password vault");
        publish(next);
        emit errorReported(failureText(error));
        co_return;
    }
    CredentialVaultState next = m_state;
    next.locked = false;
    next.error.clear();
    publish(next);
    refresh();
    emit unlocked();
}

void CredentialVaultController::configureMasterPassword(const QString& password) { track(runConfigure(password)); }

QCoro::Task<> CredentialVaultController::runConfigure(QString password)
{
    try {
        auto wrapping = m_vault.configureMasterPassword(password);
        co_await std::move(wrapping);
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
        co_return;
    }
    CredentialVaultState next = m_state;
    next.locked = false;
    next.hasMasterPassword = true;
    next.error.clear();
    publish(next);
    refresh();
    emit masterPasswordConfigured();
}

void CredentialVaultController::remove(qint64 id)
{
    try {
        LocalDb::deleteCredential(id);
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
    refresh();
}

bool CredentialVaultController::save(const QUrl& pageAddress, const QString& username, const QString& password)
{
    try {
        m_vault.save(pageAddress, username, password);
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
        return false;
    }
    refresh();
    return true;
}

void CredentialVaultController::exportEncrypted(const QString& passphrase) { track(runExport(passphrase)); }

QCoro::Task<> CredentialVaultController::runExport(QString passphrase)
{
    QString fileText;
    try {
        auto sealing = m_vault.exportEncrypted(passphrase);
        fileText = co_await std::move(sealing);
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
        co_return;
    }
    emit exported(fileText);
}

void CredentialVaultController::importEncrypted(const QString& fileText, const QString& passphrase)
{
    track(runImport(fileText, passphrase));
}

QCoro::Task<> CredentialVaultController::runImport(QString fileText, QString passphrase)
{
    try {
        auto merging = m_vault.importEncrypted(fileText, passphrase);
        co_await std::move(merging);
    } catch (const std::exception& error) {
        refresh();
        emit errorReported(failureText(error));
        co_return;
    }
    refresh();
    emit imported();
}

} // namespace brindle
