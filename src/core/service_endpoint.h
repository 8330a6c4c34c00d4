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
    // Where to fetch something the endpoint lists: `urlOrPath` itself when it begins with
    // "http", else the endpoint's scheme, host and port followed by the path.
    static QUrl address(const QUrl& endpoint, const QString& urlOrPath);
};

} // namespace brindle
