#pragma once

#include <QString>
#include <QUrl>

namespace brindle {

// The path QImageReader opens for a picture's address: a local file or a resource (qrc:/…
// becomes :/…). Empty for any other address, which is not read from here.
QString readablePicturePath(const QUrl& picture);

} // namespace brindle
