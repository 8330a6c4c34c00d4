// Every tab keeps its own page: the whole browser on a temporary profile against pages from a
// loopback server. A tab shown again is the document it was (typed text, scroll position, no
// second request) unless its page had to be discarded; back and forward stay inside the tab;
// tabs opened by a page's links show their page; restored tabs load when first shown.
#include "core/browsing_tables.h"
#include "core/local_db.h"
#include "running_browser.h"
#include "shell/shell_controller.h"
#include "support/html_route.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QQmlEngineExtensionPlugin>
#include <QtTest>
#include <httplib.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using App = test::RunningBrowser;
using test::kTimeoutMs;

namespace {

} // namespace

class TestTabPages : public QObject {
    Q_OBJECT

    test::LocalHttpServer m_server{[](httplib::Server& routes) {
        test::htmlRoute(routes, "/form", "<title>Form</title><input id='field'><div style='height:6000px'></div>");
        test::htmlRoute(routes, "/other", "<title>Other</title><p>other</p>");
        test::htmlRoute(routes, "/first", "<title>First</title><p>first</p>");
        test::htmlRoute(routes, "/second", "<title>Second</title><p>second</p>");
        // A link and a button over the left and right halves, so that a click anywhere on one
        // of them follows it.
        test::htmlRoute(routes, "/opener",
                        "<title>Opener</title>"
                        "<a id='link' target='_blank' href='/opened?by=link' "
                        "style='position:fixed;left:0;top:0;width:50%;bottom:0'>"
                        "link</a><button id='button' onclick=\"window.open('/opened?by=script')\""
                        " style='position:fixed;right:0;top:0;width:50%;bottom:0'>open</button>");
        test::htmlRoute(
            routes, "/opened",
            "<title>Opened</title><script>document.title = 'Opened ' + (window.opener ? 'by its opener' : 'alone')"
            "</script>");
    }};
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<App> m_app;
    // Requests the server saw before the current test.
    qsizetype m_requestsBefore = 0;

    QString at(const QString& path) const { return m_server.url(path).toString(); }
    ShellController* shell() const { return qobject_cast<ShellController*>(m_app->shell()); }
    qint64 activeTab() const { return shell()->activeTabId(); }

