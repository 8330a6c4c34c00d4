#include "filter_lists_controller.h"

#include "browser/filter_list_files.h"
#include "browser/page_decisions.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/service_endpoint.h"
#include "services/capped_fetch.h"
#include "services/filter_list_index.h"

#include <QCoroFuture>
#include <QNetworkRequest>
#include <QPointer>
#include <QtConcurrent>
#include <algorithm>
#include <chrono>

namespace brindle {
namespace {

constexpr std::chrono::milliseconds kIndexTimeout(8000);
constexpr std::chrono::milliseconds kListTimeout(60000);
// How often a running browser looks for lists whose interval has passed.
constexpr std::chrono::hours kDueCheckPeriod(1);

FilterListRow newRow(const QString& id, const QString& title, const QUrl& url, bool fromIndex)
{
    FilterListRow row;
    row.id = id;
    row.title = title;
    row.url = url.toString(QUrl::FullyEncoded);
    row.updateIntervalMs = FilterListStore::kDefaultUpdateIntervalMs;
    row.fromIndex = fromIndex;
    return row;
}

bool isDue(const FilterListRow& row, qint64 now)
{
    return row.lastUpdated <= 0 || now - row.lastUpdated >= row.updateIntervalMs;
}

// A downloaded list checked, counted and kept: off the event loop, since compiling a large list
// takes far longer than a frame.
struct PreparedList {
    int ruleCount = 0;
    QString textSha256;
    QString failure;
};

PreparedList prepareList(const QString& id, const QByteArray& text)
{
    const std::string_view view(text.constData(), size_t(text.size()));
    const FilterListStats stats = FilterEngine::compile(std::span(&view, 1)).stats();
    PreparedList prepared;
    prepared.ruleCount = stats.networkRules + stats.cosmeticRules;
    if (prepared.ruleCount == 0) {
        prepared.failure = QStringLiteral("Not a filter list");
        return prepared;
    }
    try {
        FilterListFiles::storeText(id, text);
    } catch (const std::exception& error) {
        prepared.failure = failureText(error);
        return prepared;
    }
    prepared.textSha256 = FilterListFiles::sha256Hex(text);
    return prepared;
}

QString downloadFailure(const CappedAnswer& answer)
{
    if (answer.status == 0) {
        return answer.failure.isEmpty() ? QStringLiteral("Download failed") : answer.failure;
    }
    if (answer.status != 200) {
        return QStringLiteral("Download failed (%1)").arg(answer.status);
    }
    if (answer.tooLarge) {
        return QStringLiteral("Filter list too large");
    }
    return answer.complete ? QString() : answer.failure;
}

} // namespace

FilterListsController::FilterListsController(ActiveFilters* active, QObject* parent)
    : ListController(parent), m_active(active), m_model(this)
{
    m_dueTimer.setInterval(kDueCheckPeriod);
    connect(&m_dueTimer, &QTimer::timeout, this, [this] { refresh(); });
    reloadLater();
}

void FilterListsController::reload()
{
    QList<FilterListEntry> entries;
    for (const FilterListRow& row : FilterListStore::list()) {
        entries.append({row.id, row.title, row.url, row.ruleCount, row.lastUpdated, m_updating.contains(row.id)});
    }
    replace(this, m_model, std::move(entries));
}

void FilterListsController::guard(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

void FilterListsController::start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    guard([this] {
        m_allowedSites = FilterListStore::allowedSites();
        m_active->setAllowedSites(m_allowedSites);
    });
    emit allowedSitesChanged();
    m_loadCachePending = true;
    kick();
    refresh();
    m_dueTimer.start();
}

std::optional<QList<FilterListRow>> FilterListsController::storedRows()
{
    try {
        return FilterListStore::list();
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
        return std::nullopt;
    }
}

QCoro::Task<> FilterListsController::refresh()
{
    const QPointer<FilterListsController> self(this);
    const std::optional<QList<FilterListRow>> stored = storedRows();
    if (!stored) {
        co_return;
    }
    QList<FilterListRow> rows = *stored;
    const qint64 now = Clock::nowMs();
    if (rows.isEmpty() || std::any_of(rows.begin(), rows.end(), [now](const auto& row) { return isDue(row, now); })) {
        QCoro::Task<> fetching = fetchIndex();
        co_await std::move(fetching);
        if (!self) {
            co_return;
        }
        guard([&] { rows = FilterListStore::list(); });
    }
    QStringList due;
    for (const FilterListRow& row : rows) {
        if (isDue(row, now)) {
            due.append(row.id);
        }
    }
    enqueue(due);
}

QCoro::Task<> FilterListsController::fetchIndex()
{
    const QPointer<FilterListsController> self(this);
    const QUrl base = ServiceEndpoint::base();
    QNetworkRequest request(ServiceEndpoint::address(base, QStringLiteral("/filters/index.json")));
    QCoro::Task<CappedAnswer> fetching = fetchCapped(m_network, request, kServiceDocumentMaxBytes, kIndexTimeout);
    const CappedAnswer answer = co_await std::move(fetching);
    if (!self || !downloadFailure(answer).isEmpty()) {
        co_return;
    }
    guard([&] {
        for (const FilterListOffer& offer : parseFilterListIndex(answer.body, base)) {
            if (!FilterListStore::known(offer.id)) {
                FilterListStore::add(newRow(offer.id, offer.title, offer.url, true));
            }
        }
        reload();
    });
}

void FilterListsController::updateNow(const QString& id) { enqueue({id}); }

void FilterListsController::enqueue(const QStringList& ids)
{
    for (const QString& id : ids) {
        if (!m_queue.contains(id) && !m_updating.contains(id)) {
            m_queue.append(id);
        }
    }
    kick();
}

void FilterListsController::kick()
{
    if (!m_running && (m_loadCachePending || m_rebuildPending || !m_queue.isEmpty())) {
        runQueue();
    }
}

// One change at a time, so that two compilations never race to put their lists in force: the
// cached lists first, then the downloads, then one compilation of everything they changed.
QCoro::Task<> FilterListsController::runQueue()
{
    const QPointer<FilterListsController> self(this);
    m_running = true;
    while (m_loadCachePending || m_rebuildPending || !m_queue.isEmpty()) {
        if (m_loadCachePending) {
            m_loadCachePending = false;
            QCoro::Task<> applying = applyStored(true);
            co_await std::move(applying);
        } else if (!m_queue.isEmpty()) {
            const QString id = m_queue.takeFirst();
            std::optional<FilterListRow> row;
            guard([&] { row = FilterListStore::find(id); });
            bool changed = false;
            if (row) {
                QCoro::Task<bool> downloading = download(*row);
                changed = co_await std::move(downloading);
            }
            if (!self) {
                co_return;
            }
            m_rebuildPending = m_rebuildPending || changed;
        } else {
            m_rebuildPending = false;
            QCoro::Task<> applying = applyStored(false);
            co_await std::move(applying);
        }
        if (!self) {
            co_return;
        }
    }
    m_running = false;
}

QCoro::Task<bool> FilterListsController::download(FilterListRow row)
{
    const QPointer<FilterListsController> self(this);
    const QUrl url(row.url);
    if (!ServiceEndpoint::isSecure(url)) {
        fail(row.id, QStringLiteral("Filter lists are downloaded over https only"));
        co_return false;
    }
    m_updating.insert(row.id);
    guard([this] { reload(); });
    const QNetworkRequest request(url);
    QCoro::Task<CappedAnswer> fetching = fetchCapped(m_network, request, kMaxListBytes, kListTimeout);
    const CappedAnswer answer = co_await std::move(fetching);
    if (!self) {
        co_return false;
    }
    m_updating.remove(row.id);
    if (const QString failure = downloadFailure(answer); !failure.isEmpty()) {
        fail(row.id, failure);
        co_return false;
    }
    const QFuture<PreparedList> preparing = QtConcurrent::run(prepareList, row.id, answer.body);
    const PreparedList prepared = co_await preparing;
    if (!self) {
        co_return false;
    }
    if (!prepared.failure.isEmpty()) {
        fail(row.id, prepared.failure);
        co_return false;
    }
    bool stillListed = false;
    guard([&] {
        stillListed = FilterListStore::find(row.id).has_value();
        if (stillListed) {
            FilterListStore::recordUpdate(row.id, Clock::nowMs(), prepared.ruleCount, prepared.textSha256);
        }
        reload();
    });
    co_return stillListed&& prepared.textSha256 != row.textSha256;
}

QCoro::Task<> FilterListsController::applyStored(bool fromCache)
{
    const QPointer<FilterListsController> self(this);
    const std::optional<QList<FilterListRow>> stored = storedRows();
    if (!stored) {
        co_return;
    }
    QList<FilterListRow> rows = *stored;
    const QFuture<FilterListFiles::Build> building = QtConcurrent::run(
        [rows, fromCache] { return fromCache ? FilterListFiles::load(rows) : FilterListFiles::rebuild(rows); });
    const FilterListFiles::Build build = co_await building;
    if (!self) {
        co_return;
    }
    m_active->setLists(build.filters);
    guard([&] {
        // A lost copy is downloaded again; until then the list counts as never fetched.
        for (const QString& id : build.lostIds) {
            FilterListStore::forgetUpdate(id);
        }
        reload();
    });
    enqueue(build.lostIds);
    emit listsApplied();
}

void FilterListsController::fail(const QString& id, const QString& message)
{
    m_updating.remove(id);
    guard([this] { reload(); });
    emit updateFailed(id, message);
    emit errorReported(message);
}

void FilterListsController::remove(const QString& id)
{
    guard([&] {
        FilterListStore::remove(id);
        FilterListFiles::removeText(id);
        m_queue.removeAll(id);
        reload();
        m_rebuildPending = true;
        kick();
    });
}

void FilterListsController::addByAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"https" && url.scheme() != u"http")) {
        emit errorReported(QStringLiteral("Not a valid address"));
        return;
    }
    if (!ServiceEndpoint::isSecure(url)) {
        emit errorReported(QStringLiteral("Filter lists are downloaded over https only"));
        return;
    }
    const QString text = url.toString(QUrl::FullyEncoded);
    const QString id = QStringLiteral("user-") + FilterListFiles::sha256Hex(text.toUtf8()).left(16);
    guard([&] {
        if (!FilterListStore::find(id)) {
            const QString name = url.fileName();
            FilterListStore::add(
                newRow(id, (name.isEmpty() ? url.host() : name).left(kFilterListTitleMaxLength), url, false));
            reload();
        }
        enqueue({id});
    });
}

QString FilterListsController::siteOf(const QString& pageUrl) const { return siteOfAddress(QUrl(pageUrl)); }

void FilterListsController::setAllowedOnSite(const QString& pageUrl, bool allowed)
{
    const QString site = siteOf(pageUrl);
    if (site.isEmpty()) {
        return;
    }
    guard([&] {
        FilterListStore::setSiteAllowed(site, allowed);
        m_allowedSites = FilterListStore::allowedSites();
        m_active->setAllowedSites(m_allowedSites);
        emit allowedSitesChanged();
    });
}

} // namespace brindle
