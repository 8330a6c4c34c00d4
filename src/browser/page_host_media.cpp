#include "page_host_media.h"

#include "core/errors.h"
#include "log.h"
#include "services/tab_pictures.h"

#include <QBuffer>
#include <QWebEngineScript>

namespace brindle {

void PagePictures::extractPageMedia(MediaDone done)
{
    // The isolated world: page scripts cannot change what the extraction reports.
    m_scripts.run(QStringLiteral("media_extractor"), QWebEngineScript::ApplicationWorld,
                  [done = std::move(done)](const QVariant& answer) {
                      try {
                          done(decodePageMedia(answer), {});
                      } catch (const std::exception& error) {
                          done({}, failureText(error));
                      }
                  });
}

void PagePictures::saveTabPreview(const QImage& picture)
{
    const qint64 tabId = m_context.tabId;
    if (!m_tabPictures || picture.isNull() || tabId <= 0) {
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    constexpr int kPreviewQuality = 70;
    if (!picture.save(&buffer, "PNG", kPreviewQuality)) {
        return;
    }
    try {
        m_tabPictures->save(tabId, png);
    } catch (const std::exception& error) {
        // A missing picture only leaves the tabs sheet with its placeholder.
        qCWarning(lcBrowser, "Could not store the picture of tab %lld: %s", static_cast<long long>(tabId),
                  qPrintable(failureText(error)));
    }
}

} // namespace brindle
