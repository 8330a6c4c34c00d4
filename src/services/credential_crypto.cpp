#include "credential_crypto.h"

#include "services/internal/crypto_primitives.h"

#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

namespace brindle {

static_assert(CredentialCrypto::kRealmLabel.size() == 20 && CredentialCrypto::kRealmLabel.back() == ':',
              "the realm label is 20 ASCII characters ending in a colon");
static_assert(CredentialCrypto::kNonceLength == crypto::kGcmNonceLength);
static_assert(CredentialCrypto::kTagLength == crypto::kGcmTagLength);

EncryptedValue CredentialCrypto::encrypt(const QString& text, const SecretKey& key, QByteArrayView aad)
{
    QByteArray plain = text.toUtf8();
    const crypto::ScopedWipe wipe(plain);
    QByteArray nonce = randomBytes(kNonceLength);
    QByteArray data = crypto::aesGcmSeal(key, nonce, plain, aad);
    return EncryptedValue{std::move(data), std::move(nonce)};
}

QString CredentialCrypto::decrypt(QByteArrayView data, QByteArrayView nonce, const SecretKey& key, QByteArrayView aad)
{
    if (data.size() < kTagLength) {
        throw FormatError(QStringLiteral("Invalid vault value"));
    }
    QByteArray plain = crypto::aesGcmOpen(key, nonce, data, aad);
    const crypto::ScopedWipe wipe(plain);
    // A leading U+FEFF is part of the sealed text, not a byte-order mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(plain);
    if (decoder.hasError()) {
        throw FormatError(QStringLiteral("Malformed UTF-8 data"));
    }
    return text;
}

QFuture<SecretKey> CredentialCrypto::deriveMasterKey(const QString& password, const QByteArray& salt)
{
    return QtConcurrent::run([password, salt] { return deriveMasterKeySync(password, salt); });
}

SecretKey CredentialCrypto::deriveMasterKeySync(const QString& password, QByteArrayView salt)
{
    QByteArray passwordBytes = password.toUtf8();
    const crypto::ScopedWipe wipePassword(passwordBytes);
    QByteArray derived = crypto::pbkdf2HmacSha256(passwordBytes, salt, kPbkdf2Iterations, SecretKey::kLength);
    const crypto::ScopedWipe wipeDerived(derived);
    return SecretKey(derived);
}

QString CredentialCrypto::realmHash(const QString& text, const SecretKey& key)
{
    const QByteArray message =
        QByteArray(kRealmLabel.data(), static_cast<qsizetype>(kRealmLabel.size())) + text.toUtf8();
    const QByteArray mac = crypto::hmacSha256(key, message);
    return QString::fromLatin1(mac.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

SecretKey CredentialCrypto::newDataKey()
{
    QByteArray bytes = randomBytes(SecretKey::kLength);
    const crypto::ScopedWipe wipe(bytes);
    return SecretKey(bytes);
}

QByteArray CredentialCrypto::randomBytes(qsizetype n) { return crypto::randomBytes(n); }

} // namespace brindle
