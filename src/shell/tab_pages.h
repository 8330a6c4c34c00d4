#pragma once

#include "browser/page_host.h"
#include "providers/int_setting_controller.h"
#include "providers/tabs_controller.h"
#include "services/memory_pressure_watcher.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The page of every open tab: one page host per tab, made when the tab first appears and
// dropped when it closes, so that each tab keeps its own document, scroll position and
// back/forward list. The shell's QML builds one page view per row; only the active tab's is
// shown. Hidden pages rest frozen or discarded (see planPageLifecycles) so that only the
// `live_tab_pages` most recently shown keep a renderer, and only the active one while the system
// is short of memory.
class TabPages : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell owns the tab pages")

public:
    enum Role { PageHostRole = Qt::UserRole + 1, AsleepRole };

    TabPages(TabsController* tabs, const PageServices& services, LiveTabPagesController* livePages,
             MemoryPressureWatcher* memory, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The page of the active tab; none before the tabs are loaded.
    PageHost* activePageHost() const { return m_active; }
    PageHost* pageFor(qint64 tabId) const;
    void setSampleTopEdgeColor(bool sample);
    // Brings the pages in line with the tab list: done on every change of it, and once by the
    // owner after it has connected to the signals below.
    void followTabs();

signals:
    void activePageHostChanged();
    // A tab's page was made; it is listed (and its view built) right after.
    void pageHostAdded(brindle::PageHost* host);

private:
    struct Page {
        qint64 tabId = 0;
        PageHost* host = nullptr;
        bool asleep = false;
    };

    void addPage(const BrowserTab& tab);
    void removeClosedPages(const QList<BrowserTab>& tabs);
    void restPages();

    QPointer<TabsController> m_tabs;
    PageServices m_services;
    QPointer<LiveTabPagesController> m_livePages;
    QPointer<MemoryPressureWatcher> m_memory;
    QList<Page> m_pages;
    // Tab ids, the one shown last first; pages never shown are at the end.
    QList<qint64> m_shownOrder;
    PageHost* m_active = nullptr;
    bool m_sampleTopEdgeColor = false;
};

} // namespace brindle
