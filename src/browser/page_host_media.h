#pragma once

#include "media/page_media_json.h"
#include "page_host_context.h"
#include "page_host_scripts.h"

#include <QImage>
#include <QObject>
#include <functional>

namespace brindle {

class TabPictures;

// The page's pictures: its images and videos for the media finder, and the picture of the page
// itself for the tabs sheet.
class PagePictures : public QObject {
    Q_OBJECT

public:
    // `tabPictures` (may be null: pictures of the page are not kept) outlives it.
    PagePictures(const PageContext& context, PageScripts& scripts, const TabPictures* tabPictures,
                 QObject* parent = nullptr)
        : QObject(parent), m_context(context), m_scripts(scripts), m_tabPictures(tabPictures)
    {
    }

    // The images and videos of the page, each list best first. Without a web view both lists
    // are empty; an answer that cannot be read gives the error's text.
    using MediaDone = std::function<void(const PageMedia& media, const QString& error)>;
    void extractPageMedia(MediaDone done);

    // Stores a picture of the page for the tabs sheet (PNG); a null picture stores nothing.
    Q_INVOKABLE void saveTabPreview(const QImage& picture);

private:
    const PageContext& m_context;
    PageScripts& m_scripts;
    const TabPictures* m_tabPictures;
};

} // namespace brindle
