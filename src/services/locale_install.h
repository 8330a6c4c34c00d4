#pragma once

#include "core/l10n_bundle.h"

#include <QString>

namespace brindle::LocaleInstall {

// The folder installed locale files live in: "l10n" in the application-support folder, created
// when missing.
QString folder();

// Validates the locale file at `path`, copies it byte for byte into folder() as
// "<code>.brl10n" (replacing an earlier one of that code) and records it in the locales table,
// so that it survives restarts; gives the bundle, which the caller makes active. A file that
// fails validation, or whose code is not made of letters, digits, "-" and "_", throws
// FormatError and nothing is written.
L10nBundle installFromFile(const QString& path);

// The same for a file's bytes fetched from elsewhere; `source` (the address) only appears in
// messages.
L10nBundle installFromBytes(const QByteArray& bytes, const QString& source);

} // namespace brindle::LocaleInstall
