#include "page_color_scheme.h"

#include <QtGlobal>
#include <optional>

namespace brindle {
namespace {

// Blink's PreferredColorScheme numbers dark as 0 and light as 1.
constexpr char kDarkPagesFlag[] = "--blink-settings=preferredColorScheme=0";

std::optional<bool>& chosenScheme()
{
    static std::optional<bool> dark;
    return dark;
}

} // namespace

QByteArray chromiumFlagsForPages(const QByteArray& flags, bool dark)
{
    if (!dark || flags.contains(kDarkPagesFlag)) {
        return flags;
    }
    const QByteArray trimmed = flags.trimmed();
    return trimmed.isEmpty() ? QByteArray(kDarkPagesFlag) : trimmed + ' ' + kDarkPagesFlag;
}

void choosePageColorScheme(bool dark)
{
    std::optional<bool>& chosen = chosenScheme();
    if (chosen) {
        return;
    }
    chosen = dark;
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray wanted = chromiumFlagsForPages(flags, dark);
    if (wanted != flags) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", wanted);
    }
}

std::optional<bool> pagesStartedDark() { return chosenScheme(); }

} // namespace brindle
