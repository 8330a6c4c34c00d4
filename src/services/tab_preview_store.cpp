#include "tab_preview_store.h"

#include "core/errors.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace brindle {

QString TabPreviewStore::folder()
{
    const QString path = QDir(Paths::documentsDir()).filePath(QStringLiteral("tab_previews"));
    if (!QDir().mkpath(path)) {
        throw FileError(QStringLiteral("Cannot create ") + path);
    }
    return path;
}

QString TabPreviewStore::fileFor(qint64 id)
{
    return QDir(folder()).filePath(QString::number(id) + QStringLiteral(".png"));
}

std::optional<QString> TabPreviewStore::pathFor(qint64 id)
{
    const QString path = fileFor(id);
    return QFile::exists(path) ? std::optional<QString>(path) : std::nullopt;
}

void TabPreviewStore::save(qint64 id, const QByteArray& png)
{
    if (png.isEmpty()) {
        return;
    }
    // Written aside and renamed, so a thumbnail never reads half a picture.
    QSaveFile file(fileFor(id));
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        throw FileError(file.errorString());
    }
}

void TabPreviewStore::remove(qint64 id)
{
    QFile file(fileFor(id));
    if (file.exists() && !file.remove()) {
        throw FileError(file.errorString());
    }
}

void TabPreviewStore::removeAll()
{
    const QDir dir(folder());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        if (!file.remove()) {
            throw FileError(file.errorString());
        }
    }
}

} // namespace brindle
