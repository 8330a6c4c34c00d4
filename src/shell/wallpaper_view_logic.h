#pragma once

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The decisions of the wallpaper backdrop and picker, so that their QML only binds and draws.
// Wallpaper values are the maps of the wallpaper providers ({id, picture}; empty for none).
class WallpaperViewLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double kDimmedOpacity = 0.72;
    static constexpr double kOrnamentTint = 0.25;

    // What the backdrop draws under its content: "gradient" (wallpapers switched off, or the
    // current wallpaper still loading or failed) or "image" (the current wallpaper's picture,
    // itself drawing the gradient when there is no wallpaper or no picture to show).
    Q_INVOKABLE static QString backdropLayer(bool enabled, bool loading, bool failed);
    // The picture at full strength on the desktop, dimmed on the phone.
    Q_INVOKABLE static double imageOpacity(bool fullStrength) { return fullStrength ? 1.0 : kDimmedOpacity; }
    // A dimmed picture gets a vertical scrim over it, from `scrimTop` to `scrimBottom`.
    Q_INVOKABLE static bool scrimShown(bool enabled, bool fullStrength) { return enabled && !fullStrength; }
    Q_INVOKABLE static QColor scrimTop(bool dark);
    Q_INVOKABLE static QColor scrimBottom(bool dark);
    // The diagonal fallback gradient's colours, top left to bottom right.
    Q_INVOKABLE static QVariantList fallbackColors(bool dark);
    // The size to decode a picture at so that it covers `cover` (device pixels) with its own
    // proportions: `cover` when the picture is larger, else the picture's own size, since decoding
    // it larger only adds memory and upload time (the scene scales it up as well). `cover` too when
    // the picture's size is not known.
    static QSize decodeSize(const QSize& picture, const QSize& cover);
    // The same for a picture's address (a local file or a resource), read from its header.
    Q_INVOKABLE static QSize pictureDecodeSize(const QUrl& picture, const QSize& cover);
    // The phone home's mesh ornament over the backdrop: a tint over a wallpaper, whole without.
    Q_INVOKABLE static double ornamentOpacity(bool wallpaperShown) { return wallpaperShown ? kOrnamentTint : 1.0; }

    // The picker's choices in order, each {value, label, auto, selected, picture}: "Auto" first,
    // then one per catalogue entry while the catalogue has a value.
    Q_INVOKABLE static QVariantList pickerChoices(const QString& selection, const QVariantList& entries, bool hasValue);
    // Where the keyboard starts in the strip: the selected choice, else "Auto".
    Q_INVOKABLE static int selectedChoice(const QVariantList& choices);
    // The muted line under the strip; empty while the catalogue loads or has entries.
    Q_INVOKABLE static QString pickerMessage(bool loading, bool failed, int count, const QString& host);
};

} // namespace brindle
