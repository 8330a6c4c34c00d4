#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

namespace brindle {

// Decides when the browser chrome slides away while the page scrolls down and when it comes
// back: scrolling up far enough, reaching the top, a page too short to scroll, a finished load
// or an explicit reveal. Pure state machine on the injectable clock; the page host feeds it
// scroll positions, frame scroll deltas, touches and overflow measurements.
class ChromeAutoHide {
public:
    static constexpr int kTopZone = 12;
    static constexpr int kJitter = 3;
    static constexpr int kHideDistance = 36;
    static constexpr int kShowDistance = 48;
    static constexpr int kShortPage = 160;
    static constexpr int kUnmeasured = 9999;
    static constexpr qint64 kSettleMs = 450;
    static constexpr qint64 kHideLockMs = 700;
    static constexpr int kProbeDelayMs = 80;

    using VisibilityListener = std::function<void(bool visible)>;
    // Asks the host to measure the page overflow kProbeDelayMs from now and then call
    // probeDue() followed by overflowMeasured().
    using ProbeRequest = std::function<void()>;

    ChromeAutoHide(VisibilityListener onVisibility, ProbeRequest requestProbe);

    bool visible() const { return m_visible; }
    int pageOverflow() const { return m_pageOverflow; }
    int scrollAccum() const { return m_scrollAccum; }
    bool probeQueued() const { return m_probeQueued; }

    void setVisible(bool visible);
    // The main document's vertical scroll position, in page pixels.
    void handleScroll(int y);
    // A scroll inside a frame, downwards positive.
    void handleIframeScrollDelta(int delta);
    void setTouchActive(bool down);
    // A new page: forget the position and treat the page as long until measured.
    void loadStarted();
    void probeDue() { m_probeQueued = false; }
    void overflowMeasured(int overflow);
    void reveal() { setVisible(true); }

private:
    bool showLocked() const;
    bool ignoringScroll() const;
    void accumulate(int delta);
    void queueOverflowProbe();

    VisibilityListener m_onVisibility;
    ProbeRequest m_requestProbe;
    bool m_visible = true;
    int m_lastScrollY = 0;
    int m_scrollAccum = 0;
    std::optional<qint64> m_ignoreScrollUntil;
    std::optional<qint64> m_hideLockUntil;
    bool m_touchActive = false;
    int m_pageOverflow = kUnmeasured;
    bool m_probeQueued = false;
};

// Reads the overflow probe's result: a number rounded to the nearest integer, or else the
// digits and minus signs of the text read as an integer.
std::optional<int> parseOverflowResult(const QString& text);

} // namespace brindle
