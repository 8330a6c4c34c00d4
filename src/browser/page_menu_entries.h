#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace brindle {

// The entries of the page's own menu (right-click on the page).
enum class PageMenuEntry {
    OpenLinkInNewTab,
    OpenLinkInBackground,
    CopyLinkAddress,
    SaveLinkAs,
    OpenImageInNewTab,
    SaveImageAs,
    CopyImage,
    CopyImageAddress,
    SearchSelection,
    Undo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    Back,
    Forward,
    Reload,
    ViewSource,
    Inspect,
};

// What was under the pointer, as the engine describes it, and where the page stands.
struct PageMenuContext {
    QUrl link;
    // Set only when the thing under the pointer is an image.
    QUrl image;
    QString selectedText;
    bool editable = false;
    // The engine's edit abilities for an editable field.
    bool canUndo = false;
    bool canCut = false;
    bool canCopy = false;
    bool canPaste = false;
    bool canSelectAll = false;
    bool canGoBack = false;
    bool canGoForward = false;
};

struct PageMenuItem {
    PageMenuEntry entry;
    bool enabled = true;
    // Items of one group share a number; the menu draws a line between groups.
    int group = 0;
    bool operator==(const PageMenuItem&) const = default;
};

// The menu for `context`, in order: the link's entries, the image's, the selection's or the
// field's, then the page's own (back, forward, reload, view source, inspect), which are always
// there. A link or image the browser cannot open or save (javascript:, mailto:) offers only to
// copy its address; blank selected text offers nothing.
QList<PageMenuItem> pageMenuItems(const PageMenuContext& context);

// The entry's name, by which QML knows it.
QString pageMenuEntryName(PageMenuEntry entry);
// The entry of that name, if there is one.
std::optional<PageMenuEntry> pageMenuEntryNamed(const QString& name);

// The selected text as the search's query and the menu's label show it: one line, trimmed.
QString pageMenuQuery(const QString& selectedText);

} // namespace brindle
