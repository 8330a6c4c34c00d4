// libFuzzer target for the update manifest as the update check reads it. A FormatError is the
// designed answer to a bad manifest; a release it offers names an archive that stays inside the
// updates folder, a positive size and a well-formed digest.
#include "core/errors.h"
#include "core/safe_names.h"
#include "fuzz_support.h"
#include "services/app_update_service.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstddef>
#include <cstdint>

using brindle::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<brindle::UpdateInfo> offered;
    try {
        offered = brindle::AppUpdateService::offeredRelease(bytes);
    } catch (const brindle::FormatError&) {
        return 0;
    }
    if (offered) {
        static const QRegularExpression digest(QStringLiteral("\\A[0-9a-f]{64}\\z"));
        const QString& file = offered->file;
        require(!file.isEmpty() && file != u"." && file != u".." && !brindle::isWindowsReservedName(file));
        require(std::none_of(file.cbegin(), file.cend(), [](QChar c) {
            return c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f;
        }));
        require(offered->sizeBytes > 0 && digest.match(offered->sha256).hasMatch());
    }
    return 0;
}
