#include "credential_vault.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/json_document.h"
#include "core/local_db.h"
#include "services/credential_crypto.h"
#include "services/internal/crypto_primitives.h"

#include <QCoroFuture>
#include <QVariantList>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace brindle {

const QString CredentialVault::kKeyStoreEntry = QStringLiteral("brindlebrowser.vault.dek.v1");
const QString CredentialVault::kMasterSaltSetting = QStringLiteral("vault_master_salt_v1");
const QString CredentialVault::kWrappedKeySetting = QStringLiteral("vault_wrapped_key_v1");
const QString CredentialVault::kWrappedNonceSetting = QStringLiteral("vault_wrapped_nonce_v1");

namespace {

using Json = nlohmann::ordered_json;

const char* const kExportFormat = "brindlebrowser-vault-1";
const char* const kPayloadFormat = "brindlebrowser-vault-clear-1";
const char* const kExportKdf = "pbkdf2-hmac-sha256-600000";

QString lockedMessage() { return QStringLiteral("Password vault is locked"); }
QString notHttpsMessage() { return QStringLiteral("Passwords can only be saved for secure HTTPS pages"); }
QString shortPasswordMessage() { return QStringLiteral("Master password must contain at least 10 characters"); }
QString invalidExportMessage() { return QStringLiteral("Invalid password vault export"); }

// Counted in characters as a person types them, not in UTF-16 units.
void requireLongEnough(const QString& password)
{
    if (password.toUcs4().size() < CredentialVault::kMinimumPasswordLength) {
        throw FormatError(shortPasswordMessage());
    }
}

QString base64(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }

QByteArray fromBase64(const QString& text) { return QByteArray::fromBase64(text.toLatin1()); }

// The key store and the wrapped copy both hold the key as the base64 text of its bytes.
QString keyText(const SecretKey& key)
{
    QByteArray bytes = key.bytes();
    crypto::ScopedWipe wipe(bytes);
    return base64(bytes);
}

SecretKey keyFromText(const QString& text)
{
    QByteArray bytes = fromBase64(text);
    crypto::ScopedWipe wipe(bytes);
    return CredentialCrypto::keyFromBytes(bytes);
}

// SQLite hands blobs over as bytes; rows that went through a JSON or QML round trip may carry
// them as lists of numbers instead.
QByteArray blobBytes(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray) {
        return value.toByteArray();
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QByteArray bytes;
        for (const QVariant& item : value.toList()) {
            bool isNumber = false;
            const int byte = item.toInt(&isNumber);
            if (!isNumber || byte < 0 || byte > 255) {
                throw FormatError(QStringLiteral("Invalid encrypted value"));
            }
            bytes.append(static_cast<char>(byte));
        }
        return bytes;
    }
    throw FormatError(QStringLiteral("Invalid encrypted value"));
}

QString openColumn(const QVariantMap& row, const QString& field, const SecretKey& key, QByteArrayView aad)
{
    return CredentialCrypto::decrypt(blobBytes(row.value(field + QStringLiteral("_enc"))),
                                     blobBytes(row.value(field + QStringLiteral("_nonce"))), key, aad);
}

void sealColumn(QVariantMap& row, const QString& field, const QString& text, const SecretKey& key, QByteArrayView aad)
{
    const EncryptedValue sealed = CredentialCrypto::encrypt(text, key, aad);
    row.insert(field + QStringLiteral("_enc"), sealed.data);
    row.insert(field + QStringLiteral("_nonce"), sealed.nonce);
}

// A row that does not open (damaged, or its sealed values copied from another site's row, whose
// realm hash differs and so fails as associated data) is left out; the others still open.
QList<SavedCredential> openRows(const QList<QVariantMap>& rows, const SecretKey& key, int* unreadable = nullptr)
{
    QList<SavedCredential> logins;
    for (const QVariantMap& row : rows) {
        try {
            const QByteArray aad = row.value(QStringLiteral("realm_hash")).toString().toUtf8();
            const QVariant id = row.value(QStringLiteral("id"));
            if (id.typeId() != QMetaType::LongLong) {
                throw FormatError(QStringLiteral("Invalid encrypted value"));
            }
            logins.append({id.toLongLong(), openColumn(row, QStringLiteral("origin"), key, aad),
                           openColumn(row, QStringLiteral("username"), key, aad),
                           openColumn(row, QStringLiteral("password"), key, aad)});
        } catch (const BrindleError&) {
            if (unreadable) {
                ++*unreadable;
            }
        }
    }
    return logins;
}

std::optional<QString> textMember(const Json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(found->get<std::string>());
}

QString requiredText(const Json& object, const char* name)
{
    auto text = textMember(object, name);
    if (!text) {
        throw FormatError(invalidExportMessage());
    }
    return *text;
}

