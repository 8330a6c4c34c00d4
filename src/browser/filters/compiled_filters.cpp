#include "browser/filters/compiled_filters.h"

#include "browser/filters/cosmetic_sheet.h"
#include "browser/filters/filter_tables.h"
#include "browser/filters/network_match.h"

#include <algorithm>

namespace brindle {

using filter_tables::Tables;

CompiledFilters::CompiledFilters() : CompiledFilters(Tables{}, FilterListStats{}) {}

CompiledFilters::CompiledFilters(Tables tables, FilterListStats stats)
    : m_tables(std::make_unique<Tables>(std::move(tables))), m_stats(stats)
{
    prepare();
}

CompiledFilters::CompiledFilters(CompiledFilters&&) noexcept = default;
CompiledFilters& CompiledFilters::operator=(CompiledFilters&&) noexcept = default;
CompiledFilters::~CompiledFilters() = default;

void CompiledFilters::prepare()
{
    m_regexes.clear();
    m_regexes.resize(m_tables->regexSources.size());
    for (const filter_tables::NetworkRule& rule : m_tables->network) {
        if (rule.flags & filter_tables::kRegex) {
            const auto options = (rule.flags & filter_tables::kMatchCase) ? QRegularExpression::NoPatternOption
                                                                          : QRegularExpression::CaseInsensitiveOption;
            m_regexes[rule.regex] =
                QRegularExpression(QString::fromUtf8(m_tables->text(m_tables->regexSources[rule.regex]).data(),
                                                     qsizetype(m_tables->regexSources[rule.regex].length)),
                                   options);
        }
    }
    // Compiling each pattern now, on the thread that builds the filters, leaves matching (on
    // the request interceptor's threads) only reading it.
    m_regexesValid = std::all_of(m_regexes.begin(), m_regexes.end(),
                                 [](const QRegularExpression& regex) { return regex.isValid(); });
    m_genericSheet = filter_tables::genericStyleSheet(*m_tables, {});
}

FilterVerdict CompiledFilters::match(const FilterRequest& request) const
{
    return filter_tables::matchRequest(*m_tables, m_regexes, request);
}

QString CompiledFilters::cosmeticStyleSheet(std::string_view pageUrl) const
{
    return filter_tables::pageStyleSheet(*m_tables, m_regexes, m_genericSheet, pageUrl);
}

bool CompiledFilters::isEmpty() const
{
    return m_tables->network.empty() && m_tables->cosmetic.empty() && m_tables->genericSelectors.empty();
}

std::size_t CompiledFilters::memoryUsage() const
{
    const Tables& t = *m_tables;
    const auto bytes = [](const auto& vector) { return vector.capacity() * sizeof(vector[0]); };
    const auto index = [&](const filter_tables::RuleIndex& i) { return bytes(i.table) + bytes(i.ids); };
    const auto set = [&](const filter_tables::RuleSet& s) {
        return index(s.byToken) + index(s.byHost) + index(s.byDomain) + bytes(s.unindexed);
    };
    return t.strings.capacity() + bytes(t.domains) + bytes(t.network) + set(t.important) + set(t.blocking) +
           set(t.exceptions) + bytes(t.regexSources) + bytes(t.cosmetic) + index(t.cosmeticByDomain) +
           bytes(t.cosmeticExcluding) + bytes(t.cosmeticExceptions) + index(t.cosmeticExceptionsByDomain) +
           bytes(t.genericSelectors) + index(t.genericBySelector) + std::size_t(m_genericSheet.capacity()) * 2;
}

} // namespace brindle
