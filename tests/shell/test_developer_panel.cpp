// The developer panel's state on real pages: the listing and its gutter for pages of 9, 10 and
// 10,000 lines, a long page's first lines before its whole listing, the console kept per tab,
// and clearing it without touching the other texts.

#include "dev/html_pretty_print.h"
#include "shell/developer_panel.h"
#include "support/page_host_wiring.h"
#include "support/web_page.h"

#include <QSignalSpy>
#include <QWebEnginePage>

using namespace brindle;
using brindle::test::WebPage;

namespace {

// A page host answered by a real page, as the web view in the shell would answer it.
struct HostedPage {
    std::unique_ptr<PageHost> host;
    WebPage web;

    HostedPage(qint64 tabId, DevPanelSessionsController* sessions)
        : host(std::make_unique<PageHost>(PageServices{.devSessions = sessions}))
    {
        host->setTabId(tabId);
        test::answerScriptsFrom(web.page(), *host);
        host->attachView();
    }
    ~HostedPage() { host->detachView(); }
};

// <html>, <head>, </head>, <body>, the breaks, </body>, </html>.
QString pageOfLines(int lines)
{
    return QStringLiteral("<html><head></head><body>") + QStringLiteral("<br>").repeated(lines - 6) +
           QStringLiteral("</body></html>");
}

} // namespace

class TestDeveloperPanel : public QObject {
    Q_OBJECT

private:
    DevPanelSessionsController m_sessions;

