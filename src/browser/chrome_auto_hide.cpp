#include "chrome_auto_hide.h"

#include "core/clock.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdlib>

namespace brindle {

ChromeAutoHide::ChromeAutoHide(VisibilityListener onVisibility, ProbeRequest requestProbe)
    : m_onVisibility(std::move(onVisibility)), m_requestProbe(std::move(requestProbe))
{
}

void ChromeAutoHide::setVisible(bool visible)
{
    if (visible == m_visible) {
        return;
    }
    m_visible = visible;
    m_scrollAccum = 0;
    const qint64 now = Clock::nowMs();
    m_ignoreScrollUntil = now + kSettleMs;
    if (visible) {
        m_hideLockUntil.reset();
    } else {
        m_hideLockUntil = now + kHideLockMs;
        queueOverflowProbe();
    }
    if (m_onVisibility) {
        m_onVisibility(visible);
    }
}

bool ChromeAutoHide::ignoringScroll() const { return m_ignoreScrollUntil && Clock::nowMs() < *m_ignoreScrollUntil; }

bool ChromeAutoHide::showLocked() const
{
    if (m_touchActive && !m_visible) {
        return true;
    }
    return m_hideLockUntil && Clock::nowMs() < *m_hideLockUntil;
}

void ChromeAutoHide::accumulate(int delta)
{
    if ((m_scrollAccum > 0 && delta < 0) || (m_scrollAccum < 0 && delta > 0)) {
        m_scrollAccum = 0;
    }
    m_scrollAccum += delta;
}

void ChromeAutoHide::handleScroll(int y)
{
    if (ignoringScroll()) {
        m_lastScrollY = y;
        return;
    }
    if (y > kTopZone) {
        const int delta = y - m_lastScrollY;
        m_lastScrollY = y;
        if (std::abs(delta) < kJitter) {
            return;
        }
        accumulate(delta);
        if (m_scrollAccum >= kHideDistance && m_visible) {
            if (m_pageOverflow >= kShortPage) {
                setVisible(false);
            } else {
                // Too short to hide for now; the page may have grown since it was measured.
                m_scrollAccum = 0;
                queueOverflowProbe();
            }
            return;
        }
        if (m_scrollAccum > -kShowDistance) {
            return;
        }
    } else {
        m_lastScrollY = y;
        m_scrollAccum = 0;
    }
    if (!m_visible && !showLocked()) {
        setVisible(true);
    }
}

void ChromeAutoHide::handleIframeScrollDelta(int delta)
{
    if (ignoringScroll() || std::abs(delta) < kJitter) {
        return;
    }
    accumulate(delta);
    if (m_scrollAccum >= kHideDistance && m_visible) {
        setVisible(false);
    } else if (m_scrollAccum <= -kShowDistance && !m_visible && !showLocked()) {
        setVisible(true);
    }
}

void ChromeAutoHide::setTouchActive(bool down)
{
    m_touchActive = down;
    if (!down) {
        m_hideLockUntil.reset();
        m_scrollAccum = 0;
    }
}

void ChromeAutoHide::loadStarted()
{
    m_lastScrollY = 0;
    m_scrollAccum = 0;
    m_pageOverflow = kUnmeasured;
}

void ChromeAutoHide::overflowMeasured(int overflow)
{
    m_pageOverflow = overflow;
    if (overflow < kShortPage && !m_visible) {
        setVisible(true);
    }
}

void ChromeAutoHide::queueOverflowProbe()
{
    if (m_probeQueued) {
        return;
    }
    m_probeQueued = true;
    if (m_requestProbe) {
        m_requestProbe();
    }
}

std::optional<int> parseOverflowResult(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (ok && std::isfinite(number)) {
        return static_cast<int>(std::lround(number));
    }
    static const QRegularExpression notDigitOrMinus(QStringLiteral("[^0-9-]"));
    QString digits = trimmed;
    digits.remove(notDigitOrMinus);
    const int value = digits.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace brindle
