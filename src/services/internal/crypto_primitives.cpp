#include "crypto_primitives.h"

#include "core/errors.h"
#include "services/credential_crypto.h"

#include "services/internal/libcrypto.h"
#include "services/internal/wipe_bytes.h"

#include <openssl/core_names.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

namespace brindle::crypto {
namespace {

// Only ever holds what the loaded library allocated, so the library is there to free it.
struct OpenSslFree {
    void operator()(EVP_CIPHER* p) const { libCrypto().EVP_CIPHER_free(p); }
    void operator()(EVP_CIPHER_CTX* p) const { libCrypto().EVP_CIPHER_CTX_free(p); }
    void operator()(EVP_MAC* p) const { libCrypto().EVP_MAC_free(p); }
    void operator()(EVP_MAC_CTX* p) const { libCrypto().EVP_MAC_CTX_free(p); }
    void operator()(EVP_KDF* p) const { libCrypto().EVP_KDF_free(p); }
    void operator()(EVP_KDF_CTX* p) const { libCrypto().EVP_KDF_CTX_free(p); }
};

template <typename T> using Owned = std::unique_ptr<T, OpenSslFree>;

// Only reached when OpenSSL itself fails (no provider, out of memory), never for bad input.
[[noreturn]] void throwLibraryFailure(const char* operation)
{
    const LibCrypto& openssl = libCrypto();
    const unsigned long code = openssl.ERR_get_error();
    openssl.ERR_clear_error();
    std::array<char, 256> reason{};
    if (code != 0) {
        openssl.ERR_error_string_n(code, reason.data(), reason.size());
    }
    throw BrindleError(QStringLiteral("OpenSSL %1 failed: %2")
                           .arg(QLatin1StringView(operation),
                                code != 0 ? QLatin1StringView(reason.data()) : QLatin1StringView("unknown error")));
}

void check(int result, const char* operation)
{
    if (result <= 0) {
        throwLibraryFailure(operation);
    }
}

// The EVP interfaces count in int; QByteArray may hold more than that.
int evpLength(qsizetype size)
{
    if (size > std::numeric_limits<int>::max()) {
        throw std::length_error("value too large for one cipher call");
    }
    return static_cast<int>(size);
}

const unsigned char* bytesOf(QByteArrayView view) { return reinterpret_cast<const unsigned char*>(view.data()); }
unsigned char* bytesOf(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// Fetched once: an explicit fetch saves the provider lookup that every implicit use would repeat.
// A function-local static is created after OpenSSL has registered its own exit handler, so it is
// freed before OpenSSL shuts down.
struct Algorithms {
    Owned<EVP_CIPHER> aes256Gcm{libCrypto().EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr)};
    Owned<EVP_MAC> hmac{libCrypto().EVP_MAC_fetch(nullptr, "HMAC", nullptr)};
    Owned<EVP_KDF> pbkdf2{libCrypto().EVP_KDF_fetch(nullptr, "PBKDF2", nullptr)};
};

const Algorithms& algorithms()
{
    static const Algorithms fetched = [] {
        Algorithms all;
        if (!all.aes256Gcm || !all.hmac || !all.pbkdf2) {
            throwLibraryFailure("algorithm fetch");
        }
        return all;
    }();
    return fetched;
}

Owned<EVP_CIPHER_CTX> newCipherContext()
{
    Owned<EVP_CIPHER_CTX> context(libCrypto().EVP_CIPHER_CTX_new());
    if (!context) {
        throwLibraryFailure("cipher context");
    }
    return context;
}

// The digest parameter that HMAC and PBKDF2 both take; OSSL_PARAM wants a mutable buffer.
OSSL_PARAM sha256DigestParam(const char* name)
{
    static char digestName[] = "SHA256";
    return libCrypto().OSSL_PARAM_construct_utf8_string(name, digestName, 0);
}

} // namespace

ScopedWipe::~ScopedWipe()
{
    if (!m_bytes.isEmpty()) {
        wipeBytes(m_bytes.data(), static_cast<size_t>(m_bytes.size()));
    }
}

QByteArray aesGcmSeal(const SecretKey& key, QByteArrayView nonce, QByteArrayView plain, QByteArrayView aad)
{
    const LibCrypto& openssl = libCrypto();
    if (nonce.size() != kGcmNonceLength) {
        throw std::invalid_argument("AES-GCM nonce must be 12 bytes");
    }
    const auto context = newCipherContext();
    check(openssl.EVP_EncryptInit_ex2(context.get(), algorithms().aes256Gcm.get(), key.data(), bytesOf(nonce), nullptr),
          "AES-GCM encrypt init");
    int written = 0;
    if (!aad.isEmpty()) {
        check(openssl.EVP_EncryptUpdate(context.get(), nullptr, &written, bytesOf(aad), evpLength(aad.size())),
              "AES-GCM associated data");
    }
    QByteArray sealed(plain.size() + kGcmTagLength, Qt::Uninitialized);
    unsigned char* out = bytesOf(sealed);
    int produced = 0;
    if (!plain.isEmpty()) {
        check(openssl.EVP_EncryptUpdate(context.get(), out, &written, bytesOf(plain), evpLength(plain.size())),
              "AES-GCM encrypt");
        produced = written;
    }
    check(openssl.EVP_EncryptFinal_ex(context.get(), out + produced, &written), "AES-GCM encrypt final");
    produced += written;
    Q_ASSERT(produced == plain.size()); // a stream mode: no padding, no buffered block
    check(openssl.EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, kGcmTagLength, out + produced),
          "AES-GCM tag");
    return sealed;
}

