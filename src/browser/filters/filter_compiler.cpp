// FilterEngine::compile: filter list texts to the tables of filter_tables.h.
#include "browser/filters/compiled_filters.h"
#include "browser/filters/filter_rule_parser.h"
#include "browser/filters/filter_tables.h"
#include "browser/filters/filter_text.h"
#include "browser/filters/rule_tokens.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace brindle {
namespace {

using namespace filter_tables;
using filter_syntax::DomainCondition;
using filter_syntax::LineKind;
using filter_text::hashText;
using KeyedIds = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

class Compiler {
public:
    void add(std::string_view list)
    {
        while (!list.empty()) {
            const auto end = list.find('\n');
            addLine(list.substr(0, end));
            list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        }
    }

    CompiledFilters finish()
    {
        dropBadfiltered();
        buildNetwork();
        buildCosmetic();
        m_tables.strings.shrink_to_fit();
        m_tables.domains.shrink_to_fit();
        m_tables.network.shrink_to_fit();
        return CompiledFilters(std::move(m_tables), m_stats);
    }

private:
    void addLine(std::string_view text)
    {
        filter_syntax::ParsedLine line = filter_syntax::parseLine(text);
        switch (line.kind) {
        case LineKind::Empty:
            break;
        case LineKind::Comment:
            ++m_stats.comments;
            break;
        case LineKind::Skipped:
            ++m_stats.skipped;
            break;
        case LineKind::Network:
            if (line.network.badfilter) {
                m_badfilters.insert(line.network.identity);
                ++m_stats.badfiltered;
            } else {
                m_network.push_back(std::move(line.network));
            }
            break;
        case LineKind::Hosts:
            for (std::string& host : line.hosts) {
                filter_syntax::NetworkRule rule;
                rule.hostAnchor = true;
                rule.identity = "||" + host + "^";
                rule.pattern = std::move(host) + "^";
                m_network.push_back(std::move(rule));
            }
            break;
        case LineKind::Cosmetic:
            m_cosmetic.push_back(std::move(line.cosmetic));
            break;
        }
    }

    void dropBadfiltered()
    {
        if (m_badfilters.empty()) {
            return;
        }
        const auto cancelled = [&](const filter_syntax::NetworkRule& rule) {
            return m_badfilters.contains(rule.identity);
        };
        const auto before = m_network.size();
        m_network.erase(std::remove_if(m_network.begin(), m_network.end(), cancelled), m_network.end());
        m_stats.badfiltered += int(before - m_network.size());
    }

    // Each distinct text once: site names recur across thousands of rules.
    StringRef intern(std::string_view text)
    {
        const auto [at, added] = m_interned.try_emplace(std::string(text));
        if (added) {
            at->second = StringRef{std::uint32_t(m_tables.strings.size()), std::uint32_t(text.size())};
            m_tables.strings.append(text);
        }
        return at->second;
    }

    std::pair<std::uint32_t, std::uint32_t> addDomains(const std::vector<DomainCondition>& domains)
    {
        const auto begin = std::uint32_t(m_tables.domains.size());
        for (const DomainCondition& domain : domains) {
            const StringRef name = intern(domain.name);
            m_tables.domains.push_back(DomainEntry{hashText(domain.name), name.offset, std::uint16_t(name.length),
                                                   std::uint16_t(domain.negated)});
        }
        return {begin, std::uint32_t(domains.size())};
    }

    // ||host^ with nothing else in the pattern: answered by the host's suffixes alone.
    static bool isHostOnly(const filter_syntax::NetworkRule& rule)
    {
        if (!rule.hostAnchor || rule.regex || rule.anchorEnd || !rule.pattern.ends_with('^')) {
            return false;
        }
        const std::string_view host = std::string_view(rule.pattern).substr(0, rule.pattern.size() - 1);
        return !host.empty() && host.find_first_of("*^/:?=&|") == std::string_view::npos;
    }

    struct SetEntries {
        KeyedIds byToken, byHost, byDomain;
        std::vector<std::uint32_t> unindexed;
    };

    void buildNetwork()
    {
        // How many rules each token could index, so each rule is filed under its rarest one:
        // a request then only meets rules whose rarest token it contains.
        std::vector<std::vector<std::uint64_t>> tokens(m_network.size());
        std::unordered_map<std::uint64_t, std::uint32_t> frequency;
        for (std::size_t i = 0; i < m_network.size(); ++i) {
            if (!isHostOnly(m_network[i])) {
                tokens[i] = filter_syntax::requiredTokens(m_network[i]);
                for (const std::uint64_t token : tokens[i]) {
                    ++frequency[token];
                }
            }
        }
        SetEntries important, blocking, exceptions;
        m_tables.network.reserve(m_network.size());
        for (std::size_t i = 0; i < m_network.size(); ++i) {
            const filter_syntax::NetworkRule& parsed = m_network[i];
            SetEntries& set = parsed.exception ? exceptions : parsed.important ? important : blocking;
            const auto id = std::uint32_t(m_tables.network.size());
            NetworkRule rule = tableRule(parsed);
            if (rule.flags & kHostOnly) {
                set.byHost.emplace_back(hashText(m_tables.text(rule.pattern)), id);
            } else if (!tokens[i].empty()) {
                const auto cost = [&](std::uint64_t token) {
                    return frequency[token] + filter_syntax::tokenPenalty(token);
                };
                const auto rarest = std::min_element(tokens[i].begin(), tokens[i].end(),
                                                     [&](auto a, auto b) { return cost(a) < cost(b); });
                set.byToken.emplace_back(*rarest, id);
            } else if (std::any_of(parsed.domains.begin(), parsed.domains.end(),
                                   [](const auto& d) { return !d.negated; })) {
                for (const DomainCondition& domain : parsed.domains) {
                    if (!domain.negated) {
                        set.byDomain.emplace_back(hashText(domain.name), id);
                    }
                }
            } else {
                set.unindexed.push_back(id);
            }
            m_tables.network.push_back(rule);
        }
        m_tables.important = ruleSet(std::move(important));
        m_tables.blocking = ruleSet(std::move(blocking));
        m_tables.exceptions = ruleSet(std::move(exceptions));
        m_stats.networkRules = int(m_tables.network.size());
    }

