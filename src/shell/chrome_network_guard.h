#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QStringList>
#include <QUrl>

class QQmlEngine;

namespace brindle {

// Pages reach the network only through the web engine, past the ad blocker and in the page's
// profile. The chrome's own QML engine never does: a picture named by outside text (rich text,
// an image source built from a page's data) would otherwise be fetched by the browser process
// itself. It may load the program's resources and the local files the program wrote under
// `localRoots` (tab pictures, wallpapers), nothing else.
bool chromeMayLoad(const QUrl& url, const QStringList& localRoots);

// Every engine that shows the chrome gets this before it loads anything.
void installChromeNetworkGuard(QQmlEngine* engine);

} // namespace brindle
