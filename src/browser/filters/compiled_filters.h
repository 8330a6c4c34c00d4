#pragma once

#include "browser/filters/filter_request.h"

#include <QRegularExpression>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace brindle {

namespace filter_tables {
struct Tables;
}

// What compiling a set of lists found, line by line.
struct FilterListStats {
    int networkRules = 0;  // network rules and hosts-file entries kept
    int cosmeticRules = 0; // element-hiding rules and exceptions kept
    int comments = 0;
    int skipped = 0;     // rules in a syntax or with an option this engine does not apply
    int badfiltered = 0; // rules cancelled by a $badfilter rule (the $badfilter rules included)

    bool operator==(const FilterListStats&) const = default;
};

// Filter lists compiled into tables that answer requests and pages. Immutable once built, so
// any number of threads may call match() and cosmeticStyleSheet() at once; replace the whole
// object (a shared_ptr swapped under a lock) to change the lists.
class CompiledFilters {
public:
    CompiledFilters();
    explicit CompiledFilters(filter_tables::Tables tables, FilterListStats stats);
    CompiledFilters(CompiledFilters&&) noexcept;
    CompiledFilters& operator=(CompiledFilters&&) noexcept;
    ~CompiledFilters();

    // The verdict of the lists on one request: $important blocking first, then blocking unless
    // an exception rule for the request, or a $document exception for its page, allows it.
    // No allocation once the calling thread has matched a request of the same length.
    FilterVerdict match(const FilterRequest& request) const;

    // The style sheet that hides the lists' elements on the page at `pageUrl`: its sites' rules
    // and the generic ones, minus #@# exceptions; without the generic ones on a page with a
    // $generichide exception, and empty on one with $elemhide or $document.
    QString cosmeticStyleSheet(std::string_view pageUrl) const;

    const FilterListStats& stats() const { return m_stats; }
    bool isEmpty() const;

    // The compiled form as bytes for an on-disk cache; fromBytes() takes it back. The bytes
    // belong to this build of the program: a cache of another version is refused.
    std::vector<std::byte> toBytes() const;
    // Nullopt for anything that is not a whole, consistent cache of this version: truncated,
    // corrupt or foreign bytes are refused, never half-loaded.
    static std::optional<CompiledFilters> fromBytes(std::span<const std::byte> bytes);

    // Heap bytes the compiled form holds (tables and style sheet), for the memory figure.
    std::size_t memoryUsage() const;

private:
    void prepare();

    std::unique_ptr<filter_tables::Tables> m_tables;
    std::vector<QRegularExpression> m_regexes;
    bool m_regexesValid = true;
    QString m_genericSheet; // the generic rules as every page without exceptions gets them
    FilterListStats m_stats;
};

// Compiles filter list texts (each a whole list, lines as the lists write them) into one set of
// tables. Rules of all lists meet: an exception in one list overrides a rule in another, and a
// $badfilter rule cancels its rule wherever it stands.
namespace FilterEngine {
CompiledFilters compile(std::span<const std::string_view> listTexts);
}

} // namespace brindle
