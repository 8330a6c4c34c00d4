#pragma once

#include "core/l10n_catalog.h"

#include <QList>

namespace brindle {

// The languages the languages page offers to download: those of the endpoint's index in its
// order, each code once (the first entry of it), and none that ships with the program, which its
// own tile already offers. Codes compare without regard to ASCII case, as the page shows them in
// capitals.
QList<RemoteLocaleInfo> downloadableLocales(const QList<RemoteLocaleInfo>& remote, const QList<BuiltInLocale>& builtIn);

} // namespace brindle
