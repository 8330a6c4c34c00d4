#include "download_names.h"

#include "download_part_file.h"

#include "core/safe_names.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace brindle::download_names {
namespace {

constexpr qsizetype kMaxKeptExtension = 16;
// The longest file name (one path segment) the platform's file systems take, in encodedLength().
constexpr qsizetype kMaxFileNameLength = 255;

QString fallback() { return QStringLiteral("download"); }

// base and extension: the extension runs from the last dot, unless that dot begins the name.
std::pair<QString, QString> splitExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? std::pair{name.left(dot), name.mid(dot)} : std::pair{name, QString()};
}

// Windows drops trailing dots and white space from a name, and leading ones hide or confuse a
// file. Any Unicode white space: a name of no-break spaces looks as empty as one of spaces.
bool isTrimmed(QChar c) { return c.isSpace() || c == QLatin1Char('.'); }

QString trimmedEdges(QString name)
{
    while (!name.isEmpty() && isTrimmed(name.back())) {
        name.chop(1);
    }
    name.remove(0, std::find_if_not(name.cbegin(), name.cend(), isTrimmed) - name.cbegin());
    return name;
}

// What a name costs against the file system's limit on one path segment.
qsizetype encodedLength(QStringView name)
{
#ifdef Q_OS_WIN
    return name.size(); // NTFS counts UTF-16 units
#else
    return QStringView(name).toUtf8().size(); // ext4, btrfs, APFS count UTF-8 bytes
#endif
}

// `head` shortened so that head + tail fits the file system with a part file's suffix; it loses
// whole characters (a letter and its accents stay together) from its end.
QString cutToFit(const QString& head, const QString& tail)
{
    const qsizetype room = kMaxFileNameLength - encodedLength(part_files::longestSuffix()) - encodedLength(tail);
    if (encodedLength(head) <= room) {
        return head + tail;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, head);
    qsizetype cut = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0 && encodedLength(QStringView(head).left(next)) <= room;
         next = graphemes.toNextBoundary()) {
        cut = next;
    }
    return trimmedEdges(head.left(cut)) + tail;
}

// A short extension survives the cut; a long one is cut as part of the name.
QString fitted(const QString& base, const QString& extension)
{
    return extension.size() <= kMaxKeptExtension ? cutToFit(base, extension) : cutToFit(base + extension, QString());
}

} // namespace

QString fromUrl(const QUrl& url)
{
    if (!url.isValid()) {
        return fallback();
    }
    const QString path = url.path();
    const QString last = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return last.isEmpty() ? fallback() : last;
}

QString safe(const QString& name)
{
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            continue;
        }
        static const QString refused = QStringLiteral("\\/:*?\"<>|");
        cleaned.append(refused.contains(c) ? QLatin1Char('_') : c);
    }
    cleaned = trimmedEdges(cleaned);
    if (cleaned.isEmpty()) {
        return fallback();
    }
    if (isWindowsReservedName(cleaned)) {
        cleaned.prepend(QLatin1Char('_'));
    }
    const auto [base, extension] = splitExtension(cleaned);
    return fitted(base, extension);
}

QString unique(const QString& folder, const QString& name, const std::function<bool(const QString&)>& taken)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(name);
    const auto [base, extension] = splitExtension(name);
    for (int n = 1; taken(candidate); ++n) {
        // The number may not push the name past the limit: the base gives way to it.
        candidate = dir.filePath(cutToFit(base, QStringLiteral(" (%1)%2").arg(n).arg(extension)));
    }
    return candidate;
}

} // namespace brindle::download_names
