#pragma once

#include "l10n_bundle.h"

#include <optional>

namespace brindle {

// The installed bundle for `code`, if the locales table names a file that still exists.
// A file that no longer passes validation throws.
std::optional<L10nBundle> loadSavedLocale(const QString& code);

// The bundle to start with: the "locale" setting (default "en"), installed file first, then the
// built-in asset, then built-in English. Needs an open database.
L10nBundle bootstrapL10n();

} // namespace brindle
