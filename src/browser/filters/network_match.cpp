#include "browser/filters/network_match.h"

#include "browser/filters/address_view.h"
#include "browser/filters/filter_rule_parser.h"

namespace brindle::filter_tables {
namespace {

// One request (or page) as the rules see it. The views are thread-local so their buffers are
// reused; the page's is taken apart only when a rule asks about the page.
class MatchContext {
public:
    MatchContext(AddressView& request, AddressView& page, std::string_view pageUrl, std::uint32_t typeMask)
        : m_request(request), m_page(page), m_pageUrl(pageUrl), m_typeMask(typeMask)
    {
    }

    AddressView& request() { return m_request; }
    std::uint32_t typeMask() const { return m_typeMask; }

    // The page's host and suffixes: the request's own when it has no page (a top-level load).
    std::string_view pageHost() { return pageView().host(); }
    const std::vector<HostSuffix>& pageSuffixes() { return pageView().hostSuffixes(); }

    bool thirdParty()
    {
        if (!m_partyKnown) {
            m_thirdParty = !m_pageUrl.empty() && m_request.registrableDomain() != pageView().registrableDomain();
            m_partyKnown = true;
        }
        return m_thirdParty;
    }

private:
    AddressView& pageView()
    {
        if (m_pageUrl.empty()) {
            return m_request;
        }
        if (!m_pageReady) {
            m_page.reset(m_pageUrl);
            m_pageReady = true;
        }
        return m_page;
    }

    AddressView& m_request;
    AddressView& m_page;
    std::string_view m_pageUrl;
    std::uint32_t m_typeMask;
    bool m_pageReady = false;
    bool m_partyKnown = false;
    bool m_thirdParty = false;
};

class SetMatcher {
public:
    SetMatcher(const Tables& tables, const std::vector<QRegularExpression>& regexes, MatchContext& context)
        : m_tables(tables), m_regexes(regexes), m_context(context)
    {
    }

    bool anyMatches(const RuleSet& set)
    {
        AddressView& request = m_context.request();
        for (const HostSuffix& suffix : request.hostSuffixes()) {
            if (anyApplies(set.byHost.find(suffix.hash))) {
                return true;
            }
        }
        for (const std::uint64_t token : request.tokens()) {
            if (anyApplies(set.byToken.find(token))) {
                return true;
            }
        }
        if (set.byDomain.ids.size() > 0) {
            for (const HostSuffix& suffix : m_context.pageSuffixes()) {
                if (anyApplies(set.byDomain.find(suffix.hash))) {
                    return true;
                }
            }
        }
        return anyApplies(set.unindexed);
    }

private:
    bool anyApplies(std::span<const std::uint32_t> ids)
    {
        for (const std::uint32_t id : ids) {
            if (applies(m_tables.network[id])) {
                return true;
            }
        }
        return false;
    }

    // Cheapest conditions first: the type, then the party, then the address, then the sites.
    bool applies(const NetworkRule& rule)
    {
        if ((rule.typeMask & m_context.typeMask()) == 0) {
            return false;
        }
        if ((rule.flags & (kFirstParty | kThirdParty)) && m_context.thirdParty() != ((rule.flags & kThirdParty) != 0)) {
            return false;
        }
        if (!addressMatches(rule)) {
            return false;
        }
        return rule.domainsCount == 0 || sitesAdmit(m_tables, rule.domainsBegin, rule.domainsCount,
                                                    m_context.pageHost(), m_context.pageSuffixes());
    }

    bool addressMatches(const NetworkRule& rule)
    {
        AddressView& request = m_context.request();
        const std::string_view pattern = m_tables.text(rule.pattern);
        if (rule.flags & kHostOnly) {
            const std::string_view host = request.host();
            return host.ends_with(pattern) &&
                   (host.size() == pattern.size() || host[host.size() - pattern.size() - 1] == '.');
        }
        if (rule.flags & kRegex) {
            return m_regexes[rule.regex].match(request.text16()).hasMatch();
        }
        const filter_syntax::PatternAnchors anchors{(rule.flags & kAnchorStart) != 0, (rule.flags & kAnchorEnd) != 0,
                                                    (rule.flags & kHostAnchor) != 0};
        const std::string_view address = (rule.flags & kMatchCase) ? request.original() : request.lowered();
        return filter_syntax::patternMatches(address, request.hostSpan(), pattern, anchors);
    }

    const Tables& m_tables;
    const std::vector<QRegularExpression>& m_regexes;
    MatchContext& m_context;
};

thread_local AddressView t_request;
thread_local AddressView t_page;

} // namespace

FilterVerdict matchRequest(const Tables& tables, const std::vector<QRegularExpression>& regexes,
                           const FilterRequest& request)
{
    t_request.reset(request.url);
    MatchContext context(t_request, t_page, request.pageUrl, filter_syntax::typeBit(request.type));
    SetMatcher matcher(tables, regexes, context);
    if (matcher.anyMatches(tables.important)) {
        return {FilterDecision::Block, true};
    }
    if (!matcher.anyMatches(tables.blocking)) {
        return {};
    }
    const std::string_view page = request.pageUrl.empty() ? request.url : request.pageUrl;
    if (matcher.anyMatches(tables.exceptions) ||
        (request.type != FilterResourceType::Document &&
         pageExempt(tables, regexes, page, filter_syntax::typeBit(FilterResourceType::Document)))) {
        return {FilterDecision::Allow, false};
    }
    return {FilterDecision::Block, false};
}

bool pageExempt(const Tables& tables, const std::vector<QRegularExpression>& regexes, std::string_view pageUrl,
                std::uint32_t typeMask)
{
    // A view of its own: the request's may still be in use by the caller.
    thread_local AddressView pageAsRequest;
    pageAsRequest.reset(pageUrl);
    MatchContext context(pageAsRequest, t_page, {}, typeMask);
    return SetMatcher(tables, regexes, context).anyMatches(tables.exceptions);
}

} // namespace brindle::filter_tables
