#include "mesh_backdrop_item.h"

#include "core/theme/mesh_gradient.h"

#include <QPainter>

namespace brindle {
MeshBackdropItem::MeshBackdropItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void MeshBackdropItem::setDark(bool dark)
{
    if (dark != m_dark) {
        m_dark = dark;
        invalidate();
    }
}

void MeshBackdropItem::setTessellation(int tessellation)
{
    if (tessellation != m_tessellation) {
        m_tessellation = tessellation;
        invalidate();
    }
}

void MeshBackdropItem::invalidate()
{
    m_picture = QImage();
    emit meshChanged();
    update();
}

void MeshBackdropItem::paint(QPainter* painter)
{
    const MeshGradient& mesh = MeshGradient::atmosphere(m_dark);
    const QSize size = boundingRect().size().toSize();
    if (m_picture.size() != size) {
        m_picture = size.isEmpty() ? QImage() : renderMesh(tessellate(mesh, m_tessellation), size);
    }
    painter->fillRect(boundingRect(), mesh.fallback);
    painter->drawImage(QPointF(0, 0), m_picture);
}

} // namespace brindle
