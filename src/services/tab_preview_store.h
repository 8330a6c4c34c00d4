#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace brindle {

// Pictures of tabs, one PNG per tab id under the documents folder's "tab_previews". The shell
// keeps only one live page, so a picture is taken when the user leaves a tab and shown later
// from disk. File errors throw FileError.
class TabPreviewStore {
public:
    static QString folder();
    // The tab's picture file, whether it exists or not.
    static QString fileFor(qint64 id);
    static std::optional<QString> pathFor(qint64 id);
    // Replaces the tab's picture; empty input writes nothing and keeps an older picture.
    static void save(qint64 id, const QByteArray& png);
    static void remove(qint64 id);
    // Deletes every plain file of the folder; sub-folders stay.
    static void removeAll();
};

} // namespace brindle
