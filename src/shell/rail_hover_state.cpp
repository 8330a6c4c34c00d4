#include "rail_hover_state.h"

namespace brindle {

RailHoverState::RailHoverState(QObject* parent) : RailHoverState(ViewTimerFactory::system(), parent) {}

RailHoverState::RailHoverState(ViewTimerFactory& timers, QObject* parent)
    : QObject(parent), m_expandTimer(timers.create([this] { onExpandTimeout(); })),
      m_collapseTimer(timers.create([this] { onCollapseTimeout(); }))
{
}

// A timer firing into a destroyed rail would touch freed state.
RailHoverState::~RailHoverState() { cancelTimers(); }

void RailHoverState::setPinned(bool pinned)
{
    if (pinned == m_pinned) {
        return;
    }
    const bool wasExpanded = expanded();
    m_pinned = pinned;
    cancelTimers();
    emit pinnedChanged();
    // Pinning an open rail keeps it open, but no longer as a hover expansion lying over the page.
    if (pinned && m_hoverExpanded) {
        setHoverExpanded(false);
    }
    if (expanded() != wasExpanded) {
        emit expandedChanged();
    }
}

void RailHoverState::pointerEntered()
{
    setPointerInside(true);
    if (m_pinned) {
        return;
    }
    cancelTimers();
    m_expandTimer->start(kExpandDelayMs);
}

void RailHoverState::pointerLeft()
{
    setPointerInside(false);
    if (m_pinned) {
        return;
    }
    m_expandTimer->stop();
    if (!m_menuOpen) {
        armCollapse();
    }
}

void RailHoverState::expandNow()
{
    if (m_pinned) {
        return;
    }
    cancelTimers();
    if (!m_hoverExpanded) {
        setHoverExpanded(true);
    }
}

void RailHoverState::menuOpened()
{
    cancelTimers();
    setMenuOpen(true);
}

void RailHoverState::menuClosed()
{
    setMenuOpen(false);
    if (!m_pinned && !m_pointerInside) {
        armCollapse();
    }
}

void RailHoverState::cancelTimers()
{
    m_expandTimer->stop();
    m_collapseTimer->stop();
}

void RailHoverState::armCollapse()
{
    m_collapseTimer->stop();
    m_collapseTimer->start(kCollapseDelayMs);
}

void RailHoverState::onExpandTimeout()
{
    if (!m_pinned && !m_hoverExpanded) {
        setHoverExpanded(true);
    }
}

void RailHoverState::onCollapseTimeout()
{
    if (!m_pinned && !m_menuOpen && m_hoverExpanded) {
        setHoverExpanded(false);
    }
}

void RailHoverState::setHoverExpanded(bool hoverExpanded)
{
    if (hoverExpanded == m_hoverExpanded) {
        return;
    }
    const bool wasExpanded = expanded();
    m_hoverExpanded = hoverExpanded;
    emit hoverExpandedChanged(hoverExpanded);
    if (expanded() != wasExpanded) {
        emit expandedChanged();
    }
}

void RailHoverState::setMenuOpen(bool open)
{
    if (open != m_menuOpen) {
        m_menuOpen = open;
        emit menuOpenChanged();
    }
}

void RailHoverState::setPointerInside(bool inside)
{
    if (inside != m_pointerInside) {
        m_pointerInside = inside;
        emit pointerInsideChanged();
    }
}

} // namespace brindle