// The object the text holds; null for anything else, which the caller refuses by its own words.
Json parsedObject(const QString& text)
{
    try {
        Json parsed = parseOutsideJson<Json>(text.toUtf8());
        if (parsed.is_object()) {
            return parsed;
        }
    } catch (const JsonRejected&) {
        // Not JSON, too large or too deep: no object either.
    }
    return Json();
}

} // namespace

CredentialVault::CredentialVault(SecureKeyStore& keyStore) : m_keyStore(keyStore) {}

std::optional<QString> CredentialVault::canonicalOrigin(const QUrl& pageAddress)
{
    const QString host = pageAddress.host().toLower();
    if (!pageAddress.isValid() || pageAddress.scheme().toLower() != QStringLiteral("https") || host.isEmpty()) {
        return std::nullopt;
    }
    QString origin = QStringLiteral("https://") + host;
    const int port = pageAddress.port();
    if (port != -1 && port != 443) {
        origin += QLatin1Char(':') + QString::number(port);
    }
    return origin;
}

const SecretKey& CredentialVault::requireKey() const
{
    if (!m_dataKey) {
        throw StateError(lockedMessage());
    }
    return *m_dataKey;
}

QCoro::Task<std::optional<SecretKey>> CredentialVault::storedDataKey()
{
    // Named before it is awaited: g++ 12 destroys the by-value arguments of a coroutine call made
    // inside co_await twice.
    QCoro::Task<std::optional<QString>> reading = m_keyStore.read(kKeyStoreEntry);
    const std::optional<QString> stored = co_await std::move(reading);
    if (!stored || stored->isEmpty()) {
        co_return std::nullopt;
    }
    co_return keyFromText(*stored);
}

QCoro::Task<> CredentialVault::initialize()
{
    try {
        if (std::optional<SecretKey> stored = co_await storedDataKey()) {
            m_dataKey = std::move(stored);
            co_return;
        }
        if (hasMasterPassword()) {
            co_return;
        }
        SecretKey fresh = CredentialCrypto::newDataKey();
        // g++ 12 mishandles temporaries in the arguments of an awaited coroutine call: name them.
        const QString freshText = keyText(fresh);
        auto writing = m_keyStore.write(kKeyStoreEntry, freshText);
        co_await std::move(writing);
        m_dataKey = std::move(fresh);
    } catch (const std::exception&) {
        // Without a working key store this device keeps no key: a master password must do.
        m_osStorageAvailable = false;
        m_dataKey.reset();
    }
}

bool CredentialVault::hasMasterPassword() const
{
    return !LocalDb::getSetting(kWrappedKeySetting).value_or(QString()).isEmpty();
}

QCoro::Task<> CredentialVault::configureMasterPassword(QString password)
{
    requireLongEnough(password);
    std::optional<SecretKey> dataKey = m_dataKey;
    if (!dataKey) {
        // Locked while the key store still holds the key (locked by hand, no master password
        // yet): wrap that key, or every login saved under it would become unreadable.
        try {
            dataKey = co_await storedDataKey();
        } catch (const BrindleError&) {
            dataKey.reset();
        }
    }
    if (!dataKey) {
        dataKey = CredentialCrypto::newDataKey();
    }
    const QByteArray salt = CredentialCrypto::randomBytes(kSaltLength);
    const SecretKey masterKey = co_await CredentialCrypto::deriveMasterKey(password, salt);
    const EncryptedValue wrapped = CredentialCrypto::encrypt(keyText(*dataKey), masterKey);
    // A salt stored without its wrapped key (or the other way round) would unlock nothing.
    LocalDb::transaction([&] {
        LocalDb::setSetting(kMasterSaltSetting, base64(salt));
        LocalDb::setSetting(kWrappedKeySetting, base64(wrapped.data));
        LocalDb::setSetting(kWrappedNonceSetting, base64(wrapped.nonce));
    });
    m_dataKey = std::move(dataKey);
}

QCoro::Task<> CredentialVault::unlockWithMasterPassword(QString password)
{
    const auto salt = LocalDb::getSetting(kMasterSaltSetting);
    const auto wrapped = LocalDb::getSetting(kWrappedKeySetting);
    const auto nonce = LocalDb::getSetting(kWrappedNonceSetting);
    if (!salt || !wrapped || !nonce || wrapped->isEmpty()) {
        throw StateError(QStringLiteral("No master password is configured"));
    }
    const SecretKey masterKey = co_await CredentialCrypto::deriveMasterKey(password, fromBase64(*salt));
    m_dataKey = keyFromText(CredentialCrypto::decrypt(fromBase64(*wrapped), fromBase64(*nonce), masterKey));
}

