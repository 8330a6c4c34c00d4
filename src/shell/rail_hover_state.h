#pragma once

#include "view_timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brindle {

// When the collapsed vertical tab rail opens over the page and when it closes again: it opens
// after the pointer has rested on it for a while or on a click of its empty area, and closes
// shortly after the pointer leaves, but never while its tab menu is open. A pinned rail is
// always open and ignores all of this.
class RailHoverState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pinned READ pinned WRITE setPinned NOTIFY pinnedChanged)
    Q_PROPERTY(bool hoverExpanded READ hoverExpanded NOTIFY hoverExpandedChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuOpenChanged)
    Q_PROPERTY(bool pointerInside READ pointerInside NOTIFY pointerInsideChanged)

public:
    // Long enough that sweeping across the rail on the way to the page does not open it.
    static constexpr int kExpandDelayMs = 1500;
    // Short enough to feel like a response to leaving, long enough to forgive a slip.
    static constexpr int kCollapseDelayMs = 400;

    explicit RailHoverState(QObject* parent = nullptr);
    RailHoverState(ViewTimerFactory& timers, QObject* parent = nullptr);
    ~RailHoverState() override;

    bool pinned() const { return m_pinned; }
    void setPinned(bool pinned);
    bool hoverExpanded() const { return m_hoverExpanded; }
    bool expanded() const { return m_pinned || m_hoverExpanded; }
    bool menuOpen() const { return m_menuOpen; }
    bool pointerInside() const { return m_pointerInside; }

    Q_INVOKABLE void pointerEntered();
    Q_INVOKABLE void pointerLeft();
    // A click on the empty area at the top or bottom of the collapsed rail.
    Q_INVOKABLE void expandNow();
    Q_INVOKABLE void menuOpened();
    // Call before running the chosen menu item, so that the collapse is armed either way.
    Q_INVOKABLE void menuClosed();

signals:
    void pinnedChanged();
    // Also the report to the shell, which moves the page aside while the rail lies over it.
    void hoverExpandedChanged(bool hoverExpanded);
    void expandedChanged();
    void menuOpenChanged();
    void pointerInsideChanged();

private:
    void cancelTimers();
    void armCollapse();
    void onExpandTimeout();
    void onCollapseTimeout();
    void setHoverExpanded(bool expanded);
    void setMenuOpen(bool open);
    void setPointerInside(bool inside);

    std::unique_ptr<ViewTimer> m_expandTimer;
    std::unique_ptr<ViewTimer> m_collapseTimer;
    bool m_pinned = false;
    bool m_hoverExpanded = false;
    bool m_menuOpen = false;
    bool m_pointerInside = false;
};

} // namespace brindle
