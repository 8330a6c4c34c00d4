#include "page_host_zoom.h"

#include "core/browsing_tables.h"
#include "core/errors.h"
#include "core/local_db.h"
#include "core/setting_keys.h"
#include "zoom_steps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

namespace brindle {
namespace {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

} // namespace

PageZoom::PageZoom(BrowsingTables& tables, QObject* parent)
    : QObject(parent), m_tables(tables), m_level(kDefaultZoom), m_defaultLevel(kDefaultZoom)
{
}

int PageZoom::percent() const { return zoomPercent(m_level); }

bool PageZoom::custom() const { return !sameZoom(m_level, m_defaultLevel); }

// The level chosen in the settings for sites without their own, read again as each site opens
// (so a new choice applies from the next site on), and kept on the ladder.
void PageZoom::readDefaultLevel()
{
    m_defaultLevel = kDefaultZoom;
    try {
        const int percent =
            LocalDb::getSetting(QString::fromLatin1(settings::kDefaultZoom)).value_or(QString()).toInt();
        if (percent > 0) {
            m_defaultLevel = zoomStep(percent / 100.0, 0);
        }
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

void PageZoom::attach(QObject* view)
{
    detach();
    m_view = qobject_cast<QQuickItem*>(view);
    if (!m_view) {
        return;
    }
    connect(m_view, &QQuickItem::windowChanged, this, &PageZoom::followWindow);
    followWindow();
    apply();
}

void PageZoom::detach()
{
    if (m_view) {
        disconnect(m_view, nullptr, this, nullptr);
    }
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    m_view = nullptr;
    m_window = nullptr;
}

// The window sees every wheel turn before the web view does, so the engine never zooms on its
// own (its steps are not the ladder, and it forgets them on the next navigation).
void PageZoom::followWindow()
{
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    m_window = m_view ? m_view->window() : nullptr;
    if (m_window) {
        m_window->installEventFilter(this);
    }
}

void PageZoom::showAddress(const QUrl& address)
{
    const QString host = address.host().toLower();
    if (host == m_host) {
        return;
    }
    m_host = host;
    readDefaultLevel();
    double level = m_defaultLevel;
    if (!host.isEmpty()) {
        try {
            level = m_tables.siteZoom(host).value_or(m_defaultLevel);
        } catch (const std::exception& error) {
            emit errorReported(failureText(error));
        }
    }
    setLevel(level);
}

void PageZoom::reset()
{
    setLevel(m_defaultLevel);
    store();
}

void PageZoom::step(int direction)
{
    setLevel(zoomStep(m_level, direction));
    store();
}

void PageZoom::setLevel(double level)
{
    const bool changed = !sameZoom(level, m_level);
    m_level = level;
    apply();
    if (changed) {
        emit levelChanged();
    }
}

// A level back at the default (the settings' one) leaves no row behind.
void PageZoom::store()
{
    if (m_host.isEmpty()) {
        return;
    }
    try {
        if (sameZoom(m_level, m_defaultLevel)) {
            m_tables.clearSiteZoom(m_host);
        } else {
            m_tables.setSiteZoom(m_host, m_level);
        }
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

// The view keeps the factor it is given across its own navigations.
void PageZoom::apply()
{
    if (m_view && !sameZoom(m_view->property("zoomFactor").toDouble(), m_level)) {
        m_view->setProperty("zoomFactor", m_level);
    }
}

bool PageZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || watched != m_window || !m_view || !m_view->isVisible()) {
        return false;
    }
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier) || !m_view->contains(m_view->mapFromScene(wheel->position()))) {
        return false;
    }
    m_wheelPending += wheel->angleDelta().y();
    while (std::abs(m_wheelPending) >= kWheelNotch) {
        const int direction = m_wheelPending > 0 ? 1 : -1;
        m_wheelPending -= direction * kWheelNotch;
        step(direction);
    }
    return true;
}

} // namespace brindle
