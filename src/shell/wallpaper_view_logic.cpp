#include "wallpaper_view_logic.h"

#include "picture_path.h"

#include <QImageReader>
#include <algorithm>

namespace brindle {
namespace {

const QString kAuto = QStringLiteral("auto");

QVariantMap choice(const QString& value, const QString& label, bool isAuto, bool selected, const QString& picture)
{
    return {{QStringLiteral("value"), value},
            {QStringLiteral("label"), label},
            {QStringLiteral("auto"), isAuto},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("picture"), picture}};
}

} // namespace

QString WallpaperViewLogic::backdropLayer(bool enabled, bool loading, bool failed)
{
    return enabled && !loading && !failed ? QStringLiteral("image") : QStringLiteral("gradient");
}

QColor WallpaperViewLogic::scrimTop(bool dark) { return dark ? QColor(0, 0, 0, 148) : QColor(255, 255, 255, 102); }

QColor WallpaperViewLogic::scrimBottom(bool dark) { return dark ? QColor(0, 0, 0, 199) : QColor(255, 255, 255, 158); }

QVariantList WallpaperViewLogic::fallbackColors(bool dark)
{
    if (dark) {
        return {QColor(0x2B, 0x22, 0x4A), QColor(0x2A, 0x26, 0x50), QColor(0x26, 0x2C, 0x48), QColor(0x1E, 0x26, 0x33)};
    }
    return {QColor(0xF3, 0xEC, 0xFC), QColor(0xEA, 0xF2, 0xFB), QColor(0xFB, 0xEF, 0xEA)};
}

QSize WallpaperViewLogic::decodeSize(const QSize& picture, const QSize& cover)
{
    if (picture.isEmpty() || cover.isEmpty()) {
        return cover;
    }
    // The scale at which the picture just covers the area.
    const double scale = std::max(double(cover.width()) / picture.width(), double(cover.height()) / picture.height());
    return scale < 1.0 ? cover : picture;
}

QSize WallpaperViewLogic::pictureDecodeSize(const QUrl& picture, const QSize& cover)
{
    const QString path = readablePicturePath(picture);
    if (path.isEmpty()) {
        return cover;
    }
    // Only the header is read.
    return decodeSize(QImageReader(path).size(), cover);
}

QVariantList WallpaperViewLogic::pickerChoices(const QString& selection, const QVariantList& entries, bool hasValue)
{
    QVariantList choices{choice(kAuto, QStringLiteral("Auto"), true, selection.isEmpty() || selection == kAuto, {})};
    if (!hasValue) {
        return choices;
    }
    for (const QVariant& item : entries) {
        const QVariantMap entry = item.toMap();
        const QString id = entry.value(QStringLiteral("id")).toString();
        choices.append(choice(id, id, false, selection == id, entry.value(QStringLiteral("picture")).toString()));
    }
    return choices;
}

int WallpaperViewLogic::selectedChoice(const QVariantList& choices)
{
    for (int index = 0; index < choices.size(); ++index) {
        if (choices.at(index).toMap().value(QStringLiteral("selected")).toBool()) {
            return index;
        }
    }
    return 0;
}

QString WallpaperViewLogic::pickerMessage(bool loading, bool failed, int count, const QString& host)
{
    if (failed) {
        return QStringLiteral("Could not load wallpapers");
    }
    if (loading || count > 0) {
        return {};
    }
    return QStringLiteral("No wallpapers yet — they sync from ") + host;
}

} // namespace brindle
