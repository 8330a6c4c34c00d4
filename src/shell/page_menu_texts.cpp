/*
 * Maps the name of a page menu entry to its text key and its icon, and fills the selected text
 * into a translated label. textKey and icon both turn the name into a PageMenuEntry first and then
 * switch over it, so a new entry needs a case in each of them. Nothing is stored: the three
 * functions are static and work from their arguments alone.
 */
#include "page_menu_texts.h"

#include "browser/page_menu_entries.h"

namespace brindle {

// Returns a key, not a text to show; the translation has to be looked up with it before label can
// fill in the selection.
QString PageMenuTexts::textKey(const QString& entryName)
{
    const std::optional<PageMenuEntry> entry = pageMenuEntryNamed(entryName);
    if (!entry) {
        return {};
    }
    // The switch has no default, which lets compilers that check enum switches point out an entry
    // without a case. A default would silence that.
    switch (*entry) {
    case PageMenuEntry::OpenLinkInNewTab:
        return QStringLiteral("openLinkInNewTab");
    case PageMenuEntry::OpenLinkInBackground:
        return QStringLiteral("openLinkInBackground");
    case PageMenuEntry::CopyLinkAddress:
        return QStringLiteral("copyLinkAddress");
    case PageMenuEntry::SaveLinkAs:
        return QStringLiteral("saveLinkAs");
    case PageMenuEntry::OpenImageInNewTab:
        return QStringLiteral("openImageInNewTab");
    case PageMenuEntry::SaveImageAs:
        return QStringLiteral("saveImageAs");
    case PageMenuEntry::CopyImage:
        return QStringLiteral("copyImage");
    case PageMenuEntry::CopyImageAddress:
        return QStringLiteral("copyImageAddress");
    case PageMenuEntry::SearchSelection:
        return QStringLiteral("searchSelection");
    case PageMenuEntry::Undo:
        return QStringLiteral("undo");
    case PageMenuEntry::Cut:
        return QStringLiteral("cut");
    case PageMenuEntry::Copy:
        return QStringLiteral("copy");
    case PageMenuEntry::Paste:
        return QStringLiteral("paste");
    case PageMenuEntry::SelectAll:
        return QStringLiteral("selectAll");
    case PageMenuEntry::Back:
        return QStringLiteral("back");
    case PageMenuEntry::Forward:
        return QStringLiteral("forward");
    case PageMenuEntry::Reload:
        // The key need not match the enumerator: this one and inspectElement below are longer than
        // their entries' names, so a key can't be derived from the name.
        return QStringLiteral("reloadPage");
    case PageMenuEntry::ViewSource:
        return QStringLiteral("viewSource");
    case PageMenuEntry::Inspect:
        return QStringLiteral("inspectElement");
    }
    // Reached only by a value without a case above; it gets the same empty answer as an unknown
    // name.
    return {};
}

QString PageMenuTexts::icon(const QString& entryName)
{
    const std::optional<PageMenuEntry> entry = pageMenuEntryNamed(entryName);
    if (!entry) {
        return {};
    }
    switch (*entry) {
    case PageMenuEntry::OpenLinkInNewTab:
        return QStringLiteral("open_in_new");
    case PageMenuEntry::OpenLinkInBackground:
        return QStringLiteral("tab");
    // Entries that do the same kind of thing share an icon: both address copies here, both saves,
    // and both content copies below. They can't be told apart by icon alone.
    case PageMenuEntry::CopyLinkAddress:
    case PageMenuEntry::CopyImageAddress:
        return QStringLiteral("link");
    case PageMenuEntry::SaveLinkAs:
    case PageMenuEntry::SaveImageAs:
        return QStringLiteral("download");
    case PageMenuEntry::OpenImageInNewTab:
        return QStringLiteral("image");
    case PageMenuEntry::CopyImage:
    case PageMenuEntry::Copy:
        return QStringLiteral("content_copy");
    case PageMenuEntry::SearchSelection:
        return QStringLiteral("search");
    case PageMenuEntry::Undo:
        return QStringLiteral("undo");
    case PageMenuEntry::Cut:
        return QStringLiteral("content_cut");
    case PageMenuEntry::Paste:
        return QStringLiteral("content_paste");
    case PageMenuEntry::SelectAll:
        return QStringLiteral("select_all");
    case PageMenuEntry::Back:
        return QStringLiteral("arrow_back");
    case PageMenuEntry::Forward:
        return QStringLiteral("arrow_forward");
    case PageMenuEntry::Reload:
        return QStringLiteral("refresh");
    case PageMenuEntry::ViewSource:
        return QStringLiteral("code");
    case PageMenuEntry::Inspect:
        return QStringLiteral("manage_search");
    }
    return {};
}

QString PageMenuTexts::label(const QString& text, const QString& query)
{
    // The test is needed because most entries have no place for the selection, and QString::arg
    // prints a warning when it finds no marker. With the query "cats", "Search %1" becomes "Search
    // cats", while "Undo" comes back unchanged.
    return text.contains(QLatin1String("%1")) ? text.arg(query) : text;
}

} // namespace brindle