    // Requests for `path` (with its query) during the current test.
    int requestsFor(const QString& path) const
    {
        const QList<test::LocalHttpServer::Request> requests = m_server.requests().mid(m_requestsBefore);
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [&](const test::LocalHttpServer::Request& request) { return request.path == path; }));
    }

    void startBrowser()
    {
        m_app = std::make_unique<App>();
        QVERIFY(m_app->window);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && shell()->hasActiveTab(), kTimeoutMs);
    }

    // A new tab (as Ctrl+T opens it) on `path`, loaded.
    void openTabOn(const QString& path)
    {
        QTest::keyClick(m_app->window, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(m_app->showingHome());
        m_app->typeAddress(at(path));
        m_app->waitForDocument(at(path));
    }

    void select(qint64 tab)
    {
        QVERIFY(QMetaObject::invokeMethod(shell(), "selectTab", Q_ARG(qint64, tab)));
        QCOMPARE(activeTab(), tab);
    }

private slots:
    void init()
    {
        m_requestsBefore = m_server.requests().size();
        m_profile = std::make_unique<test::TempProfile>();
        startBrowser();
    }

    void cleanup()
    {
        m_app.reset();
        m_profile.reset();
    }

    // How many pages stay live and whether the system is short of memory; whether tab 1 comes
    // back as it was left, in which state its page rested meanwhile, and how often the server
    // saw its address.
    void hiddenTabKeepsItsPageWhileLive_data()
    {
        QTest::addColumn<int>("livePages");
        QTest::addColumn<bool>("memoryShort");
        QTest::addColumn<int>("hiddenState");
        QTest::addColumn<QString>("shownAgain");
        QTest::addColumn<int>("requests");

        QTest::newRow("live: frozen, kept") << 4 << false << int(PageLifecycle::Frozen) << "typed here 1500" << 1;
        QTest::newRow("one live page: discarded, loaded again")
            << 1 << false << int(PageLifecycle::Discarded) << " 0" << 2;
        QTest::newRow("short of memory: discarded, loaded again")
            << 4 << true << int(PageLifecycle::Discarded) << " 0" << 2;
    }

    void hiddenTabKeepsItsPageWhileLive()
    {
        QFETCH(int, livePages);
        QFETCH(bool, memoryShort);
        QFETCH(int, hiddenState);
        QFETCH(QString, shownAgain);
        QFETCH(int, requests);
        m_app->container.liveTabPages()->set(livePages);

        m_app->typeAddress(at("/form"));
        m_app->waitForDocument(at("/form"));
        const qint64 first = activeTab();
        PageHost* firstPage = shell()->pageHost();
        // Typed as the in-app keyboard types: into the page's focused field.
        m_app->evaluateInPage("document.getElementById('field').focus(), ''");
        QTRY_COMPARE(m_app->evaluateInPage("String(document.activeElement.id)"), QString("field"));
        QVERIFY(QMetaObject::invokeMethod(firstPage->editing(), "insertTextIntoPage", Q_ARG(QString, "typed here")));
        QTRY_COMPARE(m_app->evaluateInPage("document.getElementById('field').value"), QString("typed here"));
        // Scrolled away from the field, which keeps the focus.
        m_app->evaluateInPage("scrollTo(0, 1500), ''");
        QTRY_COMPARE(m_app->evaluateInPage("String(scrollY)"), QString("1500"));

        openTabOn("/other");
        QVERIFY(shell()->pageHost() != firstPage);
        if (memoryShort) {
            // Frozen while memory is plenty, released once the system runs short.
            QTRY_COMPARE(int(firstPage->lifecycle()), int(PageLifecycle::Frozen));
            m_app->memoryGauge.reading = MemoryReading{16 * test::kGiBInKiB, test::kGiBInKiB / 4};
            m_app->container.memoryPressure()->check();
            QVERIFY(m_app->container.memoryPressure()->underPressure());
        }
        QTRY_COMPARE(int(firstPage->lifecycle()), hiddenState);

        select(first);
        QCOMPARE(shell()->pageHost(), firstPage);
        QTRY_COMPARE_WITH_TIMEOUT(
            m_app->evaluateInPage("document.readyState + ':' + document.getElementById('field').value + ' ' + scrollY"),
            "complete:" + shownAgain, kTimeoutMs);
        m_app->waitForPageLoaded();
        QCOMPARE(requestsFor("/form"), requests);
        QCOMPARE(m_app->window->title(), QString("Vesk Browser - Form"));
        QCOMPARE(shell()->addressText(), at("/form"));
        // The page shown again, thawed or loaded anew, still reports to its host through the bridges.
        QSignalSpy fieldFocus(firstPage->chrome(), &PageChrome::webEditableFocus);
        QVERIFY(QMetaObject::invokeMethod(m_app->pageView(), "focusPage"));
        m_app->evaluateInPage("document.activeElement.blur(), document.getElementById('field').focus(), ''");
        QTRY_VERIFY_WITH_TIMEOUT(!fieldFocus.isEmpty() && fieldFocus.last().at(0).toBool(), kTimeoutMs);
    }

    // Back and forward belong to the tab: after a visit to another tab, Alt+Left in tab 1 goes
    // to tab 1's previous page, and tab 2 keeps its own address and title.
    void backAndForwardStayInTheTab()
    {
        m_app->typeAddress(at("/first"));
        m_app->waitForDocument(at("/first"));
        m_app->typeAddress(at("/second"));
        m_app->waitForDocument(at("/second"));
        const qint64 first = activeTab();

        openTabOn("/other");
        const qint64 second = activeTab();
        QTRY_VERIFY(!shell()->canGoBack());

        select(first);
        QTRY_VERIFY(shell()->canGoBack());
        QCOMPARE(shell()->pageProgress(), 1.0);
        m_app->click("pageArea");
        QTest::keyClick(m_app->window, Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - First"), kTimeoutMs);
        m_app->waitForDocument(at("/first"));
        QTRY_VERIFY(shell()->canGoForward());

        const auto row = [](qint64 id) {
            for (const TabRow& tab : BrowsingTables::profile().listTabs()) {
                if (tab.id == id) {
                    return tab;
                }
            }
            return TabRow{};
        };
        QTRY_COMPARE(row(first).url, at("/first"));
        QCOMPARE(row(first).title, QString("First"));
        QCOMPARE(row(second).url, at("/other"));
        QCOMPARE(row(second).title, QString("Other"));

        select(second);
        QTRY_COMPARE(m_app->window->title(), QString("Vesk Browser - Other"));
        QVERIFY(!shell()->canGoBack());
        QVERIFY(!shell()->canGoForward());
    }

    // A page's link to a new window and its window.open each open a tab that shows the page
    // asked for. What the user started (a click, a middle-click, Ctrl+click) opens without a
    // question, in the background for a middle-click or Ctrl+click; a script's window without
    // the user's gesture is asked about while pop-ups are blocked. A tab in front takes the
    // engine's request over, so the new page knows its opener; one asked about loads the address.
    void tabsOpenedByAPageShowTheirPage_data()
    {
        QTest::addColumn<QString>("control"); // empty: window.open run by the page's script
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("popupBlock");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("background");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");

        const int left = Qt::LeftButton;
        const int none = Qt::NoModifier;
        QTest::newRow("link, clicked") << "#link" << left << none << true << false << false << "/opened?by=link"
                                       << "Opened alone";
        QTest::newRow("link, middle-clicked")
            << "#link" << int(Qt::MiddleButton) << none << true << false << true << "/opened?by=link"
            << "Opened alone";
        QTest::newRow("link, Ctrl+clicked")
            << "#link" << left << int(Qt::ControlModifier) << true << false << true << "/opened?by=link"
            << "Opened alone";
        QTest::newRow("window.open on a click")
            << "#button" << left << none << true << false << false << "/opened?by=script"
            << "Opened by its opener";
        QTest::newRow("window.open without a gesture, allowed once")
            << "" << left << none << true << true << false << "/opened?by=script"
            << "Opened alone";
        QTest::newRow("window.open without a gesture, pop-ups allowed")
            << "" << left << none << false << false << false << "/opened?by=script"
            << "Opened by its opener";
    }

    void tabsOpenedByAPageShowTheirPage()
    {
        QFETCH(QString, control);
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(bool, popupBlock);
        QFETCH(bool, asked);
        QFETCH(bool, background);
        QFETCH(QString, path);
        QFETCH(QString, title);
        m_app->container.popupBlockEnabled()->set(popupBlock);

        m_app->typeAddress(at("/opener"));
        m_app->waitForDocument(at("/opener"));
        const qint64 opener = activeTab();
        if (control.isEmpty()) {
            m_app->evaluateInPage("window.open('/opened?by=script'), ''");
        } else {
            QVERIFY(m_app->clickInPage(control, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers)));
        }
        if (asked) {
            QObject* dialog = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (dialog = m_app->find("popupQuestionDialog")) && dialog->property("visible").toBool(), kTimeoutMs);
            QCOMPARE(dialog->property("address").toString(), at(path));
            QVERIFY(QMetaObject::invokeMethod(dialog, "finish", Q_ARG(QVariant, QVariant(true)))); // "Allow once"
        }
        QTRY_COMPARE_WITH_TIMEOUT(BrowsingTables::profile().listTabs().size(), 2, kTimeoutMs);
        QObject* question = m_app->find("popupQuestionDialog");
        QCOMPARE(question && question->property("visible").toBool(), false);
        if (background) {
            // The opener stays in front, on its page.
            QCOMPARE(activeTab(), opener);
            QCOMPARE(m_app->evaluateInPage("location.href"), at("/opener"));
            select(m_app->container.tabs()->state().tabs.last().id);
        }
        QTRY_VERIFY_WITH_TIMEOUT(activeTab() != opener, kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), "Vesk Browser - " + title, kTimeoutMs);
        m_app->waitForDocument(at(path));
        QCOMPARE(requestsFor(path), 1);
        QVERIFY(!m_app->showingHome());
        QCOMPARE(shell()->addressText(), at(path));
        QCOMPARE(m_app->evaluateInPage("document.title"), title);
    }

    // A tab opened by a pop-up allowed once, then the opener, the opened tab and the opener again
    // chosen in the all-tabs sheet: each card shows its tab's page and the browser stays up (this
    // flow once took it down). Live, each page loaded once; with one live page, each hidden page
    // is released and loads again when chosen.
    void tabFromAPopupIsChosenInTheTabsSheet_data()
    {
        QTest::addColumn<int>("livePages");
        QTest::addColumn<int>("openerLoads");
        QTest::addColumn<int>("openedLoads");

        QTest::newRow("live") << 4 << 1 << 1;
        QTest::newRow("one live page") << 1 << 3 << 2;
    }

    void tabFromAPopupIsChosenInTheTabsSheet()
    {
        QFETCH(int, livePages);
        QFETCH(int, openerLoads);
        QFETCH(int, openedLoads);
        m_app->container.liveTabPages()->set(livePages);
        m_app->typeAddress(at("/opener"));
        m_app->waitForDocument(at("/opener"));
        const qint64 opener = activeTab();
        // Without a gesture: a click now opens its tab without the question.
        m_app->evaluateInPage("window.open('/opened?by=script'), ''");
        QObject* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = m_app->find("popupQuestionDialog")) && dialog->property("visible").toBool(),
                                 kTimeoutMs);
        QVERIFY(QMetaObject::invokeMethod(dialog, "finish", Q_ARG(QVariant, QVariant(true)))); // "Allow once"
        QTRY_VERIFY_WITH_TIMEOUT(activeTab() != opener, kTimeoutMs);
        const qint64 opened = activeTab();
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Opened alone"), kTimeoutMs);

        struct Pick {
            qint64 tab;
            QString title;
            QString path;
        };
        const QList<Pick> picks{{opener, "Opener", "/opener"},
                                {opened, "Opened alone", "/opened?by=script"},
                                {opener, "Opener", "/opener"}};
        for (const Pick& pick : picks) {
            QTest::keyClick(m_app->window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
            QTRY_COMPARE(m_app->shownItems("tabCard").size(), 2);
            QQuickItem* card = nullptr;
            QTRY_VERIFY(card = [&]() -> QQuickItem* {
                for (QQuickItem* candidate : m_app->shownItems("tabCard")) {
                    if (candidate->property("title").toString() == pick.title) {
                        return candidate;
                    }
                }
                return nullptr;
            }());
            m_app->clickAt(card, 0.4);
            QTRY_COMPARE(activeTab(), pick.tab);
            QTRY_VERIFY(m_app->shownItems("tabCard").isEmpty());
            m_app->waitForDocument(at(pick.path));
            QVERIFY(!m_app->showingHome());
        }
        QCOMPARE(requestsFor("/opened?by=script"), openedLoads);
        QCOMPARE(requestsFor("/opener"), openerLoads);
    }

    // A restored session: the active tab loads at start, the others when first shown.
    void restoredTabsLoadWhenFirstShown()
    {
        m_app->container.restoreLastSession()->set(true);
        m_app->typeAddress(at("/first"));
        m_app->waitForDocument(at("/first"));
        const qint64 background = activeTab();
        openTabOn("/second");
        QCOMPARE(requestsFor("/first"), 1);
        QCOMPARE(requestsFor("/second"), 1);

        m_app.reset();
        startBrowser();
        m_app->waitForDocument(at("/second"));
        QCOMPARE(requestsFor("/second"), 2);
        QCOMPARE(requestsFor("/first"), 1);

        select(background);
        m_app->waitForDocument(at("/first"));
        QCOMPARE(requestsFor("/first"), 2);
        QCOMPARE(m_app->window->title(), QString("Vesk Browser - First"));
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestTabPages>(argc, argv); }

#include "test_tab_pages.moc"
