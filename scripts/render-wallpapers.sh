#!/usr/bin/env bash
# Paints the wallpapers that ship with the program (assets/wallpapers/*.jpg) and writes their
# manifest. They are the catalogue shown before the wallpaper endpoint has ever been reached, so
# they are our own: soft gradients and waves, calm enough to sit behind the home panel in a light
# and a dark theme. The pictures are committed; run this only to change them.
#
# render-wallpapers.sh [--service] [OUT_DIR]
#   --service  paints the set the local service offers instead (scripts/serve-service.sh): other
#              ids and colours, so that a sync visibly brings new pictures. Those are painted at
#              every start of the service and never committed; service/wallpapers/manifest.json
#              lists them.
#   OUT_DIR    where the pictures go (default assets/wallpapers). Only the bundled set writes the
#              asset manifest beside them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
set_name=bundled
if [ "${1:-}" = "--service" ]; then
  set_name=service
  shift
fi
if [ $# -gt 1 ] || [[ "${1:-}" == -* ]]; then
  echo "usage: $0 [--service] [OUT_DIR]" >&2
  exit 2
fi
out="${1:-$top/assets/wallpapers}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cat > "$work/paint.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
// The soft layers are painted at a quarter of the size, blurred and scaled up: that is what
// makes their edges melt, and it keeps the blur cheap.
constexpr int kSoftScale = 4;

struct Blob {
    double x, y, radius; // in fractions of the width and height
    QColor colour;
};

struct Wave {
    double base, amplitude, length, phase; // fractions of the height, the width, radians
    QColor top, bottom;
};

void paintBlobs(QPainter& painter, QSizeF size, const QList<Blob>& blobs)
{
    for (const Blob& blob : blobs) {
        const QPointF centre(blob.x * size.width(), blob.y * size.height());
        QRadialGradient glow(centre, blob.radius * size.width());
        QColor clear = blob.colour;
        clear.setAlpha(0);
        glow.setColorAt(0, blob.colour);
        glow.setColorAt(1, clear);
        painter.fillRect(QRectF(QPointF(0, 0), size), glow);
    }
}

void paintWaves(QPainter& painter, QSizeF size, const QList<Wave>& waves)
{
    for (const Wave& wave : waves) {
        QPainterPath path(QPointF(0, size.height()));
        for (int step = 0; step <= 200; ++step) {
            const double x = size.width() * step / 200.0;
            const double y = (wave.base + wave.amplitude * std::sin(x / (wave.length * size.width()) * 2 * M_PI + wave.phase)
                              + 0.35 * wave.amplitude * std::sin(x / (0.37 * wave.length * size.width()) * 2 * M_PI))
                             * size.height();
            path.lineTo(x, y);
        }
        path.lineTo(size.width(), size.height());
        path.closeSubpath();
        QLinearGradient fill(0, (wave.base - wave.amplitude) * size.height(), 0, size.height());
        fill.setColorAt(0, wave.top);
        fill.setColorAt(1, wave.bottom);
        painter.fillPath(path, fill);
    }
}

// Three box blurs in a row come close to a Gaussian one.
void blur(QImage& image, int radius)
{
    const int w = image.width();
    const int h = image.height();
    QList<QRgb> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int axis = 0; axis < 2; ++axis) {
            const int length = axis == 0 ? w : h;
            const int count = axis == 0 ? h : w;
            line.resize(length);
            for (int i = 0; i < count; ++i) {
                auto pixel = [&](int j) -> QRgb& {
                    return reinterpret_cast<QRgb*>(image.scanLine(axis == 0 ? i : j))[axis == 0 ? j : i];
                };
                for (int j = 0; j < length; ++j) {
                    line[j] = pixel(j);
                }
                for (int j = 0; j < length; ++j) {
                    int sum[4] = {0, 0, 0, 0};
                    for (int k = -radius; k <= radius; ++k) {
                        const QRgb c = line[std::clamp(j + k, 0, length - 1)];
                        sum[0] += qRed(c);
                        sum[1] += qGreen(c);
                        sum[2] += qBlue(c);
                        sum[3] += qAlpha(c);
                    }
                    const int n = 2 * radius + 1;
                    pixel(j) = qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
                }
            }
        }
    }
}

