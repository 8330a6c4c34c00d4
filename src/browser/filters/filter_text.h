#pragma once

#include <cstdint>
#include <string_view>

// Character classes and hashing shared by the filter parser, compiler and matcher, so that a
// rule's tokens and a request's tokens are cut and hashed the same way.
namespace brindle::filter_text {

constexpr char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c; }

constexpr bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Tokens are the runs of these characters in an address; every other character ends one. The
// "%" of an escape ends one too, so "%2Fevent.gif" holds the token "2fevent".
constexpr bool isTokenChar(char c) { return isAlnum(c); }

// What the filter syntax's "^" stands for: anything but a letter, a digit or one of "_-.%".
// Bytes of non-ASCII text are no separators.
constexpr bool isSeparator(char c)
{
    return !(isAlnum(c) || c == '_' || c == '-' || c == '.' || c == '%' || (static_cast<unsigned char>(c) >= 0x80));
}

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

constexpr std::uint64_t hashStep(std::uint64_t hash, char c)
{
    return (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
}

// Lower-case FNV-1a of the text; never 0, which the tables keep for "no key".
constexpr std::uint64_t hashText(std::string_view text)
{
    std::uint64_t hash = kFnvOffset;
    for (char c : text) {
        hash = hashStep(hash, lowerAscii(c));
    }
    return hash == 0 ? 1 : hash;
}

constexpr bool equalsLower(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lowerAscii(text[i]) != lower[i]) {
            return false;
        }
    }
    return true;
}

} // namespace brindle::filter_text
