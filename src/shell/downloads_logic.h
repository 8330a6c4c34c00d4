#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// How the downloads screen shows one download, by its state (the numbers of DownloadState):
// status line, tile colour and icon, the card's trailing action, the progress bar.
class DownloadsLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // 1023 B, 1.0 KB, 1.5 MB: below 1024 as bytes, below 1 MiB in KB, else in MB, one decimal.
    Q_INVOKABLE static QString formatBytes(qint64 bytes);
    // "received / total" while running with a known size; otherwise empty, and the screen shows
    // the locale text of statusKey().
    Q_INVOKABLE static QString sizeLine(int state, qint64 received, qint64 total);
    Q_INVOKABLE static QString statusKey(int state);
    // The status line of a finished card: the state's text, and for a failed download the
    // reason ("Failed · Download failed (404)"), so the user sees why no file is there.
    Q_INVOKABLE static QString statusLine(const QString& stateText, int state, const QString& error);
    Q_INVOKABLE static QColor tileColor(int state);
    Q_INVOKABLE static QString icon(int state);
    // "cancel" while running, "openFolder" for a completed file that has a path, else empty.
    Q_INVOKABLE static QString trailingAction(int state, const QString& path);
    // received / total with a known size, -1 for the indeterminate bar.
    Q_INVOKABLE static double progressFraction(qint64 received, qint64 total);

    // Opens the folder holding `path` with the system's file manager; false when it could not.
    Q_INVOKABLE static bool openContainingFolder(const QString& path);
};

} // namespace brindle
