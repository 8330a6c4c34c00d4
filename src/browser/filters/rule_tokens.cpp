#include "browser/filters/rule_tokens.h"

#include "browser/filters/filter_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <unordered_set>

namespace brindle::filter_syntax {
namespace {

using filter_text::isTokenChar;

// Fenced token runs of `text`; `openStart`/`openEnd` say whether text may continue beyond that
// end in a matching address (so a run touching it is not whole).
void fencedTokens(std::string_view text, bool openStart, bool openEnd, std::vector<std::uint64_t>& out)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isTokenChar(text[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && isTokenChar(text[i])) {
            ++i;
        }
        const bool fencedBefore = begin == 0 ? !openStart : text[begin - 1] != '*';
        const bool fencedAfter = i == text.size() ? !openEnd : text[i] != '*';
        if (fencedBefore && fencedAfter) {
            out.push_back(filter_text::hashText(text.substr(begin, i - begin)));
        }
    }
}

// The runs of literal text that every match of a regular expression contains, read at its top
// level only: groups, classes and anything optional end a run; an alternation at the top level
// leaves nothing certain.
std::vector<std::string> requiredLiterals(std::string_view source)
{
    std::vector<std::string> literals;
    std::string current;
    const auto flush = [&] {
        if (!current.empty()) {
            literals.push_back(std::move(current));
            current.clear();
        }
    };
    int depth = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (depth > 0) {
            if (c == '\\') {
                ++i;
            } else if (c == '(' || c == '[') {
                ++depth;
            } else if (c == ')' || c == ']') {
                --depth;
            }
            continue;
        }
        switch (c) {
        case '|':
            return {};
        case '(':
        case '[':
            flush();
            ++depth;
            break;
        case '*':
        case '?':
        case '{':
            // The atom before is optional: drop it from the run.
            if (!current.empty()) {
                current.pop_back();
            }
            flush();
            if (c == '{') {
                i = std::min(source.find('}', i), source.size());
            }
            break;
        case '\\':
            if (i + 1 < source.size() && !filter_text::isAlnum(source[i + 1])) {
                current += source[++i];
            } else {
                flush(); // \d, \w, \b ...
                ++i;
            }
            break;
        case '.':
        case '^':
        case '$':
        case '+':
            flush();
            break;
        default:
            current += c;
        }
    }
    flush();
    return literals;
}

} // namespace

std::uint32_t tokenPenalty(std::uint64_t token)
{
    // Words nearly every request address holds, whatever the site.
    static constexpr std::array kCommon = {
        "http",  "https",   "www",     "com",      "net",   "org",   "io",         "co",     "uk",
        "de",    "js",      "css",     "html",     "htm",   "php",   "json",       "jpg",    "jpeg",
        "png",   "gif",     "webp",    "svg",      "woff",  "woff2", "mp4",        "static", "cdn",
        "img",   "image",   "images",  "assets",   "api",   "v1",    "v2",         "v3",     "min",
        "wp",    "content", "uploads", "includes", "id",    "ver",   "utm_source", "index",  "default",
        "media", "cache",   "public",  "dist",     "build", "app",   "main",       "en"};
    static const std::unordered_set<std::uint64_t> common = [] {
        std::unordered_set<std::uint64_t> hashes;
        for (const char* word : kCommon) {
            hashes.insert(filter_text::hashText(word));
        }
        for (char c = 'a'; c <= 'z'; ++c) {
            hashes.insert(filter_text::hashText(std::string_view(&c, 1)));
        }
        for (char c = '0'; c <= '9'; ++c) {
            hashes.insert(filter_text::hashText(std::string_view(&c, 1)));
        }
        return hashes;
    }();
    constexpr std::uint32_t kCommonPenalty = 1u << 20; // more than any list has rules sharing a token
    return common.contains(token) ? kCommonPenalty : 0;
}

std::vector<std::uint64_t> requiredTokens(const NetworkRule& rule)
{
    std::vector<std::uint64_t> tokens;
    if (rule.regex) {
        for (const std::string& literal : requiredLiterals(rule.pattern)) {
            fencedTokens(literal, true, true, tokens);
        }
        return tokens;
    }
    fencedTokens(rule.pattern, !(rule.anchorStart || rule.hostAnchor), !rule.anchorEnd, tokens);
    return tokens;
}

} // namespace brindle::filter_syntax

namespace brindle::filter_tables {

RuleIndex buildIndex(std::vector<std::pair<std::uint64_t, std::uint32_t>> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t keys = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        keys += (i == 0 || entries[i].first != entries[i - 1].first);
    }
    RuleIndex index;
    // Load at most two thirds, so probes stay short and one slot is always free.
    index.table.resize(std::bit_ceil(std::max<std::size_t>(2, keys + keys / 2 + 1)));
    index.ids.reserve(entries.size());
    const std::uint64_t mask = index.table.size() - 1;
    for (std::size_t i = 0; i < entries.size();) {
        const std::uint64_t key = entries[i].first;
        IndexSlot slot{key, std::uint32_t(index.ids.size()), 0};
        for (; i < entries.size() && entries[i].first == key; ++i) {
            index.ids.push_back(entries[i].second);
            ++slot.count;
        }
        std::uint64_t at = RuleIndex::spread(key) & mask;
        while (index.table[at].count != 0) {
            at = (at + 1) & mask;
        }
        index.table[at] = slot;
    }
    return index;
}

} // namespace brindle::filter_tables