QByteArray aesGcmOpen(const SecretKey& key, QByteArrayView nonce, QByteArrayView sealed, QByteArrayView aad)
{
    const LibCrypto& openssl = libCrypto();
    if (nonce.size() != kGcmNonceLength || sealed.size() < kGcmTagLength) {
        throw AuthenticationError();
    }
    const QByteArrayView cipherText = sealed.first(sealed.size() - kGcmTagLength);
    std::array<unsigned char, kGcmTagLength> tag{};
    std::memcpy(tag.data(), sealed.data() + cipherText.size(), tag.size());

    const auto context = newCipherContext();
    check(openssl.EVP_DecryptInit_ex2(context.get(), algorithms().aes256Gcm.get(), key.data(), bytesOf(nonce), nullptr),
          "AES-GCM decrypt init");
    int written = 0;
    if (!aad.isEmpty()) {
        check(openssl.EVP_DecryptUpdate(context.get(), nullptr, &written, bytesOf(aad), evpLength(aad.size())),
              "AES-GCM associated data");
    }
    QByteArray plain(cipherText.size(), Qt::Uninitialized);
    unsigned char* out = bytesOf(plain);
    int produced = 0;
    if (!cipherText.isEmpty()) {
        check(
            openssl.EVP_DecryptUpdate(context.get(), out, &written, bytesOf(cipherText), evpLength(cipherText.size())),
            "AES-GCM decrypt");
        produced = written;
    }
    check(openssl.EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, kGcmTagLength, tag.data()), "AES-GCM tag");
    // GCM hands out plain bytes before the tag is checked; unverified bytes must not survive.
    if (openssl.EVP_DecryptFinal_ex(context.get(), out + produced, &written) <= 0) {
        ScopedWipe wipe(plain);
        openssl.ERR_clear_error();
        throw AuthenticationError();
    }
    return plain;
}

QByteArray pbkdf2HmacSha256(QByteArrayView password, QByteArrayView salt, int iterations, qsizetype length)
{
    const LibCrypto& openssl = libCrypto();
    Owned<EVP_KDF_CTX> context(openssl.EVP_KDF_CTX_new(algorithms().pbkdf2.get()));
    if (!context) {
        throwLibraryFailure("PBKDF2 context");
    }
    uint64_t iterationCount = static_cast<uint64_t>(iterations);
    OSSL_PARAM params[] = {
        openssl.OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, const_cast<char*>(password.data()),
                                                  static_cast<size_t>(password.size())),
        openssl.OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<char*>(salt.data()),
                                                  static_cast<size_t>(salt.size())),
        openssl.OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &iterationCount),
        sha256DigestParam(OSSL_KDF_PARAM_DIGEST),
        openssl.OSSL_PARAM_construct_end(),
    };
    QByteArray derived(length, Qt::Uninitialized);
    check(openssl.EVP_KDF_derive(context.get(), bytesOf(derived), static_cast<size_t>(length), params), "PBKDF2");
    return derived;
}

QByteArray hmacSha256(const SecretKey& key, QByteArrayView message)
{
    const LibCrypto& openssl = libCrypto();
    Owned<EVP_MAC_CTX> context(openssl.EVP_MAC_CTX_new(algorithms().hmac.get()));
    if (!context) {
        throwLibraryFailure("HMAC context");
    }
    const OSSL_PARAM params[] = {sha256DigestParam(OSSL_MAC_PARAM_DIGEST), openssl.OSSL_PARAM_construct_end()};
    check(openssl.EVP_MAC_init(context.get(), key.data(), SecretKey::kLength, params), "HMAC init");
    check(openssl.EVP_MAC_update(context.get(), bytesOf(message), static_cast<size_t>(message.size())), "HMAC update");
    QByteArray mac(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    size_t macLength = 0;
    check(openssl.EVP_MAC_final(context.get(), bytesOf(mac), &macLength, static_cast<size_t>(mac.size())),
          "HMAC final");
    mac.truncate(static_cast<qsizetype>(macLength));
    return mac;
}

QByteArray randomBytes(qsizetype n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    if (n > 0) {
        check(libCrypto().RAND_bytes(bytesOf(bytes), evpLength(n)), "random bytes");
    }
    return bytes;
}

} // namespace brindle::crypto
