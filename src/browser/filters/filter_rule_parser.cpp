#include "browser/filters/filter_rule_parser.h"

#include "browser/filters/cosmetic_selector.h"
#include "browser/filters/filter_text.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>

namespace brindle::filter_syntax {
namespace {

using filter_text::lowerAscii;

std::string_view trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

bool isHostChar(char c) { return filter_text::isAlnum(c) || c == '-' || c == '.' || c == '_'; }

bool isHostName(std::string_view host)
{
    constexpr std::size_t kLongestHostName = 253;
    return !host.empty() && host.size() <= kLongestHostName && host.front() != '.' && host.back() != '.' &&
           std::all_of(host.begin(), host.end(), isHostChar);
}

// "a.com|~b.a.com" ($domain=) or "a.com,~b.a.com" (before ##). Entities ("google.*") and
// anything that is not a host name make the whole rule unusable.
std::optional<std::vector<DomainCondition>> parseDomains(std::string_view text, char separator)
{
    std::vector<DomainCondition> domains;
    while (!text.empty()) {
        const auto end = text.find(separator);
        std::string_view item = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        DomainCondition condition;
        if (!item.empty() && item.front() == '~') {
            condition.negated = true;
            item.remove_prefix(1);
        }
        if (!isHostName(item)) {
            return std::nullopt;
        }
        condition.name = lowered(item);
        domains.push_back(std::move(condition));
    }
    if (domains.empty()) {
        return std::nullopt;
    }
    return domains;
}

struct TypeName {
    std::string_view name;
    FilterResourceType type;
};

constexpr std::array kTypeNames = {
    TypeName{"script", FilterResourceType::Script},
    TypeName{"image", FilterResourceType::Image},
    TypeName{"stylesheet", FilterResourceType::Stylesheet},
    TypeName{"css", FilterResourceType::Stylesheet},
    TypeName{"object", FilterResourceType::Object},
    TypeName{"xmlhttprequest", FilterResourceType::XmlHttpRequest},
    TypeName{"xhr", FilterResourceType::XmlHttpRequest},
    TypeName{"subdocument", FilterResourceType::Subdocument},
    TypeName{"frame", FilterResourceType::Subdocument},
    TypeName{"media", FilterResourceType::Media},
    TypeName{"font", FilterResourceType::Font},
    TypeName{"websocket", FilterResourceType::WebSocket},
    TypeName{"ping", FilterResourceType::Ping},
    TypeName{"other", FilterResourceType::Other},
    TypeName{"document", FilterResourceType::Document},
    TypeName{"doc", FilterResourceType::Document},
    TypeName{"popup", FilterResourceType::Popup},
};

std::optional<FilterResourceType> typeNamed(std::string_view name)
{
    for (const TypeName& entry : kTypeNames) {
        if (entry.name == name) {
            return entry.type;
        }
    }
    return std::nullopt;
}

// Applies the options after "$"; false when one of them is not understood, so that the rule is
// skipped rather than applied without it.
bool applyOptions(std::string_view text, NetworkRule& rule)
{
    std::uint32_t included = 0;
    std::uint32_t excluded = 0;
    std::uint32_t pageLevel = 0;
    std::vector<std::string> kept; // for the identity $badfilter compares
    while (!text.empty()) {
        const auto end = text.find(',');
        const std::string_view option = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string name = lowered(option);
        const bool negated = name.starts_with('~');
        const std::string_view bare = negated ? std::string_view(name).substr(1) : std::string_view(name);
        if (bare != "badfilter") {
            kept.push_back(name);
        }
        if (bare == "third-party" || bare == "3p" || bare == "first-party" || bare == "1p") {
            const bool third = (bare == "third-party" || bare == "3p") != negated;
            rule.party = third ? Party::ThirdOnly : Party::FirstOnly;
        } else if (!negated && (bare.starts_with("domain=") || bare.starts_with("from="))) {
            const auto value = option.substr(option.find('=') + 1);
            auto domains = parseDomains(value, '|');
            if (!domains) {
                return false;
            }
            rule.domains = std::move(*domains);
        } else if (const auto type = typeNamed(bare)) {
            const bool pageType = *type == FilterResourceType::Document || *type == FilterResourceType::Popup;
            if (negated && pageType) {
                return false;
            }
            (negated ? excluded : included) |= typeBit(*type);
        } else if (!negated && bare == "all") {
            included |= kAllTypes;
        } else if (!negated && bare == "important") {
            rule.important = true;
        } else if (!negated && bare == "match-case") {
            rule.matchCase = true;
        } else if (!negated && bare == "badfilter") {
            rule.badfilter = true;
        } else if (!negated && (bare == "elemhide" || bare == "ehide")) {
            pageLevel |= kElemHideBit;
        } else if (!negated && (bare == "generichide" || bare == "ghide")) {
            pageLevel |= kGenericHideBit;
        } else {
            return false;
        }
    }
    // Page-level options only make sense as exceptions; an exception that overrides $important
    // blocking is a different kind of rule this engine does not have.
    if ((pageLevel && !rule.exception) || (rule.important && rule.exception)) {
        return false;
    }
    if (included == 0 && pageLevel == 0) {
        included = kDefaultTypes;
    }
    rule.typeMask = (included & ~excluded) | pageLevel;
    std::sort(kept.begin(), kept.end());
    for (const std::string& option : kept) {
        rule.identity += ',';
        rule.identity += option;
    }
    return rule.typeMask != 0;
}

// Where the options start: the last "$" — for a regular expression, the one right after its
// closing slash.
std::size_t optionsStart(std::string_view body)
{
    const auto dollar = body.rfind('$');
    if (dollar == std::string_view::npos) {
        return std::string_view::npos;
    }
    if (dollar > 0 && body.front() == '/' && body.back() == '/' && body.size() > 2 && body[dollar - 1] != '/') {
        return std::string_view::npos; // "$" inside the expression
    }
    return dollar;
}

ParsedLine networkLine(std::string_view text)
{
    ParsedLine line;
    NetworkRule& rule = line.network;
    if (text.starts_with("@@")) {
        rule.exception = true;
        text.remove_prefix(2);
    }
    std::string_view body = text;
    const auto options = optionsStart(text);
    if (options != std::string_view::npos) {
        body = text.substr(0, options);
        if (!applyOptions(text.substr(options + 1), rule)) {
            line.kind = LineKind::Skipped;
            return line;
        }
    }
    rule.identity = std::string(rule.exception ? "@@" : "") + std::string(body) + rule.identity;
    if (body.find_first_of(" \t") != std::string_view::npos) {
        line.kind = LineKind::Skipped;
        return line;
    }
    if (body.size() > 2 && body.front() == '/' && body.back() == '/') {
        rule.regex = true;
        rule.pattern = std::string(body.substr(1, body.size() - 2));
        line.kind =
            QRegularExpression(QString::fromStdString(rule.pattern)).isValid() ? LineKind::Network : LineKind::Skipped;
        return line;
    }
    if (body.starts_with("||")) {
        rule.hostAnchor = true;
        body.remove_prefix(2);
    } else if (body.starts_with('|')) {
        rule.anchorStart = true;
        body.remove_prefix(1);
    }
    if (body.ends_with('|')) {
        rule.anchorEnd = true;
        body.remove_suffix(1);
    }
    // A wildcard at either end undoes that end's anchor and adds nothing else.
    while (body.starts_with('*')) {
        body.remove_prefix(1);
        rule.hostAnchor = rule.anchorStart = false;
    }
    while (body.ends_with('*')) {
        body.remove_suffix(1);
        rule.anchorEnd = false;
    }
    rule.pattern = rule.matchCase ? std::string(body) : lowered(body);
    line.kind = LineKind::Network;
    return line;
}

// "0.0.0.0 host", "127.0.0.1 host other # note": the hosts a hosts file sends nowhere.
std::optional<ParsedLine> hostsLine(std::string_view text)
{
    constexpr std::array kSinks = {"0.0.0.0", "127.0.0.1", "::1", "::"};
    const auto space = text.find_first_of(" \t");
    if (space == std::string_view::npos ||
        std::none_of(kSinks.begin(), kSinks.end(), [&](const char* sink) { return text.substr(0, space) == sink; })) {
        return std::nullopt;
    }
    constexpr std::array kLocalNames = {"localhost", "localhost.localdomain", "local",       "broadcasthost",
                                        "0.0.0.0",   "ip6-localhost",         "ip6-loopback"};
    ParsedLine line;
    line.kind = LineKind::Hosts;
    std::string_view rest = text.substr(space);
    rest = rest.substr(0, rest.find('#'));
    while (!(rest = trimmed(rest)).empty()) {
        const auto end = rest.find_first_of(" \t");
        const std::string host = lowered(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        if (isHostName(host) &&
            std::none_of(kLocalNames.begin(), kLocalNames.end(), [&](const char* local) { return host == local; })) {
            line.hosts.push_back(host);
        }
    }
    if (line.hosts.empty()) {
        line.kind = LineKind::Comment;
    }
    return line;
}

struct CosmeticSeparator {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
    bool exception = false;
    bool supported = false; // ## and #@#; #?#, #$#, #%# and their exceptions are not applied
};

CosmeticSeparator findCosmeticSeparator(std::string_view text)
{
    for (std::size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        // What comes before a separator is a domain list, which has none of these ("*" may stand
        // in entities such as "google.*", which parseDomains refuses).
        if (text.substr(0, at).find_first_of("/|@\"!$^") != std::string_view::npos) {
            return {};
        }
        const std::string_view rest = text.substr(at);
        for (const auto& [marker, exception, supported] :
             {std::tuple{"##", false, true}, std::tuple{"#@#", true, true}, std::tuple{"#?#", false, false},
              std::tuple{"#@?#", true, false}, std::tuple{"#$#", false, false}, std::tuple{"#@$#", true, false},
              std::tuple{"#%#", false, false}, std::tuple{"#@%#", true, false}, std::tuple{"#$?#", false, false},
              std::tuple{"#@$?#", true, false}}) {
            if (rest.starts_with(marker)) {
                return {at, std::string_view(marker).size(), exception, supported};
            }
        }
    }
    return {};
}

ParsedLine cosmeticLine(std::string_view text, const CosmeticSeparator& separator)
{
    ParsedLine line;
    line.kind = LineKind::Skipped;
    const std::string_view selector = trimmed(text.substr(separator.at + separator.length));
    if (!separator.supported || !isPlainSelector(selector)) {
        return line;
    }
    CosmeticRule& rule = line.cosmetic;
    rule.exception = separator.exception;
    rule.selector = std::string(selector);
    if (separator.at > 0) {
        auto domains = parseDomains(text.substr(0, separator.at), ',');
        if (!domains) {
            return line;
        }
        rule.domains = std::move(*domains);
    }
    line.kind = LineKind::Cosmetic;
    return line;
}

} // namespace

ParsedLine parseLine(std::string_view text)
{
    text = trimmed(text);
    ParsedLine line;
    if (text.empty()) {
        return line;
    }
    if (text.front() == '!' || text.front() == '[' || text.front() == '#') {
        // "##selector" is an element-hiding rule, not a hosts-file comment.
        if (!(text.starts_with("##") || text.starts_with("#@#") || text.starts_with("#?#") ||
              text.starts_with("#$#"))) {
            line.kind = LineKind::Comment;
            return line;
        }
    }
    if (auto hosts = hostsLine(text)) {
        return std::move(*hosts);
    }
    if (const CosmeticSeparator separator = findCosmeticSeparator(text); separator.at != std::string_view::npos) {
        return cosmeticLine(text, separator);
    }
    return networkLine(text);
}

} // namespace brindle::filter_syntax
