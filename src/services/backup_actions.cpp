#include "backup_actions.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/local_db.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace brindle::BackupActions {

QString exportToDocuments()
{
    const QString text = LocalDb::exportJson();
    const QString folder = Paths::documentsDir();
    if (!QDir().mkpath(folder)) {
        throw FileError(QStringLiteral("Cannot create ") + folder);
    }
    const QString path =
        folder + QStringLiteral("/brindlebrowser-export-") + QString::number(Clock::nowMs()) + QStringLiteral(".json");
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw FileError(file.errorString());
    }
    return path;
}

void importFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileError(file.errorString());
    }
    LocalDb::importJson(QString::fromUtf8(file.readAll()));
}

} // namespace brindle::BackupActions
