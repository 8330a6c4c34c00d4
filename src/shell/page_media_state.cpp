#include "page_media_state.h"

#include "browser/media/deep_link_collector.h"
#include "browser/media/media_download_queue.h"
#include "browser/page_host.h"
#include "browser/web_profile.h"
#include "column_pinch.h"
#include "core/errors.h"

#include <QUrl>
#include <cmath>

namespace brindle {
namespace {

// Runs apart from the screen: the screen may close while linked pages are still being fetched,
// and then the answer is dropped.
QCoro::Task<> fetchLinked(QPointer<PageMediaState> screen, QList<PageMediaItem> items, QUrl pageUrl, CookieSet cookies,
                          std::function<void(PageMediaState*, QList<PageMediaItem>, QString)> finish)
{
    QList<PageMediaItem> linked;
    QString error;
    try {
        // Named before it is awaited: g++ 12 destroys the by-value arguments of a coroutine call
        // made inside co_await twice.
        QCoro::Task<QList<PageMediaItem>> collecting =
            collectDeepLinkImages(std::move(items), std::move(pageUrl), std::move(cookies));
        linked = co_await std::move(collecting);
    } catch (const std::exception& failure) {
        error = failureText(failure);
    }
    if (screen) {
        finish(screen, std::move(linked), error);
    }
}

} // namespace

PageMediaState::PageMediaState(QObject* parent) : QObject(parent), m_model(this) {}

void PageMediaState::extractFrom(PageHost* host, bool images, const QString& pageUrl)
{
    // A new search keeps the old list on screen until its answer comes.
    if (!host) {
        setItems({}, images, pageUrl);
        emit extracted(QString());
        return;
    }
    m_extracting = true;
    emit itemsChanged();
    host->pictures()->extractPageMedia(
        [self = QPointer(this), images, pageUrl](const PageMedia& media, const QString& error) {
            if (!self) {
                return;
            }
            self->m_extracting = false;
            self->m_extractError = error;
            self->setItems(images ? media.images : media.videos, images, pageUrl);
            // The linked tab was opened while the page was still being searched.
            if (self->showingLinked() && !self->m_linkedRequested) {
                self->startLinkedFetch();
                self->refresh();
            }
            emit self->extracted(error);
        });
}

void PageMediaState::setItems(QList<PageMediaItem> items, bool images, const QString& pageUrl)
{
    m_items = std::move(items);
    m_images = images;
    m_pageUrl = pageUrl;
    m_pageSelection.clear();
    emit itemsChanged();
    refresh();
}

const QList<PageMediaItem>& PageMediaState::activeItems() const
{
    static const QList<PageMediaItem> none;
    if (showingLinked()) {
        return m_linked ? *m_linked : none;
    }
    return m_items;
}

void PageMediaState::refresh()
{
    m_model.setItems(visibleMediaItems(activeItems(), m_minimum));
    m_model.setSelection(currentSelection());
    emit viewChanged();
}

void PageMediaState::setMinimum(int minimum)
{
    if (minimum == m_minimum) {
        return;
    }
    m_minimum = minimum;
    // What the new minimum hides leaves the selection of the tab on show; the other tab keeps
    // its own until it is shown.
    QSet<QString> stillVisible;
    for (const PageMediaItem& item : visibleMediaItems(activeItems(), m_minimum)) {
        stillVisible.insert(item.url);
    }
    currentSelection().intersect(stillVisible);
    refresh();
}

void PageMediaState::setTab(int tab)
{
    const int wanted = m_images ? std::clamp(tab, 0, 1) : 0;
    if (wanted == m_tab) {
        return;
    }
    m_tab = wanted;
    // The links come from the page's list: while the page is still being searched, the fetch
    // waits for its answer.
    if (showingLinked() && !m_linkedRequested && !m_extracting) {
        startLinkedFetch();
    }
    refresh();
}

void PageMediaState::startLinkedFetch()
{
    m_linkedRequested = true;
    m_linkedError.clear();
    if (m_pageUrl.isEmpty()) {
        m_linked = QList<PageMediaItem>();
        return;
    }
    m_linkedLoading = true;
    fetchLinked(QPointer(this), m_items, QUrl(m_pageUrl), m_profile ? m_profile->cookies() : CookieSet(),
                [](PageMediaState* screen, QList<PageMediaItem> linked, QString error) {
                    screen->finishLinkedFetch(std::move(linked), error);
                });
}

void PageMediaState::finishLinkedFetch(QList<PageMediaItem> linked, const QString& error)
{
    m_linkedLoading = false;
    m_linkedError = error;
    m_linked = error.isEmpty() ? std::move(linked) : QList<PageMediaItem>();
    refresh();
}

bool PageMediaState::allVisibleSelected() const
{
    const QList<PageMediaItem>& visible = m_model.items();
    return !visible.isEmpty() && std::all_of(visible.begin(), visible.end(), [this](const PageMediaItem& item) {
        return currentSelection().contains(item.url);
    });
}

void PageMediaState::toggle(const QString& url)
{
    if (m_busy) {
        return;
    }
    QSet<QString>& selection = currentSelection();
    if (!selection.remove(url)) {
        selection.insert(url);
    }
    refresh();
}

void PageMediaState::toggleAll()
{
    if (m_busy) {
        return;
    }
    const bool clear = allVisibleSelected();
    QSet<QString>& selection = currentSelection();
    for (const PageMediaItem& item : m_model.items()) {
        if (clear) {
            selection.remove(item.url);
        } else {
            selection.insert(item.url);
        }
    }
    refresh();
}

void PageMediaState::download()
{
    const QSet<QString>& selection = currentSelection();
    if (m_busy || selection.isEmpty()) {
        return;
    }
    QList<PageMediaItem> chosen;
    for (const PageMediaItem& item : activeItems()) {
        if (selection.contains(item.url)) {
            chosen.append(item);
        }
    }
    if (chosen.isEmpty()) {
        return;
    }
    m_busy = true;
    emit viewChanged();
    if (!enqueue(chosen)) {
        m_busy = false;
        emit viewChanged();
        return;
    }
    emit closeRequested();
}

void PageMediaState::saveOne(const QString& url)
{
    if (!m_saving.isEmpty()) {
        return;
    }
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [&url](const PageMediaItem& item) { return item.url == url; });
    if (found == m_items.end()) {
        return;
    }
    m_saving = url;
    emit viewChanged();
    if (!enqueue({*found})) {
        m_saving.clear();
        emit viewChanged();
        return;
    }
    emit closeRequested();
}

bool PageMediaState::enqueue(const QList<PageMediaItem>& chosen)
{
    try {
        if (!m_queue) {
            throw StateError(QStringLiteral("The download queue is not available"));
        }
        m_queue->enqueueAll(chosen, m_pageUrl);
        return true;
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
        return false;
    }
}

int PageMediaState::pinchColumns(int baseColumns, qreal baseSpan, qreal span)
{
    if (baseSpan < ColumnPinch::kMinimumBaseSpan || span <= 0) {
        return baseColumns;
    }
    return std::clamp(static_cast<int>(std::lround(baseColumns / (span / baseSpan))), 1, 3);
}

} // namespace brindle
