#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// Paints the kit's 3 x 3 mesh gradient. The mesh is rasterised once per size, brightness and
// tessellation at full resolution (a scaled-up small picture shows bands in such faint
// gradients); painting works on every scene-graph backend, the software one included.
class MeshBackdropItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PellMeshSurface)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY meshChanged)
    Q_PROPERTY(int tessellation READ tessellation WRITE setTessellation NOTIFY meshChanged)

public:
    explicit MeshBackdropItem(QQuickItem* parent = nullptr);

    bool dark() const { return m_dark; }
    void setDark(bool dark);
    int tessellation() const { return m_tessellation; }
    void setTessellation(int tessellation);

    void paint(QPainter* painter) override;

signals:
    void meshChanged();

private:
    void invalidate();

    bool m_dark = false;
    int m_tessellation = 8;
    QImage m_picture;
};

} // namespace brindle