// A faint even grain: without it a JPEG of such slow gradients shows bands.
void grain(QImage& image, uint32_t seed)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int d = int((seed >> 24) % 5) - 2;
            const QRgb c = row[x];
            row[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                          std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

QImage compose(const QList<QColor>& diagonal, const QList<Blob>& blobs, const QList<Wave>& waves, uint32_t seed)
{
    const QSize small(kWidth / kSoftScale, kHeight / kSoftScale);
    QImage soft(small, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&soft);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient base(0, 0, small.width(), small.height());
        for (int i = 0; i < diagonal.size(); ++i) {
            base.setColorAt(double(i) / (diagonal.size() - 1), diagonal[i]);
        }
        painter.fillRect(soft.rect(), base);
        paintBlobs(painter, small, blobs);
        paintWaves(painter, small, waves);
    }
    soft = soft.convertToFormat(QImage::Format_ARGB32);
    blur(soft, 6);
    QImage picture = soft.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    grain(picture, seed);
    return picture;
}

QColor rgba(int r, int g, int b, double alpha = 1.0) { return QColor(r, g, b, int(alpha * 255)); }

using Pictures = QList<std::pair<QString, std::function<QImage()>>>;

Pictures bundledPictures()
{
    return {
        {"dawn", [] {
             return compose({rgba(250, 214, 196), rgba(236, 206, 236), rgba(196, 204, 246)},
                            {{0.18, 0.22, 0.45, rgba(255, 236, 206, 0.9)}, {0.82, 0.30, 0.40, rgba(214, 190, 250, 0.7)},
                             {0.55, 0.95, 0.55, rgba(255, 196, 214, 0.6)}},
                            {{0.72, 0.05, 0.9, 0.6, rgba(255, 255, 255, 0.28), rgba(246, 226, 246, 0.5)},
                             {0.84, 0.04, 0.7, 2.1, rgba(236, 214, 250, 0.45), rgba(214, 206, 246, 0.7)}},
                            11);
         }},
        {"tide", [] {
             return compose({rgba(204, 236, 240), rgba(168, 212, 236), rgba(120, 168, 220)},
                            {{0.15, 0.15, 0.50, rgba(236, 250, 246, 0.9)}, {0.90, 0.65, 0.45, rgba(92, 140, 214, 0.5)}},
                            {{0.52, 0.07, 1.1, 0.3, rgba(140, 206, 214, 0.45), rgba(96, 170, 204, 0.7)},
                             {0.66, 0.06, 0.8, 1.7, rgba(92, 160, 212, 0.55), rgba(64, 122, 190, 0.8)},
                             {0.82, 0.05, 0.6, 3.4, rgba(60, 116, 186, 0.7), rgba(40, 86, 160, 0.9)}},
                            23);
         }},
        {"aurora", [] {
             return compose({rgba(30, 26, 64), rgba(38, 34, 86), rgba(22, 44, 70)},
                            {{0.25, 0.30, 0.45, rgba(76, 200, 176, 0.45)}, {0.70, 0.20, 0.40, rgba(120, 96, 220, 0.5)},
                             {0.50, 0.90, 0.60, rgba(24, 30, 60, 0.9)}},
                            {{0.38, 0.10, 1.3, 0.9, rgba(110, 230, 200, 0.30), rgba(60, 120, 170, 0.0)},
                             {0.50, 0.08, 0.9, 2.6, rgba(150, 120, 240, 0.28), rgba(40, 40, 100, 0.0)}},
                            37);
         }},
        {"dunes", [] {
             return compose({rgba(252, 226, 190), rgba(244, 198, 160), rgba(214, 150, 140)},
                            {{0.78, 0.18, 0.35, rgba(255, 244, 214, 0.95)}, {0.10, 0.80, 0.50, rgba(196, 120, 130, 0.4)}},
                            {{0.58, 0.08, 1.4, 1.2, rgba(246, 196, 150, 0.6), rgba(232, 170, 130, 0.8)},
                             {0.72, 0.07, 1.0, 2.8, rgba(226, 160, 128, 0.7), rgba(204, 130, 118, 0.9)},
                             {0.86, 0.05, 0.7, 0.4, rgba(196, 124, 120, 0.8), rgba(160, 96, 110, 0.95)}},
                            41);
         }},
        {"dusk", [] {
             return compose({rgba(46, 40, 90), rgba(96, 64, 126), rgba(214, 128, 132)},
                            {{0.80, 0.80, 0.45, rgba(250, 170, 140, 0.6)}, {0.20, 0.20, 0.50, rgba(60, 70, 140, 0.7)}},
                            {{0.70, 0.06, 1.2, 2.0, rgba(120, 80, 150, 0.5), rgba(70, 50, 110, 0.85)},
                             {0.84, 0.05, 0.8, 0.7, rgba(70, 50, 110, 0.7), rgba(40, 32, 76, 0.95)}},
                            53);
         }},
    };
}

