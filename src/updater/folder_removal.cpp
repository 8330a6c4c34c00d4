#include "folder_removal.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace brindle::updater {
namespace {

constexpr QFileDevice::Permissions kOwnerAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Depth first from the top, since a folder without read and search access cannot be listed.
// Links are not followed: what they point to is not ours to change.
void makeFoldersWritable(const QString& folder)
{
    QFile::setPermissions(folder, QFileInfo(folder).permissions() | kOwnerAll);
    const QFileInfoList children =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& child : children) {
        if (!child.isSymLink()) {
            makeFoldersWritable(child.absoluteFilePath());
        }
    }
}

} // namespace

bool removeTree(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    if (info.isDir() && !info.isSymLink()) {
        makeFoldersWritable(path);
    }
    const bool removed = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed) {
        std::fprintf(stderr, "brindlebrowser_updater: could not remove %s\n", qPrintable(path));
    }
    return removed;
}

} // namespace brindle::updater
