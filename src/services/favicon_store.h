#pragma once

#include <QImage>
#include <QString>

namespace brindle {

// The pages' icons, one small PNG per site (scheme, host and port) in the "favicons" folder of
// the browser's data folder (the profile). The engine's own icon provider serves an icon only while a view of that page
// is alive, so what the tabs, suggestions and history show after a restart comes from these files. File errors throw
// FileError.
class FaviconStore {
public:
    // Icons are kept at most this many pixels wide and high.
    static constexpr int kMaxSide = 32;

    static QString folder();
    // The file address (file:///...) of the stored icon of `pageAddress`'s site; empty when none is
    // stored or the address has no site (about:home, data:).
    static QString iconFor(const QString& pageAddress);
    // Stores `icon` for `pageAddress`'s site, scaled down to kMaxSide, and returns its file
    // address; a null icon or an address without a site stores nothing and returns "".
    static QString save(const QString& pageAddress, const QImage& icon);
};

} // namespace brindle
