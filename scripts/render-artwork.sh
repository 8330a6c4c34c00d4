#!/usr/bin/env bash
# Renders the SVG sources of the program's artwork to the PNGs it ships: the bird loader's layers,
# the app icons, the desktop's icon set (packaging/linux/icons) and the Windows program icon
# (packaging/windows/brindle.ico). Run after editing assets/*/src/*.svg; the pictures are
# committed so that builds need no SVG renderer.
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

# The desktop's icon theme (hicolor) gets the light icon at every size a launcher or a window
# list asks for, so none is scaled from a far larger picture; the SVG itself is the scalable one.
hicolor="$top/packaging/linux/icons/hicolor"
for side in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "$hicolor/${side}x$side/apps"
  QT_QPA_PLATFORM=offscreen "$work/render" "$side" "$top/assets/branding/src/app_icon_light.svg" \
    "$hicolor/${side}x$side/apps/brindle.png"
done

# Windows takes its program icon from one .ico holding several sizes; since Vista an .ico may
# carry PNG pictures as they are.
mkdir -p "$top/packaging/windows"
python3 - "$hicolor" "$top/packaging/windows/brindle.ico" <<'PY'
import struct, sys
hicolor, out = sys.argv[1], sys.argv[2]
sides = [16, 24, 32, 48, 64, 128, 256]
pictures = [open(f"{hicolor}/{s}x{s}/apps/brindle.png", "rb").read() for s in sides]
offset = 6 + 16 * len(sides)
entries = b""
for side, data in zip(sides, pictures):
    entries += struct.pack("<BBBBHHII", side % 256, side % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(out, "wb") as ico:
    ico.write(struct.pack("<HHH", 0, 1, len(sides)) + entries + b"".join(pictures))
PY
