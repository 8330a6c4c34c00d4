#pragma once

// Shared by the fuzz targets: how a broken property is reported, and how the raw input bytes
// become text (once as UTF-8, once as raw UTF-16 units, so both decoders' corners are reached).

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace brindle::fuzz {

// A property that must hold for every input; breaking it is a finding.
inline void require(bool property)
{
    if (!property) {
        std::abort();
    }
}

inline QString asUtf8(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QString asUtf16(const uint8_t* data, size_t size)
{
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, units.size() * sizeof(QChar));
    return units;
}

} // namespace brindle::fuzz
