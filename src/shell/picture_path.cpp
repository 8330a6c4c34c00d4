#include "picture_path.h"

namespace brindle {

QString readablePicturePath(const QUrl& picture)
{
    if (picture.isLocalFile()) {
        return picture.toLocalFile();
    }
    if (picture.scheme() == QLatin1String("qrc")) {
        return QLatin1Char(':') + picture.path();
    }
    return {};
}

} // namespace brindle
