#include "download_part_file.h"

#include "core/errors.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace brindle {
namespace {

QString engineSuffix() { return QStringLiteral(".download"); }

// A saved file must survive a power cut once the program says it is saved.
bool syncToDisk(const QFile& file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

namespace part_files {

QString suffix() { return QStringLiteral(".part"); }

QString partPathOf(const QString& target) { return target + suffix(); }

QString longestSuffix() { return suffix() + engineSuffix(); }

void removeParts(const QString& target)
{
    QFile::remove(partPathOf(target));
    QFile::remove(partPathOf(target) + engineSuffix());
}

void moveIntoPlace(const QString& partPath, const QString& target)
{
    QFile::remove(target);
    QFile part(partPath);
    if (!part.rename(target)) {
        throw FileError(part.errorString());
    }
}

void removeStale(const QString& folder)
{
    const QDir dir(folder);
    const QStringList patterns{QLatin1Char('*') + suffix(), QLatin1Char('*') + longestSuffix()};
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden)) {
        QFile::remove(dir.filePath(name));
    }
}

} // namespace part_files

PartFile::PartFile(const QString& target) : m_target(target), m_file(part_files::partPathOf(target))
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        throw FileError(m_file.errorString());
    }
}

PartFile::~PartFile()
{
    if (!m_committed) {
        m_file.close();
        m_file.remove();
    }
}

void PartFile::commit()
{
    if (!syncToDisk(m_file)) {
        throw FileError(QStringLiteral("Could not write %1").arg(m_file.fileName()));
    }
    m_file.close();
    part_files::moveIntoPlace(m_file.fileName(), m_target);
    m_committed = true;
}

} // namespace brindle
