#include "page_host_favicon.h"

#include "core/errors.h"
#include "log.h"
#include "services/favicon_store.h"

#include <QQmlEngine>
#include <QQuickImageProvider>
#include <memory>
#include <utility>

namespace brindle {

PageFavicon::PageFavicon(QObject* parent) : QObject(parent) {}

void PageFavicon::handleIcon(QQmlEngine* engine, const QUrl& icon, const QString& pageAddress)
{
    if (m_response) {
        m_response->disconnect(this);
        m_response->deleteLater();
        m_response = nullptr;
    }
    if (!engine || icon.isEmpty() || icon.scheme() != QLatin1String("image")) {
        return;
    }
    auto* provider = dynamic_cast<QQuickAsyncImageProvider*>(engine->imageProvider(icon.host()));
    if (!provider) {
        qCWarning(lcBrowser, "No image provider serves the page's icon");
        return;
    }
    // The provider's id is the address without "image://favicon/", as an Image item asks for it.
    const QString id = icon.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    m_response = provider->requestImageResponse(id, QSize(FaviconStore::kMaxSide, FaviconStore::kMaxSide));
    m_response->setParent(this);
    connect(m_response, &QQuickImageResponse::finished, this, [this, pageAddress] { store(pageAddress); });
}

void PageFavicon::store(const QString& pageAddress)
{
    QQuickImageResponse* response = std::exchange(m_response, nullptr);
    if (!response) {
        return;
    }
    response->deleteLater();
    const std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    const QImage image = texture ? texture->image() : QImage();
    if (image.isNull()) {
        return;
    }
    try {
        const bool first = FaviconStore::iconFor(pageAddress).isEmpty();
        const QString file = FaviconStore::save(pageAddress, image);
        if (!file.isEmpty()) {
            emit stored(pageAddress, file, first);
        }
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

} // namespace brindle