Pictures servicePictures()
{
    return {
        {"meadow", [] {
             return compose({rgba(226, 242, 204), rgba(196, 228, 176), rgba(150, 200, 150)},
                            {{0.20, 0.18, 0.45, rgba(255, 250, 214, 0.9)}, {0.85, 0.40, 0.40, rgba(176, 222, 196, 0.6)}},
                            {{0.60, 0.06, 1.2, 0.8, rgba(170, 214, 140, 0.55), rgba(132, 190, 120, 0.8)},
                             {0.76, 0.05, 0.9, 2.4, rgba(124, 182, 112, 0.7), rgba(92, 150, 96, 0.9)}},
                            61);
         }},
        {"harbour", [] {
             return compose({rgba(200, 212, 222), rgba(150, 170, 190), rgba(88, 110, 138)},
                            {{0.75, 0.20, 0.40, rgba(236, 240, 246, 0.8)}, {0.15, 0.70, 0.45, rgba(70, 92, 124, 0.6)}},
                            {{0.56, 0.04, 0.7, 1.1, rgba(120, 146, 172, 0.55), rgba(90, 116, 146, 0.8)},
                             {0.70, 0.05, 0.5, 2.9, rgba(82, 106, 136, 0.7), rgba(58, 80, 110, 0.9)},
                             {0.86, 0.03, 0.4, 0.2, rgba(52, 72, 100, 0.8), rgba(36, 52, 78, 0.95)}},
                            67);
         }},
        {"ember", [] {
             return compose({rgba(40, 18, 20), rgba(78, 28, 26), rgba(120, 46, 24)},
                            {{0.70, 0.75, 0.45, rgba(236, 120, 48, 0.55)}, {0.25, 0.25, 0.40, rgba(150, 40, 50, 0.5)},
                             {0.50, 0.05, 0.50, rgba(30, 14, 18, 0.9)}},
                            {{0.66, 0.07, 1.0, 1.6, rgba(200, 84, 40, 0.35), rgba(90, 30, 24, 0.7)},
                             {0.82, 0.05, 0.7, 0.5, rgba(110, 36, 28, 0.7), rgba(48, 18, 20, 0.95)}},
                            71);
         }},
        {"glacier", [] {
             return compose({rgba(240, 248, 252), rgba(208, 232, 244), rgba(168, 206, 230)},
                            {{0.30, 0.20, 0.50, rgba(255, 255, 255, 0.9)}, {0.80, 0.60, 0.40, rgba(150, 210, 232, 0.5)}},
                            {{0.62, 0.09, 1.5, 2.2, rgba(226, 242, 250, 0.6), rgba(190, 222, 240, 0.8)},
                             {0.78, 0.06, 1.1, 0.9, rgba(176, 214, 236, 0.7), rgba(130, 180, 214, 0.9)}},
                            79);
         }},
    };
}

} // namespace

// paint OUT_DIR SET: writes every wallpaper of SET ("bundled" or "service") as OUT_DIR/<name>.jpg
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString set = QString::fromLocal8Bit(argv[2]);
    if (set != u"bundled" && set != u"service") {
        return 2;
    }
    const Pictures pictures = set == u"service" ? servicePictures() : bundledPictures();
    for (const auto& [name, paint] : pictures) {
        if (!paint().save(folder + QLatin1Char('/') + name + QStringLiteral(".jpg"), "JPEG", 86)) {
            return 1;
        }
    }
    return 0;
}
CPP
g++ -std=c++17 -O2 -fPIC "$work/paint.cpp" -o "$work/paint" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/paint" "$out" "$set_name"
[ "$set_name" = bundled ] || exit 0

# The catalogue in display order; "id" is what the picker shows under each picture.
cat > "$out/manifest.json" <<'JSON'
{
  "wallpapers": [
    {"id": "dawn", "file": "dawn.jpg"},
    {"id": "tide", "file": "tide.jpg"},
    {"id": "aurora", "file": "aurora.jpg"},
    {"id": "dunes", "file": "dunes.jpg"},
    {"id": "dusk", "file": "dusk.jpg"}
  ]
}
JSON
