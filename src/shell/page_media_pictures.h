#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QNetworkRequest;

namespace brindle {

// Pictures of the page for the media finder's tiles and previews. The chrome's QML engine
// fetches nothing by itself (chrome_network_guard.h); these pictures are the one exception, and
// they are fetched as the saver fetches the file: http, https or data addresses only, with the
// profile's user agent and cookies and the page as referrer, at most 32 MiB, decoded off the
// event loop at the size the view asks for.
class PageMediaPictureProvider : public QQuickAsyncImageProvider {
public:
    static constexpr qint64 kMaxBytes = 32 * 1024 * 1024;
    static constexpr const char* kProviderId = "pagemedia";
    using Decorate = std::function<void(QNetworkRequest&)>;

    explicit PageMediaPictureProvider(Decorate decorate);
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    Decorate m_decorate;
    QNetworkAccessManager m_network;
};

// Builds the image sources of page pictures for QML, so that no address is ever handed to the
// engine's own loader.
class MediaPictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // "" for an empty address; otherwise an image://pagemedia source for `address` fetched with
    // `referer` as the referring page.
    Q_INVOKABLE static QString source(const QString& address, const QString& referer);
};

} // namespace brindle
