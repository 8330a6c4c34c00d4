// Loading arbitrary bytes as a compiled filter cache: refused or loaded, never a crash, and
// whatever loads answers requests and pages within its own tables.
#include "browser/filters/compiled_filters.h"
#include "fuzz_support.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// A real cache to start from, so mutations reach the checks past the header.
const std::vector<std::byte>& seedCache()
{
    static const std::vector<std::byte> bytes = [] {
        const std::string_view list = "||ads.example.com^$third-party\n@@||ads.example.com/ok/\n"
                                      "/banner/*/ad^$image,domain=a.com|~b.a.com\n/\\/ad[0-9]+\\.js/\n"
                                      "||pop.example^$popup,important\nexample.com##.promo\n##.ad\n"
                                      "example.com#@#.ad\n@@||example.org^$generichide\n0.0.0.0 t.example\n";
        return brindle::FilterEngine::compile(std::span(&list, 1)).toBytes();
    }();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte chooses: the input as a whole cache, or the seed with the input written
    // over it at an offset (the next two bytes).
    std::vector<std::byte> bytes;
    if (size >= 3 && (data[0] & 1)) {
        bytes = seedCache();
        const std::size_t at = (std::size_t(data[1]) << 8 | data[2]) % bytes.size();
        for (std::size_t i = 3; i < size && at + i - 3 < bytes.size(); ++i) {
            bytes[at + i - 3] = std::byte(data[i]);
        }
    } else {
        const auto* begin = reinterpret_cast<const std::byte*>(data);
        bytes.assign(begin, begin + size);
    }
    const auto loaded = brindle::CompiledFilters::fromBytes(bytes);
    if (!loaded) {
        return 0;
    }
    for (const auto type : {brindle::FilterResourceType::Script, brindle::FilterResourceType::Image,
                            brindle::FilterResourceType::Document, brindle::FilterResourceType::Popup}) {
        loaded->match({"https://ads.example.com/banner/x/ad?x=1", "https://www.a.com/", type});
        loaded->match({"https://t.example/ad12.js", "", type});
    }
    loaded->cosmeticStyleSheet("https://www.example.com/");
    loaded->cosmeticStyleSheet("https://example.org/");
    brindle::fuzz::require(loaded->toBytes() == bytes);
    return 0;
}
