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
    // https, or http to 127.0.0.0/8, ::1 or localhost: what the service may be reached over, since
    // its documents name the digests and addresses of what the browser installs.
    static bool isSecure(const QUrl& url);
    // Whether a service request may follow a redirect from `from` to `to`: the new address must
    // be secure, and plain http stays allowed only from one loopback address to another.
    static bool isAllowedRedirect(const QUrl& from, const QUrl& to);
    // Where to fetch something the endpoint lists: `urlOrPath` itself when it begins with
    // "http", else the endpoint's scheme, host and port followed by the path.
    static QUrl address(const QUrl& endpoint, const QString& urlOrPath);
};

} // namespace brindle