    static void waitUntilIdle(DeveloperPanel& panel) { QTRY_VERIFY_WITH_TIMEOUT(!panel.busy(), 20000); }

private slots:
    void listingGutter_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("digits");
        QTest::newRow("9 lines") << 9 << 1;
        QTest::newRow("10 lines") << 10 << 2;
        QTest::newRow("10,000 lines") << 10000 << 5;
    }

    void listingGutter()
    {
        QFETCH(int, lines);
        QFETCH(int, digits);
        HostedPage page(1, &m_sessions);
        QVERIFY(page.web.setHtml(pageOfLines(lines)));
        DeveloperPanel panel;
        panel.setHost(page.host.get());
        QSignalSpy busy(&panel, &DeveloperPanel::busyChanged);
        panel.open(true);
        QVERIFY(busy.wait(20000));
        QVERIFY(panel.busy());
        waitUntilIdle(panel);
        QCOMPARE(panel.source()->count(), lines);
        QCOMPARE(panel.source()->line(0), QStringLiteral("<html>"));
        QCOMPARE(panel.source()->line(4), QStringLiteral("    <br>"));
        QCOMPARE(panel.source()->gutterDigits(), digits);
        QCOMPARE(panel.source()->gutterWidth(), digits * 7.2 + 12);
    }

    // The start of a long page is listed first, as the first lines of the whole listing, which
    // then carries it on: the pretty-printed markup of the whole document.
    void firstLinesBeforeTheWhole()
    {
        HostedPage page(1, &m_sessions);
        QString body;
        for (int i = 0; i < 20000; ++i) {
            body += QStringLiteral("<div class=row><p>line %1 &amp; more</p></div>").arg(i);
        }
        QVERIFY(
            page.web.setHtml(QStringLiteral("<html><head><title>long</title></head><body>%1</body></html>").arg(body)));
        DeveloperPanel panel;
        panel.setHost(page.host.get());
        SourceListing* listing = panel.source();
        QString startShown;
        bool busyWithStart = false;
        connect(listing, &SourceListing::listingChanged, &panel, [&] {
            if (!listing->complete() && startShown.isEmpty()) {
                startShown = listing->text();
                busyWithStart = panel.busy();
            }
        });
        QSignalSpy resets(listing, &QAbstractItemModel::modelReset);
        panel.loadSource();
        waitUntilIdle(panel);

        const QString html = page.web.run(QStringLiteral("document.documentElement.outerHTML")).toString();
        QVERIFY(html.size() > 500000);
        QVERIFY(listing->complete());
        QCOMPARE(listing->text(), prettyPrintHtml(html));
        QVERIFY(busyWithStart);
        QVERIFY(startShown.count(QLatin1Char('\n')) > 1000);
        QVERIFY(startShown.size() < listing->text().size() / 10);
        QVERIFY(listing->text().startsWith(startShown + QLatin1Char('\n')));
        // Carried on, not replaced: the view keeps its place.
        QCOMPARE(resets.size(), 1);
    }

    void consoleIsKeptPerTab()
    {
        HostedPage first(1, &m_sessions);
        HostedPage second(2, &m_sessions);
        QVERIFY(first.web.setHtml(QStringLiteral("<title>one</title>")));
        QVERIFY(second.web.setHtml(QStringLiteral("<title>two</title>")));
        DeveloperPanel panel;
        panel.setSessions(&m_sessions);
        panel.setProperty("tabId", 1);
        panel.setHost(first.host.get());
        panel.open(false);
        DeveloperPanel other;
        other.setSessions(&m_sessions);
        other.setProperty("tabId", 2);
        other.setHost(second.host.get());
        other.open(false);

        // The web view hands each console message to its own tab's page host.
        first.host->developer()->consoleMessage(0, QStringLiteral("from one password=hunter2"));
        second.host->developer()->consoleMessage(2, QStringLiteral("from two"));
        QCOMPARE(panel.console()->rowCount(), 1);
        const QModelIndex entry = panel.console()->index(0, 0);
        const auto roles = panel.console()->roleNames();
        QCOMPARE(panel.console()->data(entry, roles.key("message")).toString(),
                 QStringLiteral("from one password=[redacted]"));
        QCOMPARE(panel.console()->data(entry, roles.key("level")).toString(), QStringLiteral("LOG"));
        QCOMPARE(other.console()->rowCount(), 1);
        QCOMPARE(other.console()->data(other.console()->index(0, 0), roles.key("level")).toString(),
                 QStringLiteral("ERROR"));

        // Clearing one tab's capture keeps that panel's loaded texts and the other tab's console.
        panel.loadElements();
        panel.loadStorage();
        panel.run(QStringLiteral("document.title"));
        waitUntilIdle(panel);
        const QString elements = panel.elements();
        const QString storage = panel.storage();
        QVERIFY(elements.contains(QStringLiteral("\"tag\": \"html\"")));
        QVERIFY(storage.contains(QStringLiteral("\"origin\"")));
        QCOMPARE(panel.result(), QStringLiteral("{\n  \"value\": \"one\"\n}"));
        panel.clearCaptured();
        QCOMPARE(panel.console()->rowCount(), 0);
        QCOMPARE(panel.elements(), elements);
        QCOMPARE(panel.storage(), storage);
        QCOMPARE(panel.result(), QStringLiteral("{\n  \"value\": \"one\"\n}"));
        QCOMPARE(other.console()->rowCount(), 1);
    }

    // What the page logged before the panel first opened is there when it opens (the newest
    // 300, masked), and so is everything since when it opens again; only clearing forgets it.
    void consoleFromThePageStart()
    {
        HostedPage page(5, &m_sessions);
        for (int i = 1; i <= 301; ++i) {
            page.host->developer()->consoleMessage(0, QStringLiteral("early %1 secret=s%1").arg(i));
        }
        DeveloperPanel panel;
        panel.setSessions(&m_sessions);
        panel.setProperty("tabId", 5);
        panel.setHost(page.host.get());
        panel.open(false);
        const auto roles = panel.console()->roleNames();
        const auto message = [&](int row) {
            return panel.console()->data(panel.console()->index(row, 0), roles.key("message")).toString();
        };
        QCOMPARE(panel.console()->rowCount(), 300);
        QCOMPARE(message(0), QStringLiteral("early 2 secret=[redacted]"));
        QCOMPARE(message(299), QStringLiteral("early 301 secret=[redacted]"));

        page.host->developer()->consoleMessage(1, QStringLiteral("while open"));
        panel.open(false);
        QCOMPARE(panel.console()->rowCount(), 300);
        QCOMPARE(message(299), QStringLiteral("while open"));

        panel.clearCaptured();
        QCOMPARE(panel.console()->rowCount(), 0);
        panel.open(false);
        QCOMPARE(panel.console()->rowCount(), 0);
        m_sessions.close(5);
    }

    void failedEvaluationKeepsTheResultAndSaysWhy()
    {
        DeveloperPanel panel;
        QSignalSpy errors(&panel, &DeveloperPanel::errorReported);
        panel.run(QStringLiteral("1"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("No active webpage"));
        QCOMPARE(panel.result(), QString());
        QVERIFY(!panel.busy());
    }
};

BRINDLE_WEB_TEST_MAIN(TestDeveloperPanel)
#include "test_developer_panel.moc"
