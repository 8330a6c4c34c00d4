#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// A picture scaled to cover the item and cut to a rounded rectangle. Painted rather than masked,
// so the corners are round on every scene-graph backend (the software one has no shaders) and
// over any background. The picture is decoded at the size shown, which for a JPEG is a fraction
// of a full decode, so small tiles of large wallpapers stay cheap.
class RoundedPictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RoundedPicture)
    // A file: or qrc: address; anything else shows nothing.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // The picture was decoded and is shown.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit RoundedPictureItem(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool ready() const { return !m_picture.isNull(); }

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void radiusChanged();
    void readyChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void decode();

    QUrl m_source;
    qreal m_radius = 0;
    QImage m_picture;
};

} // namespace brindle
