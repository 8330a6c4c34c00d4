#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace brindle::download_names {

// The last segment of the address's path; "download" when there is none.
QString fromUrl(const QUrl& url);

// A name that is safe as a file name on every platform: characters that separate paths or that
// Windows refuses become "_", control characters go, leading and trailing white space (any
// Unicode white space) and dots go, and a Windows device name (isWindowsReservedName: CON, NUL,
// COM1, LPT¹, CONIN$, ... with or without an extension) gets a leading "_". What is left empty
// becomes "download". A name is cut, keeping a short extension and never splitting a character,
// so that it and its part file (see part_files) fit the platform's limit on a file name (255
// bytes of UTF-8; 255 UTF-16 units on Windows).
QString safe(const QString& name);

// The first of folder/name, folder/base (1).ext, folder/base (2).ext, ... for which `taken`
// answers false; the base is shortened where the number would not fit beside it.
QString unique(const QString& folder, const QString& name, const std::function<bool(const QString&)>& taken);

} // namespace brindle::download_names
