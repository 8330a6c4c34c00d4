#pragma once

#include <QUrl>

namespace brindle {

// The one base address that serves the update manifest, the locale index and the wallpaper
// manifest (--service-base, BRINDLE_SERVICE_BASE, else the built-in address).
class ServiceEndpoint {
public:
    static QUrl base();
    static void setBase(const QUrl& url);
    // An absolute http or https address with a host.
    static bool isUsableBase(const QUrl& url);
};

} // namespace brindle
