#include "mesh_gradient.h"

#include "color_util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace brindle {
namespace {

struct Lab {
    double l, a, b, alpha;
};

double srgbToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double linearToSrgb(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055; }

// D65 reference white.
constexpr double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;

double labF(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }
double labFInverse(double t) { return t * t * t > 0.008856 ? t * t * t : (t - 16.0 / 116.0) / 7.787; }

Lab toLab(const QColor& color)
{
    const double r = srgbToLinear(color.redF()), g = srgbToLinear(color.greenF()), b = srgbToLinear(color.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / kXn;
    const double y = (0.2126 * r + 0.7152 * g + 0.0722 * b) / kYn;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / kZn;
    const double fx = labF(x), fy = labF(y), fz = labF(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz), color.alphaF()};
}

QColor fromLab(const Lab& lab)
{
    const double fy = (lab.l + 16.0) / 116.0, fx = fy + lab.a / 500.0, fz = fy - lab.b / 200.0;
    const double x = labFInverse(fx) * kXn, y = labFInverse(fy) * kYn, z = labFInverse(fz) * kZn;
    const double r = 3.2406 * x - 1.5372 * y - 0.4986 * z;
    const double g = -0.9689 * x + 1.8758 * y + 0.0415 * z;
    const double b = 0.0557 * x - 0.2040 * y + 1.0570 * z;
    auto channel = [](double linear) { return std::clamp(linearToSrgb(std::clamp(linear, 0.0, 1.0)), 0.0, 1.0); };
    return QColor::fromRgbF(channel(r), channel(g), channel(b), lab.alpha);
}

Lab lerp(const Lab& p, const Lab& q, double t)
{
    return {p.l + (q.l - p.l) * t, p.a + (q.a - p.a) * t, p.b + (q.b - p.b) * t, p.alpha + (q.alpha - p.alpha) * t};
}

double smoothstep(double t) { return t * t * (3.0 - 2.0 * t); }

MeshGradient makeMesh(const std::array<unsigned, 9>& rgb, unsigned fallback)
{
    MeshGradient mesh;
    mesh.vertices = {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {0.48, 0.44}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}};
    for (unsigned value : rgb) {
        mesh.colors.append(rgbA(value));
    }
    mesh.fallback = rgbA(fallback);
    return mesh;
}

} // namespace

const MeshGradient& MeshGradient::atmosphere(bool isDark)
{
    static const MeshGradient light =
        makeMesh({0xE8E4F5, 0xE8F2FE, 0xE6F7F2, 0xEDEAF2, 0xF7F5FC, 0xEDE9FF, 0xF0ECF8, 0xEDE9FF, 0xE8F2FE}, 0xFBFAFF);
    static const MeshGradient dark =
        makeMesh({0x2C2848, 0x1E3A52, 0x1A4A44, 0x2A2840, 0x2A2640, 0x2E3860, 0x242838, 0x32285A, 0x1A3850}, 0x2C2C30);
    return isDark ? dark : light;
}

QColor mixLab(const QColor& a, const QColor& b, double t) { return fromLab(lerp(toLab(a), toLab(b), t)); }

MeshGrid tessellate(const MeshGradient& mesh, int tessellation)
{
    const int cells = std::clamp(tessellation, MeshGradient::kMinTessellation, MeshGradient::kMaxTessellation);
    std::array<Lab, 9> labs{};
    for (int i = 0; i < 9; ++i) {
        labs[i] = toLab(mesh.colors.at(i));
    }
    MeshGrid grid;
    grid.side = 2 * cells + 1;
    grid.points.reserve(grid.side * grid.side);
    grid.colors.reserve(grid.side * grid.side);
    for (int row = 0; row < grid.side; ++row) {
        const int patchRow = std::min(row / cells, 1);
        const double v = static_cast<double>(row - patchRow * cells) / cells;
        for (int column = 0; column < grid.side; ++column) {
            const int patchColumn = std::min(column / cells, 1);
            const double u = static_cast<double>(column - patchColumn * cells) / cells;
            const int topLeft = patchRow * 3 + patchColumn;
            const int corners[4] = {topLeft, topLeft + 1, topLeft + 3, topLeft + 4};
            const QPointF top = mesh.vertices[corners[0]] * (1 - u) + mesh.vertices[corners[1]] * u;
            const QPointF bottom = mesh.vertices[corners[2]] * (1 - u) + mesh.vertices[corners[3]] * u;
            grid.points.append(top * (1 - v) + bottom * v);
            const double su = smoothstep(u), sv = smoothstep(v);
            const Lab upper = lerp(labs[corners[0]], labs[corners[1]], su);
            const Lab lower = lerp(labs[corners[2]], labs[corners[3]], su);
            grid.colors.append(fromLab(lerp(upper, lower, sv)));
        }
    }
    return grid;
}

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba toRgba(const QColor& color)
{
    return {static_cast<float>(color.red()), static_cast<float>(color.green()), static_cast<float>(color.blue()),
            static_cast<float>(color.alpha())};
}

// The grid is drawn first at this fraction of the final size, in floating point, then scaled
// up with bilinear filtering: the colours are smooth, so nothing is lost and the work shrinks
// sixteenfold.
constexpr int kCoarseStep = 4;

class CoarseRaster {
public:
    CoarseRaster(int width, int height) : m_width(width), m_height(height), m_pixels(size_t(width) * height) {}

