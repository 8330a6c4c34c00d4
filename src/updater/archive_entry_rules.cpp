#include "archive_entry_rules.h"

#include "archive_unpack.h"

#include <QStringList>

#include <archive_entry.h>

#include <optional>

namespace brindle::updater {
namespace {

[[noreturn]] void refuse(const QString& message) { throw ArchiveError(message.toStdString()); }

QString entryText(const wchar_t* text) { return text == nullptr ? QString() : QString::fromWCharArray(text); }

// The parts of a path inside the archive, or nothing when it is not relative. Backslashes count
// as separators and colons are refused everywhere: on Windows they make "..\\x", "C:x" and
// alternate data streams, and a release has no need for them elsewhere.
std::optional<QStringList> relativeParts(const QString& path)
{
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalised.isEmpty() || normalised.startsWith(QLatin1Char('/')) || normalised.contains(QLatin1Char(':'))) {
        return std::nullopt;
    }
    QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

// The path's parts joined again, or nothing when it is not relative or climbs with "..".
std::optional<QString> insideName(const QString& path)
{
    const std::optional<QStringList> parts = relativeParts(path);
    if (!parts || parts->contains(QStringLiteral(".."))) {
        return std::nullopt;
    }
    return parts->join(QLatin1Char('/'));
}

// Whether a symbolic link's target, read from the folder `base` the link lies in, stays inside.
bool linkStaysInside(QStringList base, const QString& target)
{
    const std::optional<QStringList> parts = relativeParts(target);
    if (!parts) {
        return false;
    }
    for (const QString& part : *parts) {
        if (part != QStringLiteral("..")) {
            base.append(part);
        } else if (base.isEmpty()) {
            return false;
        } else {
            base.removeLast();
        }
    }
    return true;
}

} // namespace

void EntryRules::check(archive_entry* entry)
{
    const QString name = entryText(archive_entry_pathname_w(entry));
    const std::optional<QString> normalised = insideName(name);
    if (!normalised) {
        refuse(QStringLiteral("entry outside the archive's folder: ") + name);
    }
    // A name used again replaces what was there: only a file keeps it a hard link target.
    m_files.remove(*normalised);

    const QString hardlink = entryText(archive_entry_hardlink_w(entry));
    if (!hardlink.isEmpty()) {
        const std::optional<QString> target = insideName(hardlink);
        if (!target || !m_files.contains(*target)) {
            refuse(QStringLiteral("hard link to a file outside the archive's files: ") + name + QStringLiteral(" -> ") +
                   hardlink);
        }
        m_files.insert(*normalised);
        return;
    }
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
        m_files.insert(*normalised);
        return;
    case AE_IFDIR:
        return;
    case AE_IFLNK: {
        QStringList folder = *relativeParts(name);
        if (!folder.isEmpty()) {
            folder.removeLast();
        }
        if (!linkStaysInside(folder, entryText(archive_entry_symlink_w(entry)))) {
            refuse(QStringLiteral("symbolic link outside the archive's folder: ") + name);
        }
        return;
    }
    default:
        refuse(QStringLiteral("entry that is neither file, folder nor link: ") + name);
    }
}

} // namespace brindle::updater
