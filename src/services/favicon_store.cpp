#include "favicon_store.h"

#include "core/errors.h"
#include "core/paths.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace brindle {
namespace {

// A file name that stands for the site alone, so any page of it finds the icon; none for an
// address without a host.
QString fileNameFor(const QString& pageAddress)
{
    const QUrl url(pageAddress);
    if (!url.isValid() || url.host().isEmpty()) {
        return {};
    }
    const QString site = url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') +
                         QString::number(url.port());
    const QByteArray digest = QCryptographicHash::hash(site.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QString::fromLatin1(digest) + QStringLiteral(".png");
}

} // namespace

QString FaviconStore::folder()
{
    const QString path = QDir(Paths::appSupportDir()).filePath(QStringLiteral("favicons"));
    if (!QDir().mkpath(path)) {
        throw FileError(QStringLiteral("Cannot create ") + path);
    }
    return path;
}

QString FaviconStore::iconFor(const QString& pageAddress)
{
    const QString name = fileNameFor(pageAddress);
    if (name.isEmpty()) {
        return {};
    }
    // Looked up without creating the folder: a profile that cannot hold one still opens tabs.
    const QString path = QDir(Paths::appSupportDir()).filePath(QStringLiteral("favicons/") + name);
    return QFile::exists(path) ? QUrl::fromLocalFile(path).toString() : QString();
}

QString FaviconStore::save(const QString& pageAddress, const QImage& icon)
{
    const QString name = fileNameFor(pageAddress);
    if (name.isEmpty() || icon.isNull()) {
        return {};
    }
    const QImage small = icon.width() > kMaxSide || icon.height() > kMaxSide
                             ? icon.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : icon;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    const QString path = QDir(folder()).filePath(name);
    // Written aside and renamed, so a view never reads half a picture.
    QSaveFile file(path);
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        throw FileError(file.errorString());
    }
    return QUrl::fromLocalFile(path).toString();
}

} // namespace brindle
