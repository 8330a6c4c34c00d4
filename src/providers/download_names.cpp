#include "download_names.h"

#include "core/errors.h"
#include "core/safe_names.h"

#include <QDir>
#include <QRegularExpression>

namespace brindle::download_names {
namespace {

constexpr qsizetype kMaxNameLength = 200;
constexpr qsizetype kMaxKeptExtension = 16;

QString fallback() { return QStringLiteral("download"); }

// base and extension: the extension runs from the last dot, unless that dot begins the name.
std::pair<QString, QString> splitExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? std::pair{name.left(dot), name.mid(dot)} : std::pair{name, QString()};
}

QString cutToLength(const QString& name)
{
    if (name.size() <= kMaxNameLength) {
        return name;
    }
    const auto [base, extension] = splitExtension(name);
    const QString kept = extension.size() <= kMaxKeptExtension ? extension : QString();
    return base.left(kMaxNameLength - kept.size()) + kept;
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
    // Windows drops trailing dots and spaces, and leading ones hide or confuse a file.
    static const QRegularExpression edges(QStringLiteral("^[\\s.]+|[\\s.]+$"));
    cleaned.remove(edges);
    if (cleaned.isEmpty()) {
        return fallback();
    }
    if (isWindowsReservedName(cleaned)) {
        cleaned.prepend(QLatin1Char('_'));
    }
    return cutToLength(cleaned);
}

std::optional<QString> fromContentDisposition(const QByteArray& header)
{
    if (header.isEmpty()) {
        return std::nullopt;
    }
    static const QRegularExpression filename(QStringLiteral("filename\\*?=(?:UTF-8''|\")?([^\";]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = filename.match(QString::fromLatin1(header));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QByteArray encoded = match.captured(1).toLatin1();
    // A "%" not followed by two hexadecimal digits is a malformed escape.
    static const QRegularExpression badEscape(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    if (badEscape.match(QString::fromLatin1(encoded)).hasMatch()) {
        throw FormatError(QStringLiteral("Malformed file name in the server's answer"));
    }
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

QString unique(const QString& folder, const QString& name, const std::function<bool(const QString&)>& taken)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(name);
    const auto [base, extension] = splitExtension(name);
    for (int n = 1; taken(candidate); ++n) {
        candidate = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension));
    }
    return candidate;
}

} // namespace brindle::download_names
