/*
 * Checks that the page menu's entry names and PageMenuTexts agree, by turning the enum's values
 * into names and looking up a text key and an icon for each. It also checks that a label takes in
 * the selected words only where its text has a "%1".
 */
#include "browser/page_menu_entries.h"
#include "shell/page_menu_texts.h"

#include <QtTest>

using namespace brindle;

class TestPageMenuTexts : public QObject {
    Q_OBJECT

private slots:
    // Every entry the menu can show has its text and its icon; a name of none has neither.
    void everyEntryHasTextAndIcon()
    {
        // Walks the enum by number, which relies on its values being contiguous from
        // OpenLinkInNewTab to Inspect. An entry placed outside these two would not be checked.
        for (int value = int(PageMenuEntry::OpenLinkInNewTab); value <= int(PageMenuEntry::Inspect); ++value) {
            const QString name = pageMenuEntryName(PageMenuEntry(value));
            QVERIFY2(!PageMenuTexts::textKey(name).isEmpty(), qPrintable(name));
            QVERIFY2(!PageMenuTexts::icon(name).isEmpty(), qPrintable(name));
        }
        QVERIFY(PageMenuTexts::textKey(QStringLiteral("openLinkInNewWindow")).isEmpty());
        QVERIFY(PageMenuTexts::icon(QString()).isEmpty());
    }

    void labelNamesTheSelectionWhereItsTextHasAPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("the search") << "Search for “%1”"
                                    << "Search for “two words”";
        QTest::newRow("any other entry") << "Copy"
                                         << "Copy";
    }

    void labelNamesTheSelectionWhereItsTextHasAPlace()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        // A text without the placeholder has to come back unchanged, even though a selection is
        // passed.
        QCOMPARE(PageMenuTexts::label(text, QStringLiteral("two words")), label);
    }
};

QTEST_APPLESS_MAIN(TestPageMenuTexts)

#include "test_page_menu_texts.moc"
