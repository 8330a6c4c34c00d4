#pragma once

#include "browser/media/media_download_queue.h"
#include "browser/web_profile.h"
#include "media_item_model.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

class PageHost;

// The state of a media screen (the picker and the quick image panel): the page's images or
// videos, the larger pictures behind same-host links (fetched once, when the linked tab is first
// shown), one selection per tab, the minimum size filter and the hand-over to the download
// queue. The grid shows `model`: the visible items of the tab on show, each with whether it is
// selected.
class PageMediaState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brindle::MediaDownloadQueue* queue MEMBER m_queue NOTIFY queueChanged)
    Q_PROPERTY(brindle::WebProfile* profile MEMBER m_profile NOTIFY profileChanged)
    Q_PROPERTY(bool images READ images NOTIFY itemsChanged)
    Q_PROPERTY(QString pageUrl READ pageUrl NOTIFY itemsChanged)
    // The page is still being searched.
    Q_PROPERTY(bool extracting READ extracting NOTIFY itemsChanged)
    Q_PROPERTY(QString extractError READ extractError NOTIFY itemsChanged)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY viewChanged)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY viewChanged)
    Q_PROPERTY(brindle::MediaItemModel* model READ model CONSTANT)
    Q_PROPERTY(int pageItemCount READ pageItemCount NOTIFY itemsChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY viewChanged)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY viewChanged)
    Q_PROPERTY(bool allVisibleSelected READ allVisibleSelected NOTIFY viewChanged)
    Q_PROPERTY(bool linkedLoading READ linkedLoading NOTIFY viewChanged)
    Q_PROPERTY(QString linkedError READ linkedError NOTIFY viewChanged)
    Q_PROPERTY(int linkedCount READ linkedCount NOTIFY viewChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY viewChanged)
    Q_PROPERTY(QString saving READ saving NOTIFY viewChanged)

public:
    explicit PageMediaState(QObject* parent = nullptr);

    // Searches the page of `host` for images (or videos); `pageUrl` is the address the user sees.
    Q_INVOKABLE void extractFrom(brindle::PageHost* host, bool images, const QString& pageUrl);
    // The lists as the page gave them (for tests and for a page already searched).
    void setItems(QList<PageMediaItem> items, bool images, const QString& pageUrl);

    bool images() const { return m_images; }
    QString pageUrl() const { return m_pageUrl; }
    bool extracting() const { return m_extracting; }
    QString extractError() const { return m_extractError; }
    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    int tab() const { return m_tab; }
    void setTab(int tab);
    MediaItemModel* model() { return &m_model; }
    int pageItemCount() const { return static_cast<int>(m_items.size()); }
    int visibleCount() const { return m_model.count(); }
    int selectionCount() const { return static_cast<int>(currentSelection().size()); }
    bool allVisibleSelected() const;
    bool linkedLoading() const { return m_linkedLoading; }
    QString linkedError() const { return m_linkedError; }
    int linkedCount() const { return m_linked ? static_cast<int>(m_linked->size()) : 0; }
    bool busy() const { return m_busy; }
    QString saving() const { return m_saving; }

    Q_INVOKABLE void toggle(const QString& url);
    // Selects every visible item, or clears them all when every one already is.
    Q_INVOKABLE void toggleAll();
    // Hands the selected items of the tab on show to the download queue; closeRequested follows,
    // or errorReported with the reason, and the screen stays as it was.
    Q_INVOKABLE void download();

    // Hands one item to the download queue at once (the quick image panel); `saving` holds its
    // address until closeRequested, and a second item meanwhile is ignored.
    Q_INVOKABLE void saveOne(const QString& url);

    // The column count a pinch asks for: the count when the second finger touched, divided by
    // how far the fingers have spread, rounded, 1 to 3. Fingers that started closer than 8
    // logical pixels change nothing.
    static int pinchColumns(int baseColumns, qreal baseSpan, qreal span);

signals:
    void queueChanged();
    void profileChanged();
    void itemsChanged();
    void viewChanged();
    void closeRequested();
    void errorReported(const QString& message);
    // A search of the page has answered: with its list, or with why it failed (`error`).
    void extracted(const QString& error);

private:
    bool showingLinked() const { return m_images && m_tab == 1; }
    const QList<PageMediaItem>& activeItems() const;
    QSet<QString>& currentSelection() { return showingLinked() ? m_linkedSelection : m_pageSelection; }
    const QSet<QString>& currentSelection() const { return showingLinked() ? m_linkedSelection : m_pageSelection; }
    void startLinkedFetch();
    void finishLinkedFetch(QList<PageMediaItem> linked, const QString& error);
    void refresh();
    // Hands `chosen` to the queue; false (and `errorReported`) when it refused them.
    bool enqueue(const QList<PageMediaItem>& chosen);

    QPointer<MediaDownloadQueue> m_queue;
    QPointer<WebProfile> m_profile;
    bool m_images = true;
    QString m_pageUrl;
    bool m_extracting = false;
    QString m_extractError;
    QList<PageMediaItem> m_items;
    std::optional<QList<PageMediaItem>> m_linked;
    bool m_linkedRequested = false;
    bool m_linkedLoading = false;
    QString m_linkedError;
    QSet<QString> m_pageSelection;
    QSet<QString> m_linkedSelection;
    int m_minimum = 0;
    int m_tab = 0;
    bool m_busy = false;
    QString m_saving;
    MediaItemModel m_model;
};

} // namespace brindle
