#include "page_host_menu.h"

#include "page_host_navigation.h"
#include "page_host_view.h"

#include <QWebEngineContextMenuRequest>
#include <algorithm>

namespace brindle {

PageMenu::PageMenu(PageViewLink& view, PageNavigation& navigation, QObject* parent)
    : QObject(parent), m_view(view), m_navigation(navigation)
{
}

QVariantList PageMenu::entries() const
{
    QVariantList list;
    for (const PageMenuItem& item : m_items) {
        list.append(QVariantMap{{QStringLiteral("name"), pageMenuEntryName(item.entry)},
                                {QStringLiteral("enabled"), item.enabled},
                                {QStringLiteral("group"), item.group}});
    }
    return list;
}

void PageMenu::handleRequest(QObject* request)
{
    auto* asked = qobject_cast<QWebEngineContextMenuRequest*>(request);
    if (!asked) {
        return;
    }
    asked->setAccepted(true);
    using Request = QWebEngineContextMenuRequest;
    const Request::EditFlags edit = asked->editFlags();
    m_context = PageMenuContext{
        .link = asked->linkUrl(),
        .image = asked->mediaType() == Request::MediaTypeImage ? asked->mediaUrl() : QUrl(),
        .selectedText = asked->selectedText(),
        .editable = asked->isContentEditable(),
        .canUndo = edit.testFlag(Request::CanUndo),
        .canCut = edit.testFlag(Request::CanCut),
        .canCopy = edit.testFlag(Request::CanCopy),
        .canPaste = edit.testFlag(Request::CanPaste),
        .canSelectAll = edit.testFlag(Request::CanSelectAll),
        .canGoBack = m_navigation.canGoBack(),
        .canGoForward = m_navigation.canGoForward(),
    };
    m_items = pageMenuItems(m_context);
    m_position = asked->position();
    m_open = true;
    emit menuChanged();
}

void PageMenu::choose(const QString& name)
{
    const std::optional<PageMenuEntry> entry = pageMenuEntryNamed(name);
    const bool offered = entry && std::any_of(m_items.cbegin(), m_items.cend(), [&](const PageMenuItem& item) {
                             return item.entry == *entry && item.enabled;
                         });
    close();
    if (offered) {
        carryOut(*entry);
    }
}

void PageMenu::close()
{
    if (m_open) {
        m_open = false;
        emit menuChanged();
    }
}

// The engine's own actions work on what the last menu request was about, which is this menu's.
void PageMenu::carryOut(PageMenuEntry entry)
{
    switch (entry) {
    case PageMenuEntry::OpenLinkInNewTab:
        m_navigation.openInNewTab(m_context.link, false);
        return;
    case PageMenuEntry::OpenLinkInBackground:
        m_navigation.openInNewTab(m_context.link, true);
        return;
    case PageMenuEntry::CopyLinkAddress:
        m_view.triggerWebAction("CopyLinkToClipboard");
        return;
    case PageMenuEntry::SaveLinkAs:
        m_view.triggerWebAction("DownloadLinkToDisk");
        return;
    case PageMenuEntry::OpenImageInNewTab:
        m_navigation.openInNewTab(m_context.image, false);
        return;
    case PageMenuEntry::SaveImageAs:
        m_view.triggerWebAction("DownloadImageToDisk");
        return;
    case PageMenuEntry::CopyImage:
        m_view.triggerWebAction("CopyImageToClipboard");
        return;
    case PageMenuEntry::CopyImageAddress:
        m_view.triggerWebAction("CopyImageUrlToClipboard");
        return;
    case PageMenuEntry::SearchSelection:
        emit searchRequested(query());
        return;
    case PageMenuEntry::Undo:
        m_view.triggerWebAction("Undo");
        return;
    case PageMenuEntry::Cut:
        m_view.triggerWebAction("Cut");
        return;
    case PageMenuEntry::Copy:
        m_view.triggerWebAction("Copy");
        return;
    case PageMenuEntry::Paste:
        m_view.triggerWebAction("Paste");
        return;
    case PageMenuEntry::SelectAll:
        m_view.triggerWebAction("SelectAll");
        return;
    case PageMenuEntry::Back:
        m_view.goBack();
        return;
    case PageMenuEntry::Forward:
        m_view.goForward();
        return;
    case PageMenuEntry::Reload:
        m_view.reload();
        return;
    case PageMenuEntry::ViewSource:
        emit viewSourceRequested();
        return;
    case PageMenuEntry::Inspect:
        // The inspector is attached first; the engine then shows the element in it.
        emit inspectRequested();
        m_view.triggerWebAction("InspectElement");
        return;
    }
}

} // namespace brindle