    void fillTriangle(const std::array<QPointF, 3>& p, const std::array<Rgba, 3>& c)
    {
        const double area =
            (p[1].x() - p[0].x()) * (p[2].y() - p[0].y()) - (p[2].x() - p[0].x()) * (p[1].y() - p[0].y());
        if (std::abs(area) < 1e-12) {
            return;
        }
        const int minX = std::max(0, static_cast<int>(std::floor(std::min({p[0].x(), p[1].x(), p[2].x()}))));
        const int maxX = std::min(m_width - 1, static_cast<int>(std::ceil(std::max({p[0].x(), p[1].x(), p[2].x()}))));
        const int minY = std::max(0, static_cast<int>(std::floor(std::min({p[0].y(), p[1].y(), p[2].y()}))));
        const int maxY = std::min(m_height - 1, static_cast<int>(std::ceil(std::max({p[0].y(), p[1].y(), p[2].y()}))));
        constexpr double kEdgeSlack = -1e-9; // pixels on a shared edge belong to both triangles
        for (int y = minY; y <= maxY; ++y) {
            for (int x = minX; x <= maxX; ++x) {
                const double px = x, py = y; // coarse pixel centres sit on the fine grid's lattice
                const double w0 = ((p[1].x() - px) * (p[2].y() - py) - (p[2].x() - px) * (p[1].y() - py)) / area;
                const double w1 = ((p[2].x() - px) * (p[0].y() - py) - (p[0].x() - px) * (p[2].y() - py)) / area;
                const double w2 = 1.0 - w0 - w1;
                if (w0 < kEdgeSlack || w1 < kEdgeSlack || w2 < kEdgeSlack) {
                    continue;
                }
                Rgba& out = m_pixels[size_t(y) * m_width + x];
                out.r = static_cast<float>(w0 * c[0].r + w1 * c[1].r + w2 * c[2].r);
                out.g = static_cast<float>(w0 * c[0].g + w1 * c[1].g + w2 * c[2].g);
                out.b = static_cast<float>(w0 * c[0].b + w1 * c[1].b + w2 * c[2].b);
                out.a = static_cast<float>(w0 * c[0].a + w1 * c[1].a + w2 * c[2].a);
            }
        }
    }

    // Bilinear scaling to the final size. Faint gradients step visibly at 8 bits per channel, so
    // an ordered dither is added before rounding.
    QImage upscale(QSize size) const
    {
        static constexpr float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        QImage image(size, QImage::Format_ARGB32);
        std::vector<int> left(size_t(size.width())), right(size_t(size.width()));
        std::vector<float> weight(size_t(size.width()));
        for (int x = 0; x < size.width(); ++x) {
            const float sx = std::min(static_cast<float>(x) / kCoarseStep, static_cast<float>(m_width - 1));
            left[x] = static_cast<int>(sx);
            right[x] = std::min(left[x] + 1, m_width - 1);
            weight[x] = sx - static_cast<float>(left[x]);
        }
        std::vector<Rgba> row(static_cast<size_t>(m_width));
        auto channel = [](float value) { return std::clamp(static_cast<int>(value + 0.5f), 0, 255); };
        for (int y = 0; y < size.height(); ++y) {
            const float sy = std::min(static_cast<float>(y) / kCoarseStep, static_cast<float>(m_height - 1));
            const int y0 = static_cast<int>(sy);
            const int y1 = std::min(y0 + 1, m_height - 1);
            const float fy = sy - static_cast<float>(y0);
            for (int i = 0; i < m_width; ++i) {
                const Rgba& top = at(i, y0);
                const Rgba& bottom = at(i, y1);
                row[i] = {top.r + (bottom.r - top.r) * fy, top.g + (bottom.g - top.g) * fy,
                          top.b + (bottom.b - top.b) * fy, top.a + (bottom.a - top.a) * fy};
            }
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const Rgba& a = row[left[x]];
                const Rgba& b = row[right[x]];
                const float fx = weight[x];
                const float dither = (kBayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
                line[x] = qRgba(channel(a.r + (b.r - a.r) * fx + dither), channel(a.g + (b.g - a.g) * fx + dither),
                                channel(a.b + (b.b - a.b) * fx + dither), channel(a.a + (b.a - a.a) * fx + dither));
            }
        }
        return image;
    }

private:
    const Rgba& at(int x, int y) const { return m_pixels[size_t(y) * m_width + x]; }

    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
};

} // namespace

QImage renderMesh(const MeshGrid& grid, QSize size)
{
    // One coarse pixel per kCoarseStep fine pixels, plus the closing edge.
    const int coarseWidth = (size.width() - 1) / kCoarseStep + 2;
    const int coarseHeight = (size.height() - 1) / kCoarseStep + 2;
    const double scaleX = static_cast<double>(size.width()) / kCoarseStep;
    const double scaleY = static_cast<double>(size.height()) / kCoarseStep;
    CoarseRaster raster(coarseWidth, coarseHeight);
    const int cells = grid.side - 1;
    auto at = [&](int row, int column) {
        const qsizetype index = static_cast<qsizetype>(row) * grid.side + column;
        return std::pair{QPointF(grid.points[index].x() * scaleX, grid.points[index].y() * scaleY),
                         toRgba(grid.colors[index])};
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const auto [p00, c00] = at(row, column);
            const auto [p01, c01] = at(row, column + 1);
            const auto [p10, c10] = at(row + 1, column);
            const auto [p11, c11] = at(row + 1, column + 1);
            raster.fillTriangle({p00, p01, p10}, {c00, c01, c10});
            raster.fillTriangle({p01, p11, p10}, {c01, c11, c10});
        }
    }
    return raster.upscale(size);
}

} // namespace brindle
