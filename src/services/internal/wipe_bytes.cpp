#include "wipe_bytes.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <string.h>
#endif

namespace brindle::crypto {

void wipeBytes(void* data, std::size_t size) noexcept
{
#ifdef Q_OS_WIN
    SecureZeroMemory(data, size);
#else
    explicit_bzero(data, size);
#endif
}

} // namespace brindle::crypto
