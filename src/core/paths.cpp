#include "paths.h"

#include <QDir>
#include <QStandardPaths>

namespace brindle {
namespace {

QString& profileDir()
{
    static QString dir;
    return dir;
}

QString underProfileOr(const char* subFolder, QStandardPaths::StandardLocation location)
{
    if (!profileDir().isEmpty()) {
        return subFolder[0] == '\0' ? profileDir() : QDir(profileDir()).filePath(QString::fromLatin1(subFolder));
    }
    return QStandardPaths::writableLocation(location);
}

} // namespace

void Paths::setProfile(const QString& directory)
{
    profileDir() = directory.isEmpty() ? QString() : QDir(directory).absolutePath();
}

QString Paths::profile() { return profileDir(); }

QString Paths::appSupportDir() { return underProfileOr("", QStandardPaths::AppDataLocation); }
QString Paths::documentsDir() { return underProfileOr("Documents", QStandardPaths::DocumentsLocation); }
QString Paths::downloadsDir() { return underProfileOr("Downloads", QStandardPaths::DownloadLocation); }
QString Paths::picturesDir() { return underProfileOr("Pictures", QStandardPaths::PicturesLocation); }
QString Paths::cacheDir() { return underProfileOr("cache", QStandardPaths::CacheLocation); }

QString Paths::databaseFile() { return QDir(appSupportDir()).filePath(QStringLiteral("brindlebrowser.db")); }

} // namespace brindle
