#!/usr/bin/env bash
# Renders the SVG sources of the program's artwork to the PNGs it ships: the bird loader's layers
# and the app icons. Run after editing assets/*/src/*.svg; the PNGs are committed so that builds
# need no SVG renderer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/render.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
// render SIDE in.svg out.png [in.svg out.png ...]
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    const int side = QString::fromLocal8Bit(argv[1]).toInt();
    if (side <= 0) return 2;
    for (int i = 2; i + 1 < argc; i += 2) {
        QSvgRenderer svg(QString::fromLocal8Bit(argv[i]));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        if (!image.save(QString::fromLocal8Bit(argv[i + 1]))) return 1;
    }
    return 0;
}
CPP
g++ -std=c++17 -fPIC "$work/render.cpp" -o "$work/render" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
args=()
for layer in wing_left body wing_right; do
  args+=("$top/assets/bird_loader/src/bird_loader_$layer.svg" "$top/assets/bird_loader/bird_loader_$layer.png")
done
QT_QPA_PLATFORM=offscreen "$work/render" 256 "${args[@]}"

# The app icons are shown from 56 px on the home panel up to the size of a desktop shortcut.
args=()
for variant in light dark; do
  args+=("$top/assets/branding/src/app_icon_$variant.svg" "$top/assets/branding/app_icon_$variant.png")
done
QT_QPA_PLATFORM=offscreen "$work/render" 512 "${args[@]}"
