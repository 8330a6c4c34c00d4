/*
 * Forwards each call to TabPreviewStore when pictures are kept in the profile and otherwise does
 * nothing, so callers need not check the mode themselves.
 */
#include "tab_pictures.h"

#include "tab_preview_store.h"

namespace brindle {

std::optional<QString> TabPictures::pathFor(qint64 id) const
{
    // With nothing kept, every id gets the empty optional.
    return m_keeping == Keeping::InProfile ? TabPreviewStore::pathFor(id) : std::nullopt;
}

void TabPictures::save(qint64 id, const QByteArray& png) const
{
    if (m_keeping == Keeping::InProfile) {
        TabPreviewStore::save(id, png);
    }
}

void TabPictures::remove(qint64 id) const
{
    if (m_keeping == Keeping::InProfile) {
        TabPreviewStore::remove(id);
    }
}

void TabPictures::removeAll() const
{
    if (m_keeping == Keeping::InProfile) {
        TabPreviewStore::removeAll();
    }
}

} // namespace brindle
