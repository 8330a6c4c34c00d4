#pragma once

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <QString>

// libcrypto is opened the first time the vault needs it, not by the dynamic loader at start:
// binding its few thousand symbols held up every start by about 3 ms, and most starts reach
// their first page long before the vault does anything. Only the headers are used at build time;
// each function is called through the table below.
namespace brindle::crypto {

#define BRINDLE_LIBCRYPTO_FUNCTIONS(X)                                                                                 \
    X(CRYPTO_memcmp)                                                                                                   \
    X(ERR_clear_error)                                                                                                 \
    X(ERR_error_string_n)                                                                                              \
    X(ERR_get_error)                                                                                                   \
    X(EVP_CIPHER_CTX_ctrl)                                                                                             \
    X(EVP_CIPHER_CTX_free)                                                                                             \
    X(EVP_CIPHER_CTX_new)                                                                                              \
    X(EVP_CIPHER_fetch)                                                                                                \
    X(EVP_CIPHER_free)                                                                                                 \
    X(EVP_DecryptFinal_ex)                                                                                             \
    X(EVP_DecryptInit_ex2)                                                                                             \
    X(EVP_DecryptUpdate)                                                                                               \
    X(EVP_EncryptFinal_ex)                                                                                             \
    X(EVP_EncryptInit_ex2)                                                                                             \
    X(EVP_EncryptUpdate)                                                                                               \
    X(EVP_KDF_CTX_free)                                                                                                \
    X(EVP_KDF_CTX_new)                                                                                                 \
    X(EVP_KDF_derive)                                                                                                  \
    X(EVP_KDF_fetch)                                                                                                   \
    X(EVP_KDF_free)                                                                                                    \
    X(EVP_MAC_CTX_free)                                                                                                \
    X(EVP_MAC_CTX_new)                                                                                                 \
    X(EVP_MAC_fetch)                                                                                                   \
    X(EVP_MAC_final)                                                                                                   \
    X(EVP_MAC_free)                                                                                                    \
    X(EVP_MAC_init)                                                                                                    \
    X(EVP_MAC_update)                                                                                                  \
    X(OSSL_PARAM_construct_end)                                                                                        \
    X(OSSL_PARAM_construct_octet_string)                                                                               \
    X(OSSL_PARAM_construct_uint64)                                                                                     \
    X(OSSL_PARAM_construct_utf8_string)                                                                                \
    X(RAND_bytes)

struct LibCrypto {
#define BRINDLE_LIBCRYPTO_DECLARE(name) decltype(&::name) name = nullptr;
    BRINDLE_LIBCRYPTO_FUNCTIONS(BRINDLE_LIBCRYPTO_DECLARE)
#undef BRINDLE_LIBCRYPTO_DECLARE
};

// The library under the name the platform installs it as (libcrypto.so.3, libcrypto-3-x64.dll).
QString libCryptoFileName();

// Opens the library and looks up every function in the table. Throws BrindleError naming the
// library, or the first function it lacks, when that fails. The library stays loaded.
LibCrypto loadLibCrypto(const QString& fileName);

// The table for the platform's library, loaded by the first call (which may throw as above; a
// later call tries again).
const LibCrypto& libCrypto();

} // namespace brindle::crypto
