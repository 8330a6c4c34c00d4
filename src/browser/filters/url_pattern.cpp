#include "browser/filters/url_pattern.h"

#include "browser/filters/filter_text.h"

namespace brindle::filter_syntax {
namespace {

using filter_text::isSeparator;

bool charMatches(char pattern, char c) { return pattern == '^' ? isSeparator(c) : pattern == c; }

// The pattern against the text from `start` on. The single star-backtrack of glob matching is
// exact here because every other pattern character matches exactly one character; "^" may also
// match the end of the text, and only there.
bool matchesAt(std::string_view text, std::size_t start, std::string_view pattern, bool anchorEnd)
{
    std::size_t i = start;
    std::size_t j = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starText = 0;
    while (i < text.size()) {
        if (j == pattern.size() && !anchorEnd) {
            return true;
        }
        if (j < pattern.size() && pattern[j] == '*') {
            starPattern = j++;
            starText = i;
            continue;
        }
        if (j < pattern.size() && charMatches(pattern[j], text[i])) {
            ++i;
            ++j;
            continue;
        }
        if (starPattern == std::string_view::npos) {
            return false;
        }
        j = starPattern + 1;
        i = ++starText;
    }
    while (j < pattern.size() && (pattern[j] == '*' || pattern[j] == '^')) {
        ++j;
    }
    return j == pattern.size();
}

} // namespace

HostSpan findHost(std::string_view address)
{
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) {
        return {};
    }
    for (std::size_t i = 0; i < schemeEnd; ++i) {
        const char c = address[i];
        if (!(filter_text::isAlnum(c) || c == '+' || c == '-' || c == '.')) {
            return {};
        }
    }
    std::size_t begin = schemeEnd + 3;
    const std::size_t authorityEnd = std::min(address.find_first_of("/?#", begin), address.size());
    const std::string_view authority = address.substr(begin, authorityEnd - begin);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        begin += at + 1;
    }
    std::size_t end = authorityEnd;
    if (begin < end && address[begin] == '[') {
        end = std::min(address.find(']', begin), authorityEnd);
        end = end == authorityEnd ? authorityEnd : end + 1;
    } else if (const auto colon = address.substr(begin, end - begin).find(':'); colon != std::string_view::npos) {
        end = begin + colon;
    }
    if (end > begin && address[end - 1] == '.') {
        --end;
    }
    return {begin, end};
}

bool patternMatches(std::string_view address, HostSpan host, std::string_view pattern, PatternAnchors anchors)
{
    if (anchors.start) {
        return matchesAt(address, 0, pattern, anchors.end);
    }
    if (anchors.host) {
        for (std::size_t at = host.begin; at < host.end; ++at) {
            if ((at == host.begin || address[at - 1] == '.') && matchesAt(address, at, pattern, anchors.end)) {
                return true;
            }
        }
        return false;
    }
    // Jump between occurrences of the pattern's literal head instead of trying every position.
    const std::string_view head = pattern.substr(0, pattern.find_first_of("*^"));
    if (head.empty()) {
        for (std::size_t at = 0; at <= address.size(); ++at) {
            if (matchesAt(address, at, pattern, anchors.end)) {
                return true;
            }
        }
        return false;
    }
    for (std::size_t at = address.find(head); at != std::string_view::npos; at = address.find(head, at + 1)) {
        if (matchesAt(address, at, pattern, anchors.end)) {
            return true;
        }
    }
    return false;
}

} // namespace brindle::filter_syntax
