/*
 * Checks which entries the page's context menu offers for what lies under the pointer, in which
 * order and groups, and which of them are disabled. Each row of the table is packed into a
 * PageMenuContext, passed to pageMenuItems() and spelled out as one line of text, so that a whole
 * menu is compared at once. The remaining tests cover the mapping between entries and names in
 * both directions and the tidying of selected text into a search query. No web page or event loop
 * is involved.
 */
#include "browser/page_menu_entries.h"

#include <QtTest>

using namespace brindle;

namespace {

// The menu as one line: entry names in order, "-" after a disabled one, "|" between groups.
QString spelled(const QList<PageMenuItem>& items)
{
    QStringList words;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A bar is written only where the group differs from that of the item before, so the line
        // never starts or ends with one. The check of i comes first because the first item has no
        // predecessor.
        if (i > 0 && items.at(i).group != items.at(i - 1).group) {
            words << QStringLiteral("|");
        }
        words << pageMenuEntryName(items.at(i).entry) + (items.at(i).enabled ? QString() : QStringLiteral("-"));
    }
    return words.join(QLatin1Char(' '));
}

// Each flag is a bit of its own, so five yes-or-no values fit in the single "edit" column. Copy |
// SelectAll is 4 + 16 = 20, which the test takes apart again with a bitwise and.
enum Edit { None = 0, Undo = 1, Cut = 2, Copy = 4, Paste = 8, SelectAll = 16 };

} // namespace

class TestPageMenuEntries : public QObject {
    Q_OBJECT

private slots:
    void entriesFollowWhatIsUnderThePointer_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("canGoBack");
        QTest::addColumn<QString>("menu");

        // The part that ends each menu, with the state of "back" left open. "forward-" is fixed
        // because the test always passes canGoForward as false.
        const QString page = QStringLiteral("%1 forward- reload | viewSource inspect");
        QTest::newRow("plain page, first in history") << ""
                                                      << ""
                                                      << "" << false << 0 << false << page.arg(QStringLiteral("back-"));
        QTest::newRow("plain page, with history") << ""
                                                  << ""
                                                  << "" << false << 0 << true << page.arg("back");
        QTest::newRow("web link") << "https://a.example/x"
                                  << ""
                                  << "" << false << 0 << false
                                  << "openLinkInNewTab openLinkInBackground copyLinkAddress saveLinkAs | " +
                                         page.arg("back-");
        // An address that is not a web page can neither be opened in a tab nor saved, so only
        // copying remains.
        QTest::newRow("mailto link: copy only")
            << "mailto:a@example.org"
            << ""
            << "" << false << 0 << false << "copyLinkAddress | " + page.arg("back-");
        QTest::newRow("javascript link: copy only")
            << "javascript:void(0)"
            << ""
            << "" << false << 0 << false << "copyLinkAddress | " + page.arg("back-");
        QTest::newRow("image") << ""
                               << "http://a.example/p.png"
                               << "" << false << 0 << false
                               << "openImageInNewTab saveImageAs copyImage copyImageAddress | " + page.arg("back-");
        // An embedded image keeps its saving and copying entries and loses only the one that opens
        // a tab.
        QTest::newRow("data image: no tab")
            << ""
            << "data:image/png;base64,AAAA"
            << "" << false << 0 << false << "saveImageAs copyImage copyImageAddress | " + page.arg("back-");
        QTest::newRow("linked image: both") << "https://a.example/x"
                                            << "https://a.example/p.png"
                                            << "" << false << 0 << false
                                            << "openLinkInNewTab openLinkInBackground copyLinkAddress saveLinkAs | "
                                               "openImageInNewTab saveImageAs copyImage copyImageAddress | " +
                                                   page.arg("back-");
        QTest::newRow("selected text") << ""
                                       << ""
                                       << "  two\nwords " << false << 0 << true
                                       << "copy searchSelection | " + page.arg("back");
        // A selection of nothing but white space counts as none: "copy" and "searchSelection" are
        // left out, not disabled.
        QTest::newRow("blank selection: nothing for it") << ""
                                                         << ""
                                                         << " \n\t" << false << 0 << true << page.arg("back");
        // In a field the five editing entries are always listed and merely disabled when they do
        // not apply, so the menu keeps its shape.
        QTest::newRow("empty field") << ""
                                     << ""
                                     << "" << true << int(Paste) << false
                                     << "undo- cut- copy- paste selectAll- | " + page.arg("back-");
        // Here "copy" belongs to the editing group, so the selection's own group holds only the
        // search and "copy" does not appear twice.
        QTest::newRow("field with a selection")
            << ""
            << ""
            << "typed" << true << int(Undo | Cut | Copy | Paste | SelectAll) << false
            << "undo cut copy paste selectAll | searchSelection | " + page.arg("back-");
        // Text that can be copied but not changed: undo, cut and paste are disabled while the
        // search is still offered.
        QTest::newRow("read-only field text")
            << ""
            << ""
            << "typed" << true << int(Copy | SelectAll) << false
            << "undo- cut- copy paste- selectAll | searchSelection | " + page.arg("back-");
    }

    void entriesFollowWhatIsUnderThePointer()
    {
        QFETCH(QString, link);
        QFETCH(QString, image);
        QFETCH(QString, selection);
        QFETCH(bool, editable);
        QFETCH(int, edit);
        QFETCH(bool, canGoBack);
        QFETCH(QString, menu);

        // Designated initialisers have to follow the order in which the struct declares its
        // members, so a member moved there must be moved here. An empty string gives an empty
        // QUrl, which stands for no link or no image.
        const PageMenuContext context{.link = QUrl(link),
                                      .image = QUrl(image),
                                      .selectedText = selection,
                                      .editable = editable,
                                      .canUndo = (edit & Undo) != 0,
                                      .canCut = (edit & Cut) != 0,
                                      .canCopy = (edit & Copy) != 0,
                                      .canPaste = (edit & Paste) != 0,
                                      .canSelectAll = (edit & SelectAll) != 0,
                                      .canGoBack = canGoBack,
                                      .canGoForward = false};
        QCOMPARE(spelled(pageMenuItems(context)), menu);
    }

    // Every entry the menu can show is known again by its name, which QML hands back.
    void namesGoBothWays()
    {
        QSet<QString> names;
        // Goes through the numeric values from the first entry to the last, which needs the
        // enumerators to be consecutive, with OpenLinkInNewTab lowest and Inspect highest. An
        // entry added outside that range would not be tested.
        for (int value = int(PageMenuEntry::OpenLinkInNewTab); value <= int(PageMenuEntry::Inspect); ++value) {
            const auto entry = PageMenuEntry(value);
            const QString name = pageMenuEntryName(entry);
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(value)));
            // Two entries with the same name could not be told apart on the way back.
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
            QCOMPARE(pageMenuEntryNamed(name), std::optional<PageMenuEntry>(entry));
        }
        // A name that belongs to no entry gives an empty optional, not some default entry.
        QCOMPARE(pageMenuEntryNamed(QStringLiteral("openLinkInNewWindow")), std::nullopt);
    }

    void queryIsOneTrimmedLine()
    {
        // White space at both ends is dropped and the line feed with the two spaces after it
        // shrinks to a single space.
        QCOMPARE(pageMenuQuery(QStringLiteral("  two\n  words\t")), QStringLiteral("two words"));
    }
};

// Runs without creating an application object, which is enough for functions that need no event
// loop.
QTEST_APPLESS_MAIN(TestPageMenuEntries)

#include "test_page_menu_entries.moc"
