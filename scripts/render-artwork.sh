#!/usr/bin/env bash
# Renders the bird loader's SVG sources to the PNG layers the program ships. Run after editing
# assets/bird_loader/src/*.svg; the PNGs are committed so that builds need no SVG renderer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/render.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int side = 256;
    for (int i = 1; i + 1 < argc; i += 2) {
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
QT_QPA_PLATFORM=offscreen "$work/render" "${args[@]}"
