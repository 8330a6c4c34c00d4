#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// The compiled form of filter lists: flat arrays of plain records that point into one string
// pool by offset, so that the whole form is written to a cache and read back as raw arrays,
// without parsing text and without one allocation per rule.
namespace brindle::filter_tables {

struct StringRef {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// One entry of a $domain= list or of a cosmetic rule's domains.
struct DomainEntry {
    std::uint64_t hash = 0; // filter_text::hashText of the name
    std::uint32_t nameOffset = 0;
    std::uint16_t nameLength = 0;
    std::uint16_t negated = 0; // "~site"
};

// NetworkRule::flags.
constexpr std::uint32_t kMatchCase = 1u << 0;
constexpr std::uint32_t kRegex = 1u << 1;
constexpr std::uint32_t kAnchorStart = 1u << 2;
constexpr std::uint32_t kAnchorEnd = 1u << 3;
constexpr std::uint32_t kHostAnchor = 1u << 4;
constexpr std::uint32_t kHostOnly = 1u << 5; // ||host^: the request's host is the pattern or a subdomain of it
constexpr std::uint32_t kFirstParty = 1u << 6;
constexpr std::uint32_t kThirdParty = 1u << 7;
constexpr std::uint32_t kKnownNetworkFlags = (1u << 8) - 1;

struct NetworkRule {
    StringRef pattern;
    std::uint32_t domainsBegin = 0; // into Tables::domains
    std::uint32_t domainsCount = 0;
    std::uint32_t typeMask = 0;
    std::uint32_t flags = 0;
    std::uint32_t regex = 0; // index into the loaded regular expressions, for kRegex rules
    std::uint32_t reserved = 0;
};

struct CosmeticRule {
    StringRef selector;
    std::uint32_t domainsBegin = 0;
    std::uint32_t domainsCount = 0;
};

// An open-addressing hash table from a 64-bit key to a run of ids. It has no table at all or a
// power of two of them with at least one empty, which ends every probe.
struct IndexSlot {
    std::uint64_t key = 0;
    std::uint32_t begin = 0;
    std::uint32_t count = 0; // 0: an empty slot
};

struct RuleIndex {
    std::vector<IndexSlot> table;
    std::vector<std::uint32_t> ids;

    std::span<const std::uint32_t> find(std::uint64_t key) const
    {
        if (table.empty()) {
            return {};
        }
        const std::uint64_t mask = table.size() - 1;
        for (std::uint64_t at = spread(key) & mask;; at = (at + 1) & mask) {
            const IndexSlot& slot = table[at];
            if (slot.count == 0) {
                return {};
            }
            if (slot.key == key) {
                return {ids.data() + slot.begin, slot.count};
            }
        }
    }

    // Fibonacci hashing: FNV's low bits alone are poorly spread.
    static std::uint64_t spread(std::uint64_t key) { return (key * 0x9e3779b97f4a7c15ULL) >> 32; }
};

// Rules of one kind (important blocking, blocking, exceptions), each reachable one way:
// by a token of its pattern, by its host (||host^ rules), by one of its $domain= sites (rules
// without a usable token that name sites), or else checked for every request.
struct RuleSet {
    RuleIndex byToken;
    RuleIndex byHost;
    RuleIndex byDomain;
    std::vector<std::uint32_t> unindexed;
};

struct Tables {
    std::string strings;
    std::vector<DomainEntry> domains;
    std::vector<NetworkRule> network;
    RuleSet important;
    RuleSet blocking;
    RuleSet exceptions;
    std::vector<StringRef> regexSources;

    std::vector<CosmeticRule> cosmetic;
    RuleIndex cosmeticByDomain;                   // hiding rules that name at least one site
    std::vector<std::uint32_t> cosmeticExcluding; // hiding rules that only exclude sites
    std::vector<CosmeticRule> cosmeticExceptions;
    RuleIndex cosmeticExceptionsByDomain;
    std::vector<StringRef> genericSelectors; // every page's, minus those with a global exception
    RuleIndex genericBySelector;             // selector hash -> genericSelectors index

    std::string_view text(StringRef ref) const { return std::string_view(strings).substr(ref.offset, ref.length); }
};

static_assert(std::has_unique_object_representations_v<StringRef>);
static_assert(std::has_unique_object_representations_v<DomainEntry>);
static_assert(std::has_unique_object_representations_v<NetworkRule>);
static_assert(std::has_unique_object_representations_v<CosmeticRule>);
static_assert(std::has_unique_object_representations_v<IndexSlot>);

} // namespace brindle::filter_tables
