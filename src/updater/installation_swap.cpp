#include "installation_swap.h"

#include "folder_removal.h"

#include <QDir>
#include <QFileInfo>

namespace brindle::updater {
namespace {

// A rename within one parent folder is atomic: the path names either the whole old folder or
// the whole new one.
bool moveFolder(const QString& from, const QString& to) { return QDir().rename(from, to); }

bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

InstallationSwap::InstallationSwap(const QString& target)
    : m_target(target), m_previous(target + QStringLiteral(".previous")), m_failed(target + QStringLiteral(".failed"))
{
}

void InstallationSwap::swapIn(const QString& replacement) const
{
    // Should the old .previous stay, the rename below fails and nothing has changed yet.
    removeTree(m_previous);
    if (!moveFolder(m_target, m_previous)) {
        throw SwapError("cannot move the installation aside to " + m_previous.toStdString());
    }
    if (!moveFolder(replacement, m_target)) {
        const bool restored = moveFolder(m_previous, m_target);
        throw SwapError("cannot move the new version into " + m_target.toStdString() +
                        (restored ? "; the installation is unchanged"
                                  : "; the installation is left at " + m_previous.toStdString()));
    }
}

void InstallationSwap::rollBack() const
{
    removeTree(m_failed);
    const QString failed = freeFailedName();
    if (!moveFolder(m_target, failed) || !moveFolder(m_previous, m_target)) {
        throw SwapError("cannot restore the previous version from " + m_previous.toStdString());
    }
    removeTree(failed);
}

QString InstallationSwap::oldVersion() const { return isTaken(m_previous) ? m_previous : m_target; }

QString InstallationSwap::freeFailedName() const
{
    QString name = m_failed;
    for (int number = 2; isTaken(name); ++number) {
        name = m_failed + QLatin1Char('-') + QString::number(number);
    }
    return name;
}

} // namespace brindle::updater
