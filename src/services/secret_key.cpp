#include "secret_key.h"

#include "core/errors.h"
#include "services/internal/libcrypto.h"
#include "services/internal/wipe_bytes.h"

#include <cstring>

namespace brindle {

SecretKey::SecretKey(QByteArrayView bytes)
{
    if (bytes.size() != kLength) {
        throw FormatError(QStringLiteral("Invalid vault key"));
    }
    std::memcpy(m_bytes.data(), bytes.data(), m_bytes.size());
}

SecretKey::~SecretKey() { crypto::wipeBytes(m_bytes.data(), m_bytes.size()); }

QByteArray SecretKey::bytes() const { return QByteArray(reinterpret_cast<const char*>(m_bytes.data()), kLength); }

bool operator==(const SecretKey& a, const SecretKey& b)
{
    return crypto::libCrypto().CRYPTO_memcmp(a.m_bytes.data(), b.m_bytes.data(), SecretKey::kLength) == 0;
}

} // namespace brindle
