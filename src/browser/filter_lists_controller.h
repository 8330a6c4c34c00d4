#pragma once

#include "browser/filters/active_filters.h"
#include "core/filter_list_store.h"
#include "providers/list_controller.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <optional>

namespace brindle {

// A subscribed filter list as the settings show it.
struct FilterListEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(int ruleCount MEMBER ruleCount CONSTANT)
    Q_PROPERTY(qint64 lastUpdated MEMBER lastUpdated CONSTANT)
    Q_PROPERTY(bool updating MEMBER updating CONSTANT)

public:
    QString id;
    QString title;
    QString url;
    int ruleCount = 0;
    qint64 lastUpdated = 0; // 0: not downloaded yet
    bool updating = false;

    bool operator==(const FilterListEntry&) const = default;
};

// The filter lists the ad blocker applies besides its own rules: the service's default lists
// (filters/index.json) and the ones the user adds by address, each downloaded again once its
// interval has passed, and the sites the user lets show ads. Every change is compiled off the
// event loop and put in force through ActiveFilters; a start reads the compiled copy from the
// cache. A download that fails keeps the list as it was.
class FilterListsController : public brindle::ListController, public RecordListHolder<FilterListEntry> {
    Q_OBJECT
    Q_PROPERTY(QStringList allowedSites READ allowedSites NOTIFY allowedSitesChanged)

public:
    // A list's largest size: several times the biggest published lists.
    static constexpr qint64 kMaxListBytes = 16 * 1024 * 1024;

    explicit FilterListsController(ActiveFilters* active, QObject* parent = nullptr);

    RecordListModelBase* model() override { return &m_model; }
    void reload() override;

    // Puts the cached lists and allowed sites in force, then fetches the index and downloads
    // what is due. Once per run; later calls do nothing.
    void start();

    // Each reports failure through errorReported (and updateFailed), never by throwing.
    Q_INVOKABLE void updateNow(const QString& id);
    Q_INVOKABLE void remove(const QString& id);
    // An https address (http only to loopback); the list is downloaded at once.
    Q_INVOKABLE void addByAddress(const QString& address);

    QStringList allowedSites() const { return m_allowedSites; }
    // The registrable domain of the page's address, as the allowed sites name it ("" for none).
    Q_INVOKABLE QString siteOf(const QString& pageUrl) const;
    Q_INVOKABLE void setAllowedOnSite(const QString& pageUrl, bool allowed);

signals:
    void errorReported(const QString& message);
    void updateFailed(const QString& id, const QString& message);
    // The compiled lists in force were replaced (also by the cache at start).
    void listsApplied();
    void allowedSitesChanged();

private:
    // The stored lists; none (and the failure reported) when the database cannot give them.
    std::optional<QList<FilterListRow>> storedRows();
    QCoro::Task<> refresh();
    QCoro::Task<> fetchIndex();
    void enqueue(const QStringList& ids);
    void kick();
    QCoro::Task<> runQueue();
    QCoro::Task<bool> download(FilterListRow row);
    QCoro::Task<> applyStored(bool fromCache);
    void fail(const QString& id, const QString& message);
    void guard(const std::function<void()>& work);

    ActiveFilters* m_active;
    RecordListModel<FilterListEntry> m_model;
    QNetworkAccessManager m_network;
    QTimer m_dueTimer;
    QStringList m_queue;
    QSet<QString> m_updating;
    QStringList m_allowedSites;
    bool m_started = false;
    bool m_running = false;
    bool m_loadCachePending = false;
    bool m_rebuildPending = false;
};

} // namespace brindle
