#pragma once

#include "services/secret_key.h"

#include <QByteArray>
#include <QByteArrayView>

// The OpenSSL primitives under CredentialCrypto, with every parameter explicit so that they can be
// checked against published test vectors. The algorithm objects are fetched once, on first use,
// and shared by all threads.
namespace brindle::crypto {

inline constexpr qsizetype kGcmNonceLength = 12;
inline constexpr qsizetype kGcmTagLength = 16;

// AES-256-GCM; answers the cipher text followed by the 16-byte tag.
QByteArray aesGcmSeal(const SecretKey& key, QByteArrayView nonce, QByteArrayView plain, QByteArrayView aad);

// Inverse of aesGcmSeal. Throws AuthenticationError when the value does not verify under this key,
// nonce and associated data, including a nonce that is not 12 bytes and a value too short to
// hold a tag. The caller owns (and wipes) the plain bytes.
QByteArray aesGcmOpen(const SecretKey& key, QByteArrayView nonce, QByteArrayView sealed, QByteArrayView aad);

QByteArray pbkdf2HmacSha256(QByteArrayView password, QByteArrayView salt, int iterations, qsizetype length);

QByteArray hmacSha256(const SecretKey& key, QByteArrayView message);

// n bytes from OpenSSL's CSPRNG (seeded by the operating system).
QByteArray randomBytes(qsizetype n);

// Wipes a buffer of secret bytes when the scope ends, on the error path too. Only for buffers the
// scope owns alone: wiping a shared QByteArray would detach and wipe a private copy.
class ScopedWipe {
public:
    explicit ScopedWipe(QByteArray& bytes) : m_bytes(bytes) {}
    ScopedWipe(const ScopedWipe&) = delete;
    ScopedWipe& operator=(const ScopedWipe&) = delete;
    ~ScopedWipe();

private:
    QByteArray& m_bytes;
};

} // namespace brindle::crypto
