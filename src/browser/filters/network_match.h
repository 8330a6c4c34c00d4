#pragma once

#include "browser/filters/filter_request.h"
#include "browser/filters/filter_tables.h"

#include <QRegularExpression>
#include <string_view>
#include <vector>

namespace brindle::filter_tables {

// The network half of CompiledFilters::match.
FilterVerdict matchRequest(const Tables& tables, const std::vector<QRegularExpression>& regexes,
                           const FilterRequest& request);

// Whether an exception rule of one of the `typeMask` kinds (Document, the element-hiding
// page kinds) covers the page at `pageUrl`.
bool pageExempt(const Tables& tables, const std::vector<QRegularExpression>& regexes, std::string_view pageUrl,
                std::uint32_t typeMask);

} // namespace brindle::filter_tables
