#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>

namespace brindle {

// The 3 x 3 mesh behind the kit's soft backdrop, in unit coordinates, row by row.
struct MeshGradient {
    static constexpr int kMinTessellation = 6;
    static constexpr int kMaxTessellation = 12;

    QList<QPointF> vertices; // 9 points
    QList<QColor> colors;    // 9 colours
    QColor fallback;         // shown where the mesh cannot be drawn

    static const MeshGradient& atmosphere(bool isDark);
};

// A dense grid of points and colours for drawing the mesh as shaded triangles. Each of the four
// patches is split into `tessellation` x `tessellation` cells (clamped to 6..12); colours are
// blended in Lab space with smoothstep weights so the seams between patches stay soft.
struct MeshGrid {
    int side = 0; // points per row and per column
    QList<QPointF> points;
    QList<QColor> colors;
};

MeshGrid tessellate(const MeshGradient& mesh, int tessellation);

// Rasterises the grid's shaded triangles into a picture of the given size (colours blended
// linearly inside each small triangle). A soft backdrop needs only a small picture, scaled up
// smoothly when drawn, which works the same on every scene-graph backend.
QImage renderMesh(const MeshGrid& grid, QSize size);

// Lab blend of two colours; t in 0..1.
QColor mixLab(const QColor& a, const QColor& b, double t);

} // namespace brindle
