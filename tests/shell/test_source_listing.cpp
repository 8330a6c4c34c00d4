// The source listing's lines, its selection across lines, and a start shown before the whole.

#include "shell/source_listing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

class TestSourceListing : public QObject {
    Q_OBJECT

private:
    static void fill(SourceListing& listing, const QString& text) { listing.setLines(SourceListing::split(text)); }

private slots:
    void gutter_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("width");
        QTest::newRow("9 lines") << 9 << 1 << 19.2;
        QTest::newRow("10 lines") << 10 << 2 << 26.4;
        QTest::newRow("999 lines") << 999 << 3 << 33.6;
        QTest::newRow("1,000 lines") << 1000 << 4 << 40.8;
        QTest::newRow("9,999 lines") << 9999 << 4 << 40.8;
        QTest::newRow("10,000 lines") << 10000 << 5 << 48.0;
    }

    void gutter()
    {
        QFETCH(int, lines);
        QFETCH(int, digits);
        QFETCH(double, width);
        SourceListing listing;
        QStringList text;
        for (int i = 0; i < lines; ++i) {
            text << QStringLiteral("<br>");
        }
        fill(listing, text.join(QLatin1Char('\n')));
        QCOMPARE(listing.count(), lines);
        QCOMPARE(listing.gutterDigits(), digits);
        QCOMPARE(listing.gutterWidth(), width);
        // The last number fills the gutter; the first is padded on the left to the same width.
        const QString first = listing.data(listing.index(0), SourceListing::NumberRole).toString();
        const QString last = listing.data(listing.index(lines - 1), SourceListing::NumberRole).toString();
        QCOMPARE(first.size(), digits);
        QCOMPARE(first.trimmed(), QStringLiteral("1"));
        QCOMPARE(last, QString::number(lines));
    }

    void linesAreSplitAtLineFeeds()
    {
        SourceListing listing;
        fill(listing, QStringLiteral("<a>\n\n  text\n</a>"));
        QCOMPARE(listing.count(), 4);
        QCOMPARE(listing.line(1), QString());
        QCOMPARE(listing.data(listing.index(2), SourceListing::LineRole).toString(), QStringLiteral("  text"));
        QCOMPARE(listing.longestLine(), 6);
        fill(listing, QString());
        QCOMPARE(listing.count(), 0);
    }

    void selectionRunsAcrossLines()
    {
        SourceListing listing;
        fill(listing, QStringLiteral("<ul>\n  <li>one</li>\n</ul>"));
        // Dragged upwards from inside line 2 to inside line 0: the same text as downwards.
        listing.select(1, 6, 0, 1);
        QVERIFY(listing.hasSelection());
        QCOMPARE(listing.selectedText(), QStringLiteral("ul>\n  <li>"));
        QCOMPARE(listing.selectionStartIn(0), 1);
        QCOMPARE(listing.selectionEndIn(0), 5); // past the end: the line feed is selected too
        QCOMPARE(listing.selectionStartIn(1), 0);
        QCOMPARE(listing.selectionEndIn(1), 6);
        QCOMPARE(listing.selectionStartIn(2), -1);

        // Columns and lines beyond the listing are clamped to it.
        listing.select(2, 99, 7, -3);
        QCOMPARE(listing.selectedText(), QStringLiteral("</ul>"));
        listing.select(0, 2, -1, 2);
        QVERIFY(!listing.hasSelection());

        listing.selectAll();
        QCOMPARE(listing.selectedText(), listing.text());
        listing.copySelection();
        QCOMPARE(QGuiApplication::clipboard()->text(), listing.text());

        listing.clearSelection();
        QCOMPARE(listing.selectionStartIn(1), -1);
        // A new listing drops the old selection.
        listing.selectAll();
        fill(listing, QStringLiteral("<p>"));
        QVERIFY(!listing.hasSelection());
    }

    // The whole listing after its start: when it begins with every line of the start, rows are
    // added and the selection stays; otherwise (the page changed meanwhile) it replaces the start.
    void wholeListingAfterItsStart_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<bool>("carriesOn");
        QTest::newRow("carries on") << "<ul>\n  <li>"
                                    << "<ul>\n  <li>\n    one\n  </li>\n</ul>" << true;
        QTest::newRow("nothing more") << "<p>"
                                      << "<p>" << true;
        QTest::newRow("last line longer") << "<ul>\n  <li"
                                          << "<ul>\n  <li>\n</ul>" << false;
        QTest::newRow("changed meanwhile") << "<ol>\n  <li>"
                                           << "<ul>\n  <li>\n</ul>" << false;
    }

    void wholeListingAfterItsStart()
    {
        QFETCH(QString, start);
        QFETCH(QString, whole);
        QFETCH(bool, carriesOn);
        SourceListing listing;
        QSignalSpy resets(&listing, &QAbstractItemModel::modelReset);
        listing.setStart(SourceListing::split(start));
        QVERIFY(!listing.complete());
        listing.select(0, 1, 0, 3);
        // Neither Copy nor Select All takes a start for the whole listing.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        listing.copyAll();
        listing.selectAll();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(listing.selectedText(), start.mid(1, 2));

        listing.setLines(SourceListing::split(whole));
        QVERIFY(listing.complete());
        QCOMPARE(listing.count(), whole.count(QLatin1Char('\n')) + 1);
        QCOMPARE(resets.size(), carriesOn ? 1 : 2);
        QCOMPARE(listing.selectedText(), carriesOn ? start.mid(1, 2) : QString());
        listing.copyAll();
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
    }
};

QTEST_MAIN(TestSourceListing)
#include "test_source_listing.moc"
