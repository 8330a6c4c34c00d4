#pragma once

#include "browser/filters/compiled_filters.h"
#include "core/filter_list_store.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace brindle {

// The filter lists' copies in the profile's cache folder (filters/): each list's text as it was
// downloaded, kept so that the lists can be compiled together again when one of them changes,
// and the compiled form of all of them, which is what a start reads. The compiled file is named
// by a digest of the lists' texts and begins with a digest of its own bytes, so a copy that
// belongs to other lists or was damaged on disk is never used. Safe on any thread.
namespace FilterListFiles {

QString sha256Hex(const QByteArray& bytes);

// Throws FormatError("Cannot write the filter list cache") when the file cannot be written.
void storeText(const QString& id, const QByteArray& text);
// None when the copy is missing or is not the text of that digest.
std::optional<QByteArray> loadText(const QString& id, const QString& textSha256);
void removeText(const QString& id);

// The digest that names the compiled form of `rows` (those that have a text).
QString combinedKey(const QList<FilterListRow>& rows);
// Replaces the compiled copy of every other key. Throws FormatError as storeText.
void storeCompiled(const QString& key, const CompiledFilters& filters);
std::optional<CompiledFilters> loadCompiled(const QString& key);

// What building the lists' compiled form found.
struct Build {
    std::shared_ptr<const CompiledFilters> filters; // null: no list has a usable copy
    QStringList lostIds; // lists whose text copy is gone or damaged: they need a new download
};
// The compiled copy of `rows` when there is a sound one; else the lists' texts compiled together
// (and stored for the next start). The second way parses text; a normal start takes the first.
Build load(const QList<FilterListRow>& rows);
// The texts of `rows` compiled together and stored.
Build rebuild(const QList<FilterListRow>& rows);

} // namespace FilterListFiles

} // namespace brindle
