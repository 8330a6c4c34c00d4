// Fuzzes decoding of the media extraction script's answer. Beyond not crashing, checks that
// decoding keeps its promises: only FormatError escapes, no item comes back without an address,
// and an object answer quoted once more decodes to the same lists.
#include "browser/media/page_media_json.h"
#include "core/errors.h"
#include "core/js_text.h"
#include "fuzz_support.h"

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {

using brindle::fuzz::require;

bool sameLists(const brindle::PageMedia& a, const brindle::PageMedia& b)
{
    return a.images == b.images && a.videos == b.videos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = brindle::fuzz::asUtf8(data, size);
    brindle::PageMedia media;
    try {
        media = brindle::decodePageMediaText(text);
    } catch (const brindle::FormatError&) {
        return 0;
    }
    for (const QList<brindle::PageMediaItem>* list : {&media.images, &media.videos}) {
        for (const brindle::PageMediaItem& item : *list) {
            require(!item.url.isEmpty());
            require(item.sizeLabel().isEmpty() == (item.w <= 0 || item.h <= 0));
        }
    }
    if (brindle::jsTrim(text) == text && text.startsWith(u'{')) {
        const QString quoted = QString::fromStdString(nlohmann::json(text.toStdString()).dump());
        require(sameLists(brindle::decodePageMediaText(quoted), media));
    }
    return 0;
}
