#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace brindle::download_names {

// The last segment of the address's path; "download" when there is none.
QString fromUrl(const QUrl& url);

// A name that is safe as a file name on every platform: characters that separate paths or that
// Windows refuses become "_", control characters go, leading and trailing spaces and dots go,
// and a Windows device name (isWindowsReservedName: CON, NUL, COM1, LPT¹, CONIN$, ... with or
// without an extension) gets a leading "_". What is left empty becomes "download". Names longer
// than 200 characters are cut, keeping a short extension.
QString safe(const QString& name);

// The file name a Content-Disposition header gives (filename*=UTF-8''..., quoted or bare
// filename=...), percent-decoded; none when the header names none. Throws FormatError for a
// malformed percent escape.
std::optional<QString> fromContentDisposition(const QByteArray& header);

// The first of folder/name, folder/base (1).ext, folder/base (2).ext, ... for which `taken`
// answers false.
QString unique(const QString& folder, const QString& name, const std::function<bool(const QString&)>& taken);

} // namespace brindle::download_names
