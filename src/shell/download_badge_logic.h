#pragma once

#include "core/l10n_bundle.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The download badge's texts and the size of its queue panel, as the badge draws them.
class DownloadBadgeLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The badge's status line for the running job: "DL 42%" while it downloads, "Wait" while it
    // is queued, "100%" when nothing runs.
    Q_INVOKABLE static QString statusLine(bool downloading, bool queued, double progress);
    // The progress the collapsed badge draws: in steps of 1/50, so that it redraws only for
    // visible changes; exact while the panel is open.
    Q_INVOKABLE static double shownProgress(double progress, bool panelOpen);
    // The queue panel's height for `jobs` active jobs in `room` logical pixels between the
    // window's top and bottom limits; a short window (or a keyboard over its bottom) gets at
    // most 232.
    Q_INVOKABLE static double panelHeight(int jobs, double room, double keyboardCover, double availableHeight,
                                          double screenHeight);
    // "3 in queue", or "1 saving · 3 total" while one downloads, in the bundle's language.
    Q_INVOKABLE static QString queueSummary(const brindle::L10nBundle& l10n, int downloading, int active);
};

} // namespace brindle
