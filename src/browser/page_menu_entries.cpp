#include "page_menu_entries.h"

#include <array>

namespace brindle {
namespace {

struct EntryName {
    PageMenuEntry entry;
    const char* name;
};

constexpr std::array<EntryName, 19> kNames{{
    {PageMenuEntry::OpenLinkInNewTab, "openLinkInNewTab"},
    {PageMenuEntry::OpenLinkInBackground, "openLinkInBackground"},
    {PageMenuEntry::CopyLinkAddress, "copyLinkAddress"},
    {PageMenuEntry::SaveLinkAs, "saveLinkAs"},
    {PageMenuEntry::OpenImageInNewTab, "openImageInNewTab"},
    {PageMenuEntry::SaveImageAs, "saveImageAs"},
    {PageMenuEntry::CopyImage, "copyImage"},
    {PageMenuEntry::CopyImageAddress, "copyImageAddress"},
    {PageMenuEntry::SearchSelection, "searchSelection"},
    {PageMenuEntry::Undo, "undo"},
    {PageMenuEntry::Cut, "cut"},
    {PageMenuEntry::Copy, "copy"},
    {PageMenuEntry::Paste, "paste"},
    {PageMenuEntry::SelectAll, "selectAll"},
    {PageMenuEntry::Back, "back"},
    {PageMenuEntry::Forward, "forward"},
    {PageMenuEntry::Reload, "reload"},
    {PageMenuEntry::ViewSource, "viewSource"},
    {PageMenuEntry::Inspect, "inspect"},
}};

// Every entry has its row, in the enumeration's order.
const EntryName& nameOf(PageMenuEntry entry) { return kNames.at(std::size_t(entry)); }

// A tab can show it: the engine refuses data: and the like as a top-level page opened this way.
bool opensInTab(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The download manager can fetch it.
bool savable(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return opensInTab(address) ||
           (address.isValid() && (scheme == QLatin1String("data") || scheme == QLatin1String("blob")));
}

} // namespace

QList<PageMenuItem> pageMenuItems(const PageMenuContext& context)
{
    QList<PageMenuItem> items;
    int group = 0;
    const auto add = [&](PageMenuEntry entry, bool enabled = true) { items.append({entry, enabled, group}); };
    const auto endGroup = [&] {
        if (!items.isEmpty() && items.last().group == group) {
            ++group;
        }
    };

    if (!context.link.isEmpty()) {
        if (opensInTab(context.link)) {
            add(PageMenuEntry::OpenLinkInNewTab);
            add(PageMenuEntry::OpenLinkInBackground);
        }
        add(PageMenuEntry::CopyLinkAddress);
        if (savable(context.link)) {
            add(PageMenuEntry::SaveLinkAs);
        }
        endGroup();
    }
    if (!context.image.isEmpty()) {
        if (opensInTab(context.image)) {
            add(PageMenuEntry::OpenImageInNewTab);
        }
        if (savable(context.image)) {
            add(PageMenuEntry::SaveImageAs);
        }
        add(PageMenuEntry::CopyImage);
        add(PageMenuEntry::CopyImageAddress);
        endGroup();
    }
    const bool selected = !pageMenuQuery(context.selectedText).isEmpty();
    if (context.editable) {
        add(PageMenuEntry::Undo, context.canUndo);
        add(PageMenuEntry::Cut, context.canCut);
        add(PageMenuEntry::Copy, context.canCopy);
        add(PageMenuEntry::Paste, context.canPaste);
        add(PageMenuEntry::SelectAll, context.canSelectAll);
        endGroup();
    } else if (selected) {
        add(PageMenuEntry::Copy);
    }
    if (selected) {
        add(PageMenuEntry::SearchSelection);
        endGroup();
    }
    add(PageMenuEntry::Back, context.canGoBack);
    add(PageMenuEntry::Forward, context.canGoForward);
    add(PageMenuEntry::Reload);
    endGroup();
    add(PageMenuEntry::ViewSource);
    add(PageMenuEntry::Inspect);
    return items;
}

QString pageMenuEntryName(PageMenuEntry entry) { return QString::fromLatin1(nameOf(entry).name); }

std::optional<PageMenuEntry> pageMenuEntryNamed(const QString& name)
{
    for (const EntryName& text : kNames) {
        if (name == QLatin1String(text.name)) {
            return text.entry;
        }
    }
    return std::nullopt;
}

QString pageMenuQuery(const QString& selectedText) { return selectedText.simplified(); }

} // namespace brindle
