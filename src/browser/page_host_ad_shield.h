#pragma once

#include <QObject>
#include <QUrl>

namespace brindle {

// How many requests the ad blocker refused for the page, counted from the start of each of its
// loads. The profile's interceptor does not know which page made a request, only the site it
// was made for (its first party); a request counts for this page when that is the page's site.
class PageAdShield : public QObject {
    Q_OBJECT
    Q_PROPERTY(int blockedCount READ blockedCount NOTIFY blockedCountChanged)

public:
    using QObject::QObject;

    int blockedCount() const { return m_blocked; }

    // A request refused somewhere in the profile for a page of `firstParty`, while this page
    // shows `pageAddress`.
    void noteBlocked(const QUrl& firstParty, const QUrl& pageAddress);
    // A new document is on its way: what was refused for the old one no longer counts.
    void loadStarted();

signals:
    void blockedCountChanged();

private:
    int m_blocked = 0;
};

} // namespace brindle
