#pragma once

namespace brindle {

// Tells when the first screen of a start is complete: at once when the start shows a screen that
// loads nothing (the home, a sleeping tab), else once the first page's load has ended, whatever
// its outcome. Work that the first screen does not need waits for it, so that it does not compete
// with the first page for the processors and the network. Each call answers true only for the
// event that completes the screen, and false before and ever after.
class StartupSettle {
public:
    // What the start opened: a page that loads or not.
    bool begin(bool pageLoads);
    // The page's progress reports.
    bool pageReport(bool loading);
    // The home shown in place of the page.
    bool homeShown();

private:
    enum class Phase { NotBegun, AwaitingLoad, Loading, Settled };

    bool settle();

    Phase m_phase = Phase::NotBegun;
    // The page's reports that came before the start said what it opened: a load begun, and
    // maybe ended as well.
    bool m_loadSeen = false;
    bool m_loadEnded = false;
};

} // namespace brindle
