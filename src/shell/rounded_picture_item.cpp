/*
 * Decodes a picture at about the size it covers on screen and paints it centred in a rounded
 * rectangle. A new source, item size, pixel ratio or scene leads to decode, which replaces the
 * image and asks for a repaint; a new radius needs the repaint alone. paint uses the image decode
 * left and draws nothing if there is none.
 */
#include "rounded_picture_item.h"

#include "picture_path.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace brindle {

RoundedPictureItem::RoundedPictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void RoundedPictureItem::setSource(const QUrl& source)
{
    if (source != m_source) {
        m_source = source;
        emit sourceChanged();
        decode();
    }
}

void RoundedPictureItem::setRadius(qreal radius)
{
    if (radius != m_radius) {
        m_radius = radius;
        emit radiusChanged();
        update();
    }
}

void RoundedPictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        decode();
    }
}

void RoundedPictureItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // Outside a window decode assumes a ratio of 1.0, so entering one calls for a new decode.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        decode();
    }
}

void RoundedPictureItem::decode()
{
    // Taken before the image is dropped, so swapping one good picture for another sends no
    // readyChanged.
    const bool wasReady = ready();
    m_picture = QImage();
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSizeF target = size() * ratio;
    const QString path = readablePicturePath(m_source);
    QImageReader reader(path);
    const QSize full = path.isEmpty() ? QSize() : reader.size();
    if (!target.isEmpty() && full.isValid() && !full.isEmpty()) {
        // Cover: the smaller side fills the target, the other one is cut in paint().
        const qreal scale = std::min(1.0, std::max(target.width() / full.width(), target.height() / full.height()));
        // A 1600 by 1200 picture for a 200 by 100 target has ratios 0.125 and 0.083; the larger
        // wins and it decodes to 200 by 150. The cap of 1.0 leaves enlarging to paint.
        reader.setScaledSize(QSize(std::max(1, int(std::ceil(full.width() * scale))),
                                   std::max(1, int(std::ceil(full.height() * scale)))));
        m_picture = reader.read();
    }
    if (ready() != wasReady) {
        emit readyChanged();
    }
    update();
}

void RoundedPictureItem::paint(QPainter* painter)
{
    if (m_picture.isNull()) {
        return;
    }
    const QRectF area = boundingRect();
    // In item units: that 200 by 150 image in a 100 by 50 item at ratio 2 gets scale 0.5 and
    // origin y -12.5, losing 12.5 at top and bottom.
    const qreal scale = std::max(area.width() / m_picture.width(), area.height() / m_picture.height());
    const QSizeF shown = QSizeF(m_picture.size()) * scale;
    const QPointF origin = area.center() - QPointF(shown.width() / 2, shown.height() / 2);
    // A textured brush, not a clip: the raster engine draws clip edges without antialiasing.
    QBrush picture(m_picture);
    picture.setTransform(QTransform::fromTranslate(origin.x(), origin.y()).scale(scale, scale));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(picture);
    painter->drawRoundedRect(area, m_radius, m_radius);
}

} // namespace brindle
