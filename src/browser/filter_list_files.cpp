#include "filter_list_files.h"

#include "core/errors.h"
#include "core/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <string_view>
#include <vector>

namespace brindle::FilterListFiles {
namespace {

constexpr qsizetype kDigestBytes = 32;
const char* const kWriteFailure = "Cannot write the filter list cache";

QDir folder()
{
    QDir dir(QDir(Paths::cacheDir()).filePath(QStringLiteral("filters")));
    dir.mkpath(QStringLiteral("lists"));
    return dir;
}

QString textPath(const QString& id)
{
    return folder().filePath(QStringLiteral("lists/") + id + QStringLiteral(".txt"));
}

QString compiledName(const QString& key) { return QStringLiteral("compiled-") + key + QStringLiteral(".bin"); }

void writeWhole(const QString& path, const QByteArray& head, const QByteArray& body)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size() || file.write(body) != body.size() ||
        !file.commit()) {
        throw FormatError(QString::fromLatin1(kWriteFailure));
    }
}

bool hasText(const FilterListRow& row) { return !row.textSha256.isEmpty(); }

} // namespace

QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

void storeText(const QString& id, const QByteArray& text) { writeWhole(textPath(id), {}, text); }

std::optional<QByteArray> loadText(const QString& id, const QString& textSha256)
{
    QFile file(textPath(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray text = file.readAll();
    if (sha256Hex(text) != textSha256) {
        return std::nullopt;
    }
    return text;
}

void removeText(const QString& id) { QFile::remove(textPath(id)); }

QString combinedKey(const QList<FilterListRow>& rows)
{
    QStringList parts;
    for (const FilterListRow& row : rows) {
        if (hasText(row)) {
            parts.append(row.id + u':' + row.textSha256);
        }
    }
    parts.sort();
    return sha256Hex(parts.join(u'\n').toUtf8());
}

void storeCompiled(const QString& key, const CompiledFilters& filters)
{
    const std::vector<std::byte> bytes = filters.toBytes();
    const QByteArray body(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    const QDir dir = folder();
    writeWhole(dir.filePath(compiledName(key)), QCryptographicHash::hash(body, QCryptographicHash::Sha256), body);
    for (const QString& name : dir.entryList({QStringLiteral("compiled-*.bin")}, QDir::Files)) {
        if (name != compiledName(key)) {
            QFile::remove(dir.filePath(name));
        }
    }
}

std::optional<CompiledFilters> loadCompiled(const QString& key)
{
    QFile file(folder().filePath(compiledName(key)));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray whole = file.readAll();
    if (whole.size() < kDigestBytes) {
        return std::nullopt;
    }
    const QByteArray body = whole.mid(kDigestBytes);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != whole.left(kDigestBytes)) {
        return std::nullopt;
    }
    return CompiledFilters::fromBytes(
        std::span(reinterpret_cast<const std::byte*>(body.constData()), size_t(body.size())));
}

Build rebuild(const QList<FilterListRow>& rows)
{
    Build build;
    QList<FilterListRow> kept;
    std::vector<QByteArray> texts;
    for (const FilterListRow& row : rows) {
        if (!hasText(row)) {
            continue;
        }
        if (std::optional<QByteArray> text = loadText(row.id, row.textSha256)) {
            texts.push_back(std::move(*text));
            kept.append(row);
        } else {
            build.lostIds.append(row.id);
        }
    }
    if (texts.empty()) {
        return build;
    }
    std::vector<std::string_view> views;
    for (const QByteArray& text : texts) {
        views.emplace_back(text.constData(), size_t(text.size()));
    }
    auto filters = std::make_shared<CompiledFilters>(FilterEngine::compile(views));
    try {
        storeCompiled(combinedKey(kept), *filters);
    } catch (const FormatError&) {
        // The lists work for this run all the same; the next start compiles them again.
    }
    build.filters = std::move(filters);
    return build;
}

Build load(const QList<FilterListRow>& rows)
{
    if (std::none_of(rows.begin(), rows.end(), hasText)) {
        return {};
    }
    if (std::optional<CompiledFilters> cached = loadCompiled(combinedKey(rows))) {
        return Build{std::make_shared<CompiledFilters>(std::move(*cached)), {}};
    }
    return rebuild(rows);
}

} // namespace brindle::FilterListFiles
