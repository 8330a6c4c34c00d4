#pragma once

#include "page_menu_entries.h"

#include <QObject>
#include <QPointF>
#include <QUrl>
#include <QVariantList>

namespace brindle {

class PageNavigation;
class PageViewLink;

// The page's own menu (right-click, the context-menu key, a long press), drawn by the shell in
// the browser's look instead of the engine's: the engine's request is taken, its entries decided
// by pageMenuItems, and the entry the user chooses carried out on the page, the download manager
// (saving goes through the engine's download request) or the shell (a search, the source, the
// inspector).
class PageMenu : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY menuChanged)
    // One {name, enabled, group} for each entry, in order (see PageMenuTexts for its text).
    Q_PROPERTY(QVariantList entries READ entries NOTIFY menuChanged)
    // Where it was asked for, in the page view's coordinates.
    Q_PROPERTY(QPointF position READ position NOTIFY menuChanged)
    // The selected text the search entry names (outside text).
    Q_PROPERTY(QString query READ query NOTIFY menuChanged)

public:
    PageMenu(PageViewLink& view, PageNavigation& navigation, QObject* parent = nullptr);

    bool isOpen() const { return m_open; }
    QVariantList entries() const;
    QPointF position() const { return m_position; }
    QString query() const { return pageMenuQuery(m_context.selectedText); }

    // The web view's ContextMenuRequest: taken, so that the engine draws nothing of its own.
    void handleRequest(QObject* request);
    // Carries out the entry of that name (one of those shown) and closes the menu.
    Q_INVOKABLE void choose(const QString& name);
    Q_INVOKABLE void close();

signals:
    void menuChanged();
    // To the shell: a search for the selected text in a new tab; the page's source; the
    // inspector (the engine then shows it on the element under the pointer).
    void searchRequested(const QString& query);
    void viewSourceRequested();
    void inspectRequested();

private:
    void carryOut(PageMenuEntry entry);

    PageViewLink& m_view;
    PageNavigation& m_navigation;
    bool m_open = false;
    PageMenuContext m_context;
    QList<PageMenuItem> m_items;
    QPointF m_position;
};

} // namespace brindle
