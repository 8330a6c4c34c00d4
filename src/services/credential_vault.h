#pragma once

#include "services/secret_key.h"
#include "services/secure_key_store.h"

#include <QCoroTask>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace brindle {

// One saved login, opened. Never logged; the passwords screen shows the password on request.
struct SavedCredential {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString origin MEMBER origin CONSTANT)
    Q_PROPERTY(QString host READ host CONSTANT)
    Q_PROPERTY(QString username MEMBER username CONSTANT)
    Q_PROPERTY(QString password MEMBER password CONSTANT)

public:
    qint64 id = 0;
    QString origin; // canonical: https://host[:port]
    QString username;
    QString password;

    QString host() const { return QUrl(origin).host(); }
    bool operator==(const SavedCredential&) const = default;
};

// The user's website logins, sealed field by field with one data key in the local database.
// The data key lives in the operating system's key store so the vault opens by itself; it can
// also be wrapped with a master password, which opens it where that store is missing and after
// the user locked it. Rows are found per site through a keyed hash, so no site name is stored
// in the clear.
//
// Errors are the crypto layer's AuthenticationError (wrong password or passphrase), FormatError
// and StateError with the user-facing texts below.
class CredentialVault {
public:
    static constexpr qsizetype kMinimumPasswordLength = 10;
    static constexpr qsizetype kSaltLength = 16;

    static const QString kKeyStoreEntry;
    static const QString kMasterSaltSetting;
    static const QString kWrappedKeySetting;
    static const QString kWrappedNonceSetting;

    // The store must outlive the vault.
    explicit CredentialVault(SecureKeyStore& keyStore);

    // Opens the vault from the key store, or with a new data key when nothing exists yet. A
    // failing key store or database is absorbed: osStorageAvailable() turns false, vault locked.
    QCoro::Task<> initialize();
    bool hasMasterPassword() const;
    // Wraps the data key in memory (or the one the key store holds, or else a new one) under the
    // password, and leaves the vault open.
    QCoro::Task<> configureMasterPassword(QString password);
    QCoro::Task<> unlockWithMasterPassword(QString password);
    void lock() { m_dataKey.reset(); }

    bool isUnlocked() const { return m_dataKey.has_value(); }
    bool osStorageAvailable() const { return m_osStorageAvailable; }

    // Newest first. Rows that fail to open (damaged, or moved from another site) are left out
    // and counted in unreadable.
    QList<SavedCredential> listAll(int* unreadable = nullptr) const;
    QList<SavedCredential> credentialsFor(const QUrl& pageAddress) const;
    // One login per site and trimmed user name: saving that name again replaces its password.
    void save(const QUrl& pageAddress, const QString& username, const QString& password);

    QCoro::Task<QString> exportEncrypted(QString passphrase) const;
    // Logins merge by site and user name; a failure part-way keeps the ones saved before it.
    QCoro::Task<> importEncrypted(QString fileText, QString passphrase);

    // "https://host" with ":port" unless the port is 443; nothing unless the scheme is https
    // and there is a host.
    static std::optional<QString> canonicalOrigin(const QUrl& pageAddress);

    // The two readings of an export, apart from its cryptography. The file's sealed parts, read
    // without the passphrase; throws FormatError when the text is no export of this program.
    struct SealedExport {
        QByteArray salt;
        QByteArray nonce;
        QByteArray data;
    };
    static SealedExport readExportFile(const QString& fileText);
    // Hands each login of an opened payload to `login` in order; throws FormatError when the
    // payload has the wrong shape, or at the first malformed login, after those before it.
    using ExportedLogin = std::function<void(const QString& origin, const QString& username, const QString& password)>;
    static void readExportPayload(const QString& clearText, const ExportedLogin& login);

private:
    const SecretKey& requireKey() const;
    QCoro::Task<std::optional<SecretKey>> storedDataKey();

    SecureKeyStore& m_keyStore;
    std::optional<SecretKey> m_dataKey;
    bool m_osStorageAvailable = true;
};

} // namespace brindle

Q_DECLARE_METATYPE(brindle::SavedCredential)
