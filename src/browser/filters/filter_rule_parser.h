#pragma once

#include "browser/filters/filter_request.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of an adblock-format filter list (as EasyList and EasyPrivacy write them, plus the
// hosts-file lines of host lists) read into plain values the compiler turns into tables.
namespace brindle::filter_syntax {

// Bits of a network rule's type mask: one per FilterResourceType, then the page-level kinds
// that only exception rules carry.
constexpr std::uint32_t typeBit(FilterResourceType type) { return 1u << unsigned(type); }
constexpr std::uint32_t kElemHideBit = 1u << 13;    // @@...$elemhide: no element hiding on the page
constexpr std::uint32_t kGenericHideBit = 1u << 14; // @@...$generichide: no generic hiding on the page
// What a rule without type options applies to: every subresource, not pages or pop-ups.
constexpr std::uint32_t kDefaultTypes = (typeBit(FilterResourceType::Document) - 1);
constexpr std::uint32_t kAllTypes =
    kDefaultTypes | typeBit(FilterResourceType::Document) | typeBit(FilterResourceType::Popup);

enum class Party : std::uint8_t { Any, FirstOnly, ThirdOnly };

struct DomainCondition {
    std::string name; // lower case
    bool negated = false;
};

struct NetworkRule {
    // The address pattern without its anchors (lower case unless matchCase), or for a regular
    // expression rule its source between the slashes.
    std::string pattern;
    bool exception = false;
    bool important = false;
    bool matchCase = false;
    bool regex = false;
    bool anchorStart = false; // |pattern
    bool anchorEnd = false;   // pattern|
    bool hostAnchor = false;  // ||pattern
    bool badfilter = false;
    std::uint32_t typeMask = kDefaultTypes;
    Party party = Party::Any;
    std::vector<DomainCondition> domains; // $domain=
    // The rule as $badfilter names it: pattern and options, in a fixed order, without badfilter.
    std::string identity;
};

struct CosmeticRule {
    std::string selector;
    bool exception = false; // #@#
    std::vector<DomainCondition> domains;
};

enum class LineKind : std::uint8_t {
    Empty,
    Comment,  // ! ..., [Adblock Plus 2.0], # ... in hosts files
    Network,  // one network rule
    Hosts,    // a hosts-file line: each host blocked like ||host^
    Cosmetic, // one element-hiding rule or exception
    Skipped,  // a rule this engine does not apply (scriptlets, redirects, procedural selectors...)
};

struct ParsedLine {
    LineKind kind = LineKind::Empty;
    NetworkRule network;
    CosmeticRule cosmetic;
    std::vector<std::string> hosts;
};

ParsedLine parseLine(std::string_view line);

} // namespace brindle::filter_syntax
