#include "browser/filters/cosmetic_sheet.h"

#include "browser/filters/address_view.h"
#include "browser/filters/filter_rule_parser.h"
#include "browser/filters/filter_text.h"
#include "browser/filters/network_match.h"

#include <algorithm>
#include <string>

namespace brindle::filter_tables {
namespace {

// Selectors share a rule in groups: a selector the engine cannot parse drops its whole rule,
// so a group bounds the loss while keeping the sheet far smaller than one rule per selector.
constexpr std::size_t kSelectorsPerRule = 256;
constexpr std::string_view kHidden = "{display:none !important}\n";

class SheetWriter {
public:
    void add(std::string_view selector)
    {
        if (m_inRule > 0) {
            m_text += ',';
        }
        m_text += selector;
        if (++m_inRule == kSelectorsPerRule) {
            closeRule();
        }
    }

    QString finish()
    {
        closeRule();
        return QString::fromUtf8(m_text.data(), qsizetype(m_text.size()));
    }

private:
    void closeRule()
    {
        if (m_inRule > 0) {
            m_text += kHidden;
            m_inRule = 0;
        }
    }

    std::string m_text;
    std::size_t m_inRule = 0;
};

bool contains(const std::vector<std::string_view>& list, std::string_view value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

QString genericStyleSheet(const Tables& tables, const std::vector<std::uint32_t>& lifted)
{
    SheetWriter sheet;
    for (std::uint32_t i = 0; i < tables.genericSelectors.size(); ++i) {
        if (!std::binary_search(lifted.begin(), lifted.end(), i)) {
            sheet.add(tables.text(tables.genericSelectors[i]));
        }
    }
    return sheet.finish();
}

QString pageStyleSheet(const Tables& tables, const std::vector<QRegularExpression>& regexes,
                       const QString& genericSheet, std::string_view pageUrl)
{
    using filter_syntax::typeBit;
    if (pageExempt(tables, regexes, pageUrl, typeBit(FilterResourceType::Document) | filter_syntax::kElemHideBit)) {
        return {};
    }
    const bool withGeneric = !pageExempt(tables, regexes, pageUrl, filter_syntax::kGenericHideBit);

    thread_local AddressView page;
    page.reset(pageUrl);
    const std::string_view host = page.host();
    const auto admits = [&](const CosmeticRule& rule) {
        return sitesAdmit(tables, rule.domainsBegin, rule.domainsCount, host, page.hostSuffixes());
    };

    std::vector<std::string_view> lifted;
    for (const HostSuffix& suffix : page.hostSuffixes()) {
        for (const std::uint32_t id : tables.cosmeticExceptionsByDomain.find(suffix.hash)) {
            const CosmeticRule& rule = tables.cosmeticExceptions[id];
            if (admits(rule)) {
                lifted.push_back(tables.text(rule.selector));
            }
        }
    }

    std::vector<std::uint32_t> seen; // a rule naming two of the page's suffixes is met twice
    SheetWriter specific;
    const auto addRule = [&](std::uint32_t id) {
        const CosmeticRule& rule = tables.cosmetic[id];
        const std::string_view selector = tables.text(rule.selector);
        if (std::find(seen.begin(), seen.end(), id) == seen.end() && admits(rule) && !contains(lifted, selector)) {
            seen.push_back(id);
            specific.add(selector);
        }
    };
    for (const HostSuffix& suffix : page.hostSuffixes()) {
        for (const std::uint32_t id : tables.cosmeticByDomain.find(suffix.hash)) {
            addRule(id);
        }
    }
    QString sheet;
    if (withGeneric) {
        // Rules that only exclude sites are generic ones too.
        for (const std::uint32_t id : tables.cosmeticExcluding) {
            addRule(id);
        }
        std::vector<std::uint32_t> liftedGeneric;
        for (const std::string_view selector : lifted) {
            for (const std::uint32_t id : tables.genericBySelector.find(filter_text::hashText(selector))) {
                if (tables.text(tables.genericSelectors[id]) == selector) {
                    liftedGeneric.push_back(id);
                }
            }
        }
        std::sort(liftedGeneric.begin(), liftedGeneric.end());
        sheet = liftedGeneric.empty() ? genericSheet : genericStyleSheet(tables, liftedGeneric);
    }
    return sheet + specific.finish();
}

} // namespace brindle::filter_tables
