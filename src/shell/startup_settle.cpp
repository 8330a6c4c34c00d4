#include "startup_settle.h"

namespace brindle {

bool StartupSettle::begin(bool pageLoads)
{
    if (m_phase != Phase::NotBegun) {
        return false;
    }
    if (!pageLoads || m_loadEnded) {
        return settle();
    }
    m_phase = m_loadSeen ? Phase::Loading : Phase::AwaitingLoad;
    return false;
}

bool StartupSettle::pageReport(bool loading)
{
    switch (m_phase) {
    case Phase::NotBegun:
        m_loadEnded = m_loadSeen && !loading;
        m_loadSeen = m_loadSeen || loading;
        return false;
    case Phase::AwaitingLoad:
        // A report that the page is idle before its load has begun is the page as it was.
        if (loading) {
            m_phase = Phase::Loading;
        }
        return false;
    case Phase::Loading:
        return loading ? false : settle();
    case Phase::Settled:
        return false;
    }
    return false;
}

bool StartupSettle::homeShown() { return m_phase == Phase::Settled ? false : settle(); }

bool StartupSettle::settle()
{
    m_phase = Phase::Settled;
    return true;
}

} // namespace brindle
