#pragma once

#include <QByteArray>
#include <optional>

namespace brindle {

// Qt WebEngine 6.4 lets pages learn the browser's brightness (prefers-color-scheme) only from a
// Chromium switch read once, as the engine starts: the pages of a run keep the scheme of its
// start, and a theme chosen later reaches them from the next start.

// The Chromium flags `flags` with the pages' preferred scheme set to dark when `dark`; unchanged
// otherwise (light is the engine's own default).
QByteArray chromiumFlagsForPages(const QByteArray& flags, bool dark);

// Sets the scheme for the engine about to start (through QTWEBENGINE_CHROMIUM_FLAGS, which the
// engine reads with its first profile) and remembers it; later calls change nothing.
void choosePageColorScheme(bool dark);
// Whether the engine's pages were started dark; none before choosePageColorScheme.
std::optional<bool> pagesStartedDark();

} // namespace brindle
