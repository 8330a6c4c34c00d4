// Compiling arbitrary text as a filter list: no crash, no undefined behaviour, and the compiled
// form answers requests and pages and survives its own cache unchanged.
#include "browser/filters/compiled_filters.h"
#include "fuzz_support.h"

#include <cstdint>
#include <string_view>

using brindle::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    const brindle::CompiledFilters filters = brindle::FilterEngine::compile(std::span(&list, 1));
    const auto stats = filters.stats();
    require(stats.networkRules >= 0 && stats.skipped >= 0);

    // Requests built from the input's own text reach the rules it wrote.
    const std::string_view firstLine = list.substr(0, list.find('\n'));
    for (const auto type : {brindle::FilterResourceType::Script, brindle::FilterResourceType::Document,
                            brindle::FilterResourceType::Popup}) {
        filters.match({firstLine, "https://www.example.co.uk/page", type});
        filters.match({"https://ads.example.com/banner/ad.js?x=1", firstLine, type});
    }
    filters.cosmeticStyleSheet(firstLine);
    filters.cosmeticStyleSheet("https://www.example.com/");

    const auto loaded = brindle::CompiledFilters::fromBytes(filters.toBytes());
    require(loaded.has_value());
    require(loaded->stats() == stats);
    require(loaded->toBytes() == filters.toBytes());
    return 0;
}
