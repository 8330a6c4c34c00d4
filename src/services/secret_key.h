#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>

namespace brindle {

// An AES-256 key. The bytes live inside the object (never in a shared heap buffer) and are
// wiped when it is destroyed, so a key does not linger in freed memory. Copies are independent
// values that wipe themselves in turn.
class SecretKey {
public:
    static constexpr qsizetype kLength = 32;

    // Copies the bytes; throws FormatError "Invalid vault key" unless there are exactly kLength.
    explicit SecretKey(QByteArrayView bytes);
    SecretKey(const SecretKey&) = default;
    SecretKey& operator=(const SecretKey&) = default;
    ~SecretKey();

    // A copy of the raw bytes; the caller owns that copy and its lifetime.
    QByteArray bytes() const;
    const unsigned char* data() const { return m_bytes.data(); }

    // Constant time, so a comparison reveals nothing about where two keys differ.
    friend bool operator==(const SecretKey& a, const SecretKey& b);

private:
    std::array<unsigned char, kLength> m_bytes;
};

} // namespace brindle
