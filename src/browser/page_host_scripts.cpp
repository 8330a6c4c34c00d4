#include "page_host_scripts.h"

#include "page_scripts.h"

#include <utility>

namespace brindle {

void PageScripts::detach()
{
    m_viewAttached = false;
    std::map<int, Done> orphaned;
    orphaned.swap(m_pending);
    for (auto& [ticket, done] : orphaned) {
        done(QVariant());
    }
}

void PageScripts::run(const QString& name, int worldId, Done done)
{
    runSource(pageScript(name), worldId, std::move(done));
}

void PageScripts::runSource(const QString& source, int worldId, Done done)
{
    if (!m_viewAttached) {
        if (done) {
            done(QVariant());
        }
        return;
    }
    int ticket = 0;
    if (done) {
        ticket = ++m_lastTicket;
        m_pending.emplace(ticket, std::move(done));
    }
    emit scriptRequested(source, worldId, ticket);
}

void PageScripts::scriptFinished(int ticket, const QVariant& result)
{
    const auto pending = m_pending.find(ticket);
    if (pending == m_pending.end()) {
        return;
    }
    const Done done = std::move(pending->second);
    m_pending.erase(pending);
    done(result);
}

} // namespace brindle
