// libFuzzer target for the language index the locale endpoint serves and the built-in catalogue
// of the same shape. Neither throws; every entry listed has a code and a place to fetch from.
#include "core/l10n_catalog.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>

using brindle::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const brindle::RemoteLocaleInfo& entry : brindle::parseRemoteCatalog(bytes)) {
        require(!entry.locale.isEmpty() && !entry.url.isEmpty());
    }
    for (const brindle::BuiltInLocale& entry : brindle::parseBuiltInCatalog(bytes)) {
        require(!entry.code.isEmpty() && !entry.asset.isEmpty());
    }
    return 0;
}
