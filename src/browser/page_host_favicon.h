#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQmlEngine;
class QQuickImageResponse;

namespace brindle {

// The page's icon, as the engine fetched it: the web view names it by an image://favicon/
// address that only the engine's icon provider can serve, and only while the view lives. Its
// pixels are read from that provider and kept in the profile (FaviconStore), so the tabs,
// suggestions and history show it also after a restart. The chrome never fetches an icon itself.
class PageFavicon : public QObject {
    Q_OBJECT

public:
    explicit PageFavicon(QObject* parent = nullptr);

    // The view (of `engine`) names `icon` for the page at `pageAddress`; an empty icon (a page
    // without one, or a new load) keeps what is stored.
    void handleIcon(QQmlEngine* engine, const QUrl& icon, const QString& pageAddress);

signals:
    // The icon of `pageAddress`'s site is stored at `fileAddress` (file:///...); `firstForSite`
    // when that site had none stored before.
    void stored(const QString& pageAddress, const QString& fileAddress, bool firstForSite);
    void errorReported(const QString& message);

private:
    void store(const QString& pageAddress);

    // One request at a time: a newer icon replaces (and disconnects) the one still being read.
    QPointer<QQuickImageResponse> m_response;
};

} // namespace brindle