QList<SavedCredential> CredentialVault::listAll(int* unreadable) const
{
    const SecretKey& key = requireKey();
    if (unreadable) {
        *unreadable = 0;
    }
    return openRows(LocalDb::listCredentials(), key, unreadable);
}

QList<SavedCredential> CredentialVault::credentialsFor(const QUrl& pageAddress) const
{
    const SecretKey& key = requireKey();
    const auto origin = canonicalOrigin(pageAddress);
    if (!origin) {
        throw FormatError(notHttpsMessage());
    }
    return openRows(LocalDb::listCredentials(CredentialCrypto::realmHash(*origin, key)), key);
}

void CredentialVault::save(const QUrl& pageAddress, const QString& username, const QString& password)
{
    const QString name = username.trimmed();
    if (name.isEmpty() || password.isEmpty()) {
        throw FormatError(QStringLiteral("Username and password are required"));
    }
    const SecretKey& key = requireKey();
    const auto origin = canonicalOrigin(pageAddress);
    if (!origin) {
        throw FormatError(notHttpsMessage());
    }
    const QString realm = CredentialCrypto::realmHash(*origin, key);
    const QByteArray aad = realm.toUtf8();
    const QList<SavedCredential> existing = openRows(LocalDb::listCredentials(realm), key);
    const auto same = std::find_if(existing.cbegin(), existing.cend(),
                                   [&](const SavedCredential& login) { return login.username == name; });

    const qint64 now = Clock::nowMs();
    QVariantMap row{{QStringLiteral("realm_hash"), realm},
                    {QStringLiteral("updated_at"), now},
                    {QStringLiteral("last_used_at"), now}};
    sealColumn(row, QStringLiteral("origin"), *origin, key, aad);
    sealColumn(row, QStringLiteral("username"), name, key, aad);
    sealColumn(row, QStringLiteral("password"), password, key, aad);
    if (same == existing.cend()) {
        row.insert(QStringLiteral("created_at"), now);
        LocalDb::insertCredential(row);
    } else {
        LocalDb::updateCredential(same->id, row);
    }
}

QCoro::Task<QString> CredentialVault::exportEncrypted(QString passphrase) const
{
    requireLongEnough(passphrase);
    Json logins = Json::array();
    for (const SavedCredential& login : listAll()) {
        logins.push_back({{"origin", login.origin.toStdString()},
                          {"username", login.username.toStdString()},
                          {"password", login.password.toStdString()}});
    }
    std::string clear = Json{{"format", kPayloadFormat}, {"credentials", std::move(logins)}}.dump();
    const QString clearText = QString::fromStdString(clear);
    std::fill(clear.begin(), clear.end(), '\0');

    const QByteArray salt = CredentialCrypto::randomBytes(kSaltLength);
    const SecretKey exportKey = co_await CredentialCrypto::deriveMasterKey(passphrase, salt);
    const EncryptedValue sealed = CredentialCrypto::encrypt(clearText, exportKey);
    const Json file{{"format", kExportFormat},
                    {"kdf", kExportKdf},
                    {"salt", salt.toBase64().toStdString()},
                    {"nonce", sealed.nonce.toBase64().toStdString()},
                    {"data", sealed.data.toBase64().toStdString()}};
    co_return QString::fromStdString(file.dump(2));
}

CredentialVault::SealedExport CredentialVault::readExportFile(const QString& fileText)
{
    const Json file = parsedObject(fileText);
    if (textMember(file, "format") != QString::fromLatin1(kExportFormat)) {
        throw FormatError(QStringLiteral("Unsupported password vault export"));
    }
    return {fromBase64(requiredText(file, "salt")), fromBase64(requiredText(file, "nonce")),
            fromBase64(requiredText(file, "data"))};
}

void CredentialVault::readExportPayload(const QString& clearText, const ExportedLogin& login)
{
    const Json payload = parsedObject(clearText);
    const auto logins = payload.find("credentials");
    if (textMember(payload, "format") != QString::fromLatin1(kPayloadFormat) || logins == payload.end() ||
        !logins->is_array()) {
        throw FormatError(invalidExportMessage());
    }
    for (const Json& element : *logins) {
        if (element.is_object()) {
            login(requiredText(element, "origin"), requiredText(element, "username"),
                  requiredText(element, "password"));
        }
    }
}

QCoro::Task<> CredentialVault::importEncrypted(QString fileText, QString passphrase)
{
    const SealedExport sealed = readExportFile(fileText);
    requireKey();
    const SecretKey exportKey = co_await CredentialCrypto::deriveMasterKey(passphrase, sealed.salt);
    readExportPayload(CredentialCrypto::decrypt(sealed.data, sealed.nonce, exportKey),
                      [this](const QString& origin, const QString& username, const QString& password) {
                          save(QUrl(origin), username, password);
                      });
}

} // namespace brindle
