#pragma once

#include "browser/filters/filter_tables.h"

#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brindle::filter_tables {

// The generic selectors as style rules, without those whose indexes `lifted` holds (sorted).
QString genericStyleSheet(const Tables& tables, const std::vector<std::uint32_t>& lifted);

// The style sheet of the page at `pageUrl` (see CompiledFilters::cosmeticStyleSheet);
// `genericSheet` is genericStyleSheet(tables, {}), built once.
QString pageStyleSheet(const Tables& tables, const std::vector<QRegularExpression>& regexes,
                       const QString& genericSheet, std::string_view pageUrl);

} // namespace brindle::filter_tables
