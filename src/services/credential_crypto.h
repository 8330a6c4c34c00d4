#pragma once

#include "core/errors.h"
#include "services/secret_key.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFuture>
#include <QString>

#include <string_view>

namespace brindle {

// The result of sealing one text.
struct EncryptedValue {
    QByteArray data;  // AES-GCM cipher text followed directly by its 16-byte tag
    QByteArray nonce; // the 12 bytes used for this value only

    bool operator==(const EncryptedValue&) const = default;
};

// A sealed value did not verify: wrong key, nonce or associated data, or a changed byte.
class AuthenticationError : public BrindleError {
public:
    AuthenticationError() : BrindleError(QStringLiteral("Authentication failed: wrong key or damaged data")) {}
};

// The cryptography under the password vault: AES-256-GCM sealing, PBKDF2-HMAC-SHA256 key
// derivation, the keyed realm hash that stands in for a site name, and secure random bytes.
// Everything is cheap and synchronous except password key derivation, which is slow on purpose
// and therefore also offered off the event loop.
class CredentialCrypto {
public:
    CredentialCrypto() = delete;

    static constexpr qsizetype kNonceLength = 12;
    static constexpr qsizetype kTagLength = 16;
    static constexpr int kPbkdf2Iterations = 600000;
    static constexpr qsizetype kRealmHashLength = 43;
    // Prefixed to every realm-hashed text so that these MACs can never collide with any other use
    // of the data key. Stored hashes depend on it: it must never change.
    static constexpr std::string_view kRealmLabel = "brindle-vault-realm:";

    // Seals the UTF-8 bytes of text under a fresh random nonce.
    static EncryptedValue encrypt(const QString& text, const SecretKey& key, QByteArrayView aad = {});
    // Throws FormatError "Invalid vault value" for data shorter than a tag, AuthenticationError
    // when it does not verify, FormatError "Malformed UTF-8 data" when the plain bytes are no text.
    static QString decrypt(QByteArrayView data, QByteArrayView nonce, const SecretKey& key, QByteArrayView aad = {});

    // PBKDF2-HMAC-SHA256 of the password's UTF-8 bytes, kPbkdf2Iterations rounds, 32-byte key.
    // Runs on the global thread pool; the event loop keeps running meanwhile.
    static QFuture<SecretKey> deriveMasterKey(const QString& password, const QByteArray& salt);
    // The same derivation on the calling thread (for worker threads, tests and benchmarks).
    static SecretKey deriveMasterKeySync(const QString& password, QByteArrayView salt);

    // HMAC-SHA256 under key of kRealmLabel + text, as unpadded URL-safe base64 (43 characters).
    static QString realmHash(const QString& text, const SecretKey& key);

    static SecretKey newDataKey();
    static QByteArray keyBytes(const SecretKey& key) { return key.bytes(); }
    // Throws FormatError "Invalid vault key" unless bytes holds exactly 32 bytes.
    static SecretKey keyFromBytes(QByteArrayView bytes) { return SecretKey(bytes); }

    // n bytes from the cryptographically secure random source.
    static QByteArray randomBytes(qsizetype n);
};

} // namespace brindle
