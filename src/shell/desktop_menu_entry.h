#pragma once

#include <QObject>
#include <QString>

namespace brindle {

// One row of the desktop menu card. The card reports a tap by group and entry index and by
// `action`, a name the opener chooses for what the row does ("home", "reload", ...).
// Plain JavaScript objects with the same fields serve as well.
struct DesktopMenuEntry {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(QString action MEMBER action CONSTANT)

public:
    QString icon; // a Material icon name
    QString label;
    bool enabled = true;
    QString action;
};

} // namespace brindle