    NetworkRule tableRule(const filter_syntax::NetworkRule& parsed)
    {
        NetworkRule rule;
        rule.typeMask = parsed.typeMask;
        rule.flags = (parsed.matchCase ? kMatchCase : 0) | (parsed.anchorStart ? kAnchorStart : 0) |
                     (parsed.anchorEnd ? kAnchorEnd : 0) | (parsed.hostAnchor ? kHostAnchor : 0) |
                     (parsed.party == filter_syntax::Party::FirstOnly ? kFirstParty : 0) |
                     (parsed.party == filter_syntax::Party::ThirdOnly ? kThirdParty : 0);
        if (parsed.regex) {
            rule.flags |= kRegex;
            rule.regex = std::uint32_t(m_tables.regexSources.size());
            rule.pattern = intern(parsed.pattern);
            m_tables.regexSources.push_back(rule.pattern);
        } else if (isHostOnly(parsed)) {
            rule.flags |= kHostOnly;
            rule.pattern = intern(std::string_view(parsed.pattern).substr(0, parsed.pattern.size() - 1));
        } else {
            rule.pattern = intern(parsed.pattern);
        }
        std::tie(rule.domainsBegin, rule.domainsCount) = addDomains(parsed.domains);
        return rule;
    }

    static RuleSet ruleSet(SetEntries entries)
    {
        RuleSet set;
        set.byToken = buildIndex(std::move(entries.byToken));
        set.byHost = buildIndex(std::move(entries.byHost));
        set.byDomain = buildIndex(std::move(entries.byDomain));
        set.unindexed = std::move(entries.unindexed);
        return set;
    }

    static bool namesSites(const filter_syntax::CosmeticRule& rule)
    {
        return std::any_of(rule.domains.begin(), rule.domains.end(), [](const auto& d) { return !d.negated; });
    }

    void buildCosmetic()
    {
        // An exception without sites lifts its selector everywhere, so the selector is dropped
        // here once instead of being checked on every page.
        std::unordered_set<std::string> liftedEverywhere;
        for (const auto& rule : m_cosmetic) {
            if (rule.exception && rule.domains.empty()) {
                liftedEverywhere.insert(rule.selector);
            }
        }
        std::unordered_set<std::string> generic;
        KeyedIds hidingBySite, exceptionsBySite, genericBySelector;
        for (const auto& rule : m_cosmetic) {
            ++m_stats.cosmeticRules;
            if (liftedEverywhere.contains(rule.selector)) {
                continue;
            }
            if (rule.exception) {
                if (!namesSites(rule)) {
                    --m_stats.cosmeticRules;
                    ++m_stats.skipped; // "~site#@#": lifting a selector everywhere but somewhere
                    continue;
                }
                const auto id = std::uint32_t(m_tables.cosmeticExceptions.size());
                m_tables.cosmeticExceptions.push_back(cosmeticRule(rule));
                fileUnderSites(rule, id, exceptionsBySite);
            } else if (rule.domains.empty()) {
                if (generic.insert(rule.selector).second) {
                    genericBySelector.emplace_back(hashText(rule.selector),
                                                   std::uint32_t(m_tables.genericSelectors.size()));
                    m_tables.genericSelectors.push_back(intern(rule.selector));
                }
            } else {
                const auto id = std::uint32_t(m_tables.cosmetic.size());
                m_tables.cosmetic.push_back(cosmeticRule(rule));
                if (namesSites(rule)) {
                    fileUnderSites(rule, id, hidingBySite);
                } else {
                    m_tables.cosmeticExcluding.push_back(id);
                }
            }
        }
        m_tables.cosmeticByDomain = buildIndex(std::move(hidingBySite));
        m_tables.cosmeticExceptionsByDomain = buildIndex(std::move(exceptionsBySite));
        m_tables.genericBySelector = buildIndex(std::move(genericBySelector));
    }

    CosmeticRule cosmeticRule(const filter_syntax::CosmeticRule& parsed)
    {
        CosmeticRule rule;
        rule.selector = intern(parsed.selector);
        std::tie(rule.domainsBegin, rule.domainsCount) = addDomains(parsed.domains);
        return rule;
    }

    static void fileUnderSites(const filter_syntax::CosmeticRule& rule, std::uint32_t id, KeyedIds& index)
    {
        for (const DomainCondition& domain : rule.domains) {
            if (!domain.negated) {
                index.emplace_back(hashText(domain.name), id);
            }
        }
    }

    Tables m_tables;
    FilterListStats m_stats;
    std::vector<filter_syntax::NetworkRule> m_network;
    std::vector<filter_syntax::CosmeticRule> m_cosmetic;
    std::unordered_set<std::string> m_badfilters;
    std::unordered_map<std::string, StringRef> m_interned;
};

} // namespace

CompiledFilters FilterEngine::compile(std::span<const std::string_view> listTexts)
{
    Compiler compiler;
    for (const std::string_view list : listTexts) {
        compiler.add(list);
    }
    return compiler.finish();
}

} // namespace brindle
