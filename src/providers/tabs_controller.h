#pragma once

#include "browser_tab.h"
#include "closed_tab_stack.h"
#include "core/navigation_input.h"
#include "record_list_model.h"

#include <QObject>

namespace brindle {

class BrowsingTables;
class DevPanelSessionsController;
class TabPictures;

// The open tabs and the selected one. Every change is written to its tabs table first, then
// the rows are read back and published as one TabState. There is always at least one tab
// once loaded: whenever the list would become empty, a home tab is created. Each operation
// writes its rows as one unit, so a failure leaves the rows and the published state as they were.
class TabsController : public QObject {
    Q_OBJECT
    Q_PROPERTY(brindle::TabState state READ state NOTIFY stateChanged)
    Q_PROPERTY(brindle::RecordListModelBase* model READ model CONSTANT)
    // A tab closed in this run can be opened again.
    Q_PROPERTY(bool canReopenClosedTab READ canReopenClosedTab NOTIFY stateChanged)

public:
    // Background tabs unused for this long fall asleep (exactly this long counts).
    static constexpr qint64 kStaleAfterMs = 5 * 60 * 1000;

    // The rows live in `tables` and the tabs' pictures in `pictures`, both outliving it: the
    // profile's own for the main window, ones that leave nothing on disk for a private one.
    TabsController(DevPanelSessionsController* devSessions, BrowsingTables& tables, TabPictures& pictures,
                   QObject* parent = nullptr);

    const TabState& state() const { return m_state; }
    RecordListModelBase* model() { return &m_model; }

    // Restores the last session when restore_last_session is on, else starts with one home tab.
    void load();
    qint64 newTab(const QString& url = QString::fromLatin1(kHomeAddress));
    // A tab for `url` after the others, behind the selected one, which stays selected.
    qint64 openBackgroundTab(const QString& url);
    void selectTab(qint64 id);
    void closeTab(qint64 id);
    void closeAllTabs();
    bool canReopenClosedTab() const { return !m_closed.isEmpty(); }
    // Opens the most recently closed tab again, at its address and as the selected tab; none
    // when no tab was closed.
    std::optional<qint64> reopenClosedTab();
    void setTitle(qint64 id, const QString& title);
    // The address a tab's page went to while another tab was shown; its activity time stays.
    void setUrl(qint64 id, const QString& url);
    // The page's icon (a file address from FaviconStore) for the tab of `id`. A new address
    // takes its site's stored icon (or none) by itself.
    void setFavicon(qint64 id, const QString& fileAddress);
    // Stores a committed navigation on the selected tab and wakes it.
    void navigateActive(const QString& url, const std::optional<QString>& title = std::nullopt);
    // Puts background page tabs to sleep that have been idle for kStaleAfterMs.
    void sleepStale();

signals:
    void stateChanged();

private:
    std::optional<BrowserTab> tab(qint64 id) const;
    QList<BrowserTab> readTabs() const;
    void publish(QList<BrowserTab> tabs, std::optional<qint64> activeId);
    void reload();
    // Keeps the tab of `id` (as last published) on the closed-tab stack.
    void rememberClosed(qint64 id);

    DevPanelSessionsController* m_devSessions;
    BrowsingTables& m_tables;
    TabPictures& m_pictures;
    TabState m_state;
    RecordListModel<BrowserTab> m_model;
    ClosedTabStack m_closed;
};

} // namespace brindle
