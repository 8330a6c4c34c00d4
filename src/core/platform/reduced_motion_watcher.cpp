#include "reduced_motion_watcher.h"

#include "reduced_motion.h"

#include <QDir>
#include <QFileInfo>

namespace brindle {

ReducedMotionWatcher::ReducedMotionWatcher(QObject* parent)
    : QObject(parent), m_reduceMotion(systemPrefersReducedMotion())
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ReducedMotionWatcher::recheck);
    // Settings tools replace the file rather than write into it, which ends a watch on the file
    // itself; the folder's change brings the new file under watch again.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &ReducedMotionWatcher::recheck);
    watchSettingsFile();
}

void ReducedMotionWatcher::watchSettingsFile()
{
    const QString file = reducedMotionSettingsFile();
    if (file.isEmpty()) {
        return;
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (QFileInfo::exists(folder) && !m_watcher.directories().contains(folder)) {
        m_watcher.addPath(folder);
    }
    if (QFileInfo::exists(file) && !m_watcher.files().contains(file)) {
        m_watcher.addPath(file);
    }
}

void ReducedMotionWatcher::recheck()
{
    watchSettingsFile();
    const bool reduce = systemPrefersReducedMotion();
    if (reduce != m_reduceMotion) {
        m_reduceMotion = reduce;
        emit reduceMotionChanged(reduce);
    }
}

} // namespace brindle
