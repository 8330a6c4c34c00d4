#include "installation_swap.h"

#include <QDir>
#include <QFileInfo>

namespace brindle::updater {
namespace {

void removeFolder(const QString& path)
{
    if (QFileInfo::exists(path) && !QDir(path).removeRecursively()) {
        throw SwapError("cannot remove " + path.toStdString());
    }
}

// A rename within one parent folder is atomic: the path names either the whole old folder or
// the whole new one.
bool moveFolder(const QString& from, const QString& to)
{
    return QDir().rename(from, to);
}

} // namespace

InstallationSwap::InstallationSwap(const QString& target)
    : m_target(target), m_previous(target + QStringLiteral(".previous")), m_failed(target + QStringLiteral(".failed"))
{
}

void InstallationSwap::swapIn(const QString& replacement) const
{
    removeFolder(m_previous);
    if (!moveFolder(m_target, m_previous)) {
        throw SwapError("cannot move the installation aside to " + m_previous.toStdString());
    }
    if (!moveFolder(replacement, m_target)) {
        const bool restored = moveFolder(m_previous, m_target);
        throw SwapError("cannot move the new version into " + m_target.toStdString()
                        + (restored ? "; the installation is unchanged" : "; the installation is left at " + m_previous.toStdString()));
    }
}

void InstallationSwap::rollBack() const
{
    removeFolder(m_failed);
    if (!moveFolder(m_target, m_failed) || !moveFolder(m_previous, m_target)) {
        throw SwapError("cannot restore the previous version from " + m_previous.toStdString());
    }
    removeFolder(m_failed);
}

bool InstallationSwap::dropPrevious() const
{
    return QDir(m_previous).removeRecursively();
}

} // namespace brindle::updater
