#pragma once

#include "browser/filters/filter_rule_parser.h"
#include "browser/filters/filter_tables.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace brindle::filter_syntax {

// The hashes of the tokens a request address must contain, whole, for the rule to match: runs
// of token characters that the pattern fences on both sides (by a literal separator, "^" or an
// anchor, not by "*" or an open end). For a regular expression, the fenced runs of the literal
// text every match contains. Empty when the rule has none; a request is then checked against
// it some other way.
std::vector<std::uint64_t> requiredTokens(const NetworkRule& rule);

// How poor a token is as a rule's key beyond how many rules share it: tokens that most
// addresses contain ("https", "www", "com", "js", one-letter ones) would make the rule a
// candidate for most requests.
std::uint32_t tokenPenalty(std::uint64_t token);

} // namespace brindle::filter_syntax

namespace brindle::filter_tables {

// An index over (key, id) pairs, ids of one key in the order given.
RuleIndex buildIndex(std::vector<std::pair<std::uint64_t, std::uint32_t>> entries);

} // namespace brindle::filter_tables
