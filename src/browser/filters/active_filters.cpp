#include "active_filters.h"

#include "browser/filters/registrable_domain.h"

namespace brindle {

void ActiveFilters::setLists(std::shared_ptr<const CompiledFilters> lists)
{
    if (lists && lists->isEmpty()) {
        lists.reset();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_state.lists = std::move(lists);
    }
    emit changed();
}

void ActiveFilters::setAllowedSites(const QStringList& registrableDomains)
{
    auto sites = std::make_shared<SiteSet>();
    for (const QString& domain : registrableDomains) {
        sites->insert(domain.toLower().toStdString());
    }
    {
        const std::lock_guard lock(m_mutex);
        m_state.allowedSites = std::move(sites);
    }
    emit changed();
}

ActiveFilters::Snapshot ActiveFilters::snapshot() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

bool ActiveFilters::hasLists() const { return snapshot().lists != nullptr; }

bool ActiveFilters::allowedIn(const Snapshot& state, const QUrl& pageUrl)
{
    if (!state.allowedSites || state.allowedSites->empty()) {
        return false;
    }
    const std::string host = pageUrl.host(QUrl::FullyEncoded).toLower().toStdString();
    return !host.empty() && state.allowedSites->contains(std::string(registrableDomain(host)));
}

bool ActiveFilters::isAllowedSite(const QUrl& pageUrl) const { return allowedIn(snapshot(), pageUrl); }

FilterVerdict ActiveFilters::match(const QUrl& url, const QUrl& pageUrl, FilterResourceType type) const
{
    const Snapshot state = snapshot();
    if (!state.lists || allowedIn(state, pageUrl.isEmpty() ? url : pageUrl)) {
        return {};
    }
    const QByteArray address = url.toEncoded();
    const QByteArray page = pageUrl.toEncoded();
    return state.lists->match(FilterRequest{std::string_view(address.constData(), size_t(address.size())),
                                            std::string_view(page.constData(), size_t(page.size())), type});
}

QString ActiveFilters::cosmeticStyleSheet(const QUrl& pageUrl) const
{
    const Snapshot state = snapshot();
    if (!state.lists || allowedIn(state, pageUrl)) {
        return {};
    }
    const QByteArray page = pageUrl.toEncoded();
    return state.lists->cosmeticStyleSheet(std::string_view(page.constData(), size_t(page.size())));
}

} // namespace brindle
