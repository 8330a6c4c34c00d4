// The whole browser in-process on a temporary profile, driven as a user would drive it, against
// pages from a real HTTP server on 127.0.0.1. Every host name resolves to that server, so ad
// hosts and pop-up sites are real requests that the server would see if they were sent.
#include "core/browsing_tables.h"
#include "core/local_db.h"
#include "core/paths.h"
#include "core/service_endpoint.h"
#include "dev/html_highlight_palette.h"
#include "providers/download_history_service.h"
#include "providers/history_controller.h"
#include "providers/tabs_controller.h"
#include "running_browser.h"
#include "services/tab_preview_store.h"
#include "shell/app_update_screen_state.h"
#include "support/html_route.h"
#include "support/local_http_server.h"
#include "support/png_bytes.h"
#include "support/release_gate.h"
#include "support/sql_trace.h"
#include "support/temp_profile.h"

#include <QBuffer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>
#include <QTest>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>
#include <memory>
#include <string_view>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using App = test::RunningBrowser;
using test::kTimeoutMs;

namespace {

// 5 MiB of varied bytes, the same on every call.
std::string bigFile()
{
    std::string bytes(5 * 1024 * 1024, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = char((i * 2654435761u) >> 13);
    }
    return bytes;
}

const std::map<std::string, std::string>& galleryPictures()
{
    static const std::map<std::string, std::string> pictures{
        {"small", test::pngBytes(640, 400, QColor(0xffc87a5a))},
        {"wide", test::pngBytes(1280, 800, QColor(0xff5a8cc8))},
        {"tall", test::pngBytes(900, 1400, QColor(0xff78b46e))},
        {"big", test::pngBytes(2400, 1600, QColor(0xffd2b450))},
    };
    return pictures;
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

    test::ReleaseGate m_pictureGate;
    std::unique_ptr<test::LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<App> m_app;

    QString at(const QString& host, const QString& path) const { return m_server->urlOnHost(host, path).toString(); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([this](httplib::Server& routes) {
            test::htmlRoute(routes, "/one", "<title>Page One</title><p>one</p>");
            test::htmlRoute(routes, "/two", "<title>Page Two</title><p>two</p>");
            // The ad image names a listed host on this same server (the port comes from the request).
            routes.Get("/ads", [](const httplib::Request& request, httplib::Response& response) {
                const std::string host = request.get_header_value("Host");
                const std::string port = host.substr(host.find(':') + 1);
                response.set_content("<title>Ads</title><img src='http://doubleclick.net:" + port + "/pixel.png'>",
                                     "text/html; charset=utf-8");
            });
            test::htmlRoute(routes, "/popup",
                            "<title>Popup</title><script>"
                            "window.open('http://pop.test:' + location.port + '/landing')</script>");
            // One link over the whole page, so a click anywhere follows it.
            test::htmlRoute(routes, "/mail",
                            "<title>Mail</title><a href='mailto:someone@example.org' "
                            "style='position:fixed;left:0;top:0;right:0;bottom:0'>mail</a>");
            test::htmlRoute(routes, "/landing", "<title>Landing</title>");
            test::htmlRoute(routes, "/files",
                            "<title>Files</title><a href='/big.bin' "
                            "style='position:fixed;left:0;top:0;right:0;bottom:0'>file</a>");
            routes.Get("/big.bin", [](const httplib::Request&, httplib::Response& response) {
                response.set_header("Content-Disposition", "attachment; filename=\"big file.bin\"");
                response.set_content(bigFile(), "application/octet-stream");
            });
            test::htmlRoute(routes, "/field", "<title>Field</title><input id='q' autofocus>");
            test::htmlRoute(routes, "/gallery",
                            "<title>Gallery</title>"
                            "<img src='/img/small.png' width='640' height='400'>"
                            "<img src='/img/wide.png' width='1280' height='800'>"
                            "<img src='/img/tall.png' width='900' height='1400'>"
                            "<a href='/photo'><img src='/img/small.png?link' width='320' height='200'></a>");
            routes.Get("/upd/downloads/version.json", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(R"({"linux": {"version": "2.0.3", "file": "same.tar.gz"}})", "application/json");
            });
            test::htmlRoute(routes, "/photo",
                            "<title>Photo</title><img src='/img/big.png' width='2400' height='1600'>");
            // The saver's requests for the wide picture wait for the test, so that the badge can
            // be seen at work; the page's own and the tiles' requests pass.
            routes.Get(R"(/img/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
                const std::string name = request.matches[1];
                const bool saver = request.get_header_value("User-Agent").find("QtWebEngine") == std::string::npos &&
                                   request.get_header_value("User-Agent").find("Mozilla") != std::string::npos;
                if (saver && name == "wide") {
                    m_pictureGate.wait();
                }
                const auto found = galleryPictures().find(name);
                if (found == galleryPictures().end()) {
                    response.status = 404;
                    return;
                }
                response.set_content(found->second, "image/png");
            });
            test::htmlRoute(routes, "/dev",
                            "<!doctype html><html><head><title>Dev page</title></head><body class='main'>"
                            "<p id='intro'>Hello</p><script>console.log('page says hello')</script></body></html>");
            routes.Get("/pixel.png", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("", "image/png");
            });
        });
        m_profile = std::make_unique<test::TempProfile>();
        m_app = std::make_unique<App>();
        QVERIFY(m_app->window);
        QCOMPARE(m_app->gate.phase(), BootGate::Phase::Ready);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell(), kTimeoutMs);
        QTRY_VERIFY(m_app->shell()->property("hasActiveTab").toBool());
    }

    void typedAddressLoadsAndIsRemembered()
    {
        const QString one = at("127.0.0.1", "/one");
        m_app->typeAddress(one);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Page One"), kTimeoutMs);
        QVERIFY(m_server->received("/one"));
        QTRY_VERIFY(!BrowsingTables::profile().listHistory().isEmpty());
        QCOMPARE(BrowsingTables::profile().listHistory().first().url, one);
        QCOMPARE(BrowsingTables::profile().listHistory().first().title, QString("Page One"));
    }

    void backAndForward()
    {
        m_app->typeAddress(at("127.0.0.1", "/two"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Page Two"), kTimeoutMs);
        QTRY_VERIFY(m_app->shell()->property("canGoBack").toBool());
        m_app->click("backButton");
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Page One"), kTimeoutMs);
        QTRY_VERIFY(m_app->shell()->property("canGoForward").toBool());
        m_app->click("forwardButton");
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Page Two"), kTimeoutMs);
    }

    void typingSuggestsVisitedPages()
    {
        m_app->typeIntoAddressField("page o");
        QTRY_COMPARE(m_app->suggestionRows().size(), 1);
        QTRY_COMPARE(m_app->find("historySuggestions")->property("opacity").toDouble(), 1.0);
        m_app->typeIntoAddressField("two");
        QTRY_COMPARE(m_app->suggestionRows().size(), 1);
        m_app->clickAt(m_app->suggestionRows().first(), 1.0 / 3);
        QTRY_VERIFY(!qobject_cast<QQuickItem*>(m_app->find("addressInput"))->hasActiveFocus());
        QTRY_VERIFY(m_app->suggestionRows().isEmpty());
        // The visit is the sign that the chosen page loaded: until its load has started, the
        // page before it still counts as loaded.
        QTRY_COMPARE_WITH_TIMEOUT(BrowsingTables::profile().listHistory().first().url, at("127.0.0.1", "/two"),
                                  kTimeoutMs);
        m_app->waitForPageLoaded();

        // The remove button deletes the entry from the history, and its row goes with it; the
        // address field keeps the focus.
        const QString one = at("127.0.0.1", "/one");
        m_app->typeIntoAddressField("page o");
        QTRY_COMPARE(m_app->suggestionRows().size(), 1);
        QCOMPARE(m_app->shell()->property("suggestions").toList().first().value<HistoryItem>().url, one);
        QTRY_COMPARE(m_app->find("historySuggestions")->property("opacity").toDouble(), 1.0);
        QQuickItem* remove = m_app->suggestionRows().first()->findChild<QQuickItem*>("suggestionRemoveButton");
        QVERIFY(remove);
        m_app->clickAt(remove, 0.5);
        QTRY_VERIFY(m_app->suggestionRows().isEmpty());
        QVERIFY(qobject_cast<QQuickItem*>(m_app->find("addressInput"))->hasActiveFocus());
        for (const HistoryRow& item : BrowsingTables::profile().listHistory()) {
            QVERIFY(item.url != one);
        }
        m_app->click("pageArea");
    }

    // One typed address costs few writes: the tab's row is written only when something of it
    // changed, and the tab list is published at most twice.
    void typedAddressWritesTheTabSparingly()
    {
        QAbstractItemModel* tabList = m_app->container.tabs()->model();
        QSignalSpy resets(tabList, &QAbstractItemModel::modelReset);
        test::SqlTrace trace(LocalDb::db().getHandle());
        m_app->typeAddress(at("127.0.0.1", "/one"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Page One"), kTimeoutMs);
        m_app->waitForPageLoaded();
        QTRY_COMPARE(BrowsingTables::profile().listHistory().first().url, at("127.0.0.1", "/one"));
        QStringList onTabs;
        for (const QString& statement : trace.statements()) {
            if (statement.contains(QLatin1String("tabs"), Qt::CaseInsensitive)) {
                onTabs << statement;
            }
        }
        QVERIFY2(onTabs.size() <= 4,
                 qPrintable(QString::number(onTabs.size()) + " statements on tabs:\n" + onTabs.join('\n')));
        QVERIFY2(resets.size() <= 2, qPrintable(QString::number(resets.size()) + " resets of the tab list"));
    }

    // Enter lets go of the address field: the suggestions close, the page takes the keyboard,
    // and the field shows the page's address.
    void enterGivesThePageTheKeyboard()
    {
        const QString two = at("127.0.0.1", "/two");
        m_app->typeIntoAddressField(two);
        QTRY_COMPARE(m_app->suggestionRows().size(), 1);
        QTest::keyClick(m_app->window, Qt::Key_Return);
        QQuickItem* field = qobject_cast<QQuickItem*>(m_app->find("addressInput"));
        QTRY_VERIFY(!field->hasActiveFocus());
        QTRY_VERIFY(m_app->suggestionRows().isEmpty());
        m_app->waitForPageLoaded();
        QCOMPARE(field->property("text").toString(), two);
        QQuickItem* web = m_app->webView();
        QVERIFY(web);
        QTRY_VERIFY(web->hasActiveFocus());
    }

    // Ctrl+L over a page whose field has the focus: the page lets go, the address field keeps
    // the focus with the whole address selected.
    void addressFieldKeepsTheFocusFromAFocusedPageField()
    {
        const QString address = at("127.0.0.1", "/field");
        m_app->typeAddress(address);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Field"), kTimeoutMs);
        m_app->waitForPageLoaded();
        QTRY_VERIFY(m_app->webView()->hasActiveFocus());

        QQuickItem* field = qobject_cast<QQuickItem*>(m_app->find("addressInput"));
        QSignalSpy cleared(m_app->pageHost()->editing(), &PageEditing::focusCleared);
        QTest::keyClick(m_app->window, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(cleared.wait(kTimeoutMs));
        QTRY_VERIFY(field->hasActiveFocus());
        QTRY_COMPARE(field->property("selectedText").toString(), address);
    }

    void newTabShowsHomeAndClosingSelectsTheFirst()
    {
        const qint64 pageTab = m_app->shell()->property("activeTabId").toLongLong();
        QTest::keyClick(m_app->window, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(m_app->showingHome());
        QVERIFY(qobject_cast<QQuickItem*>(m_app->find("homePanel"))->isVisible());
        // The page left behind keeps a picture for the tabs sheet.
        const std::optional<QString> picture = TabPreviewStore::pathFor(pageTab);
        QVERIFY(picture);
        QVERIFY(!QImage(*picture).isNull());
        QCOMPARE(m_app->window->title(), QString("Vesk Browser"));
        QCOMPARE(BrowsingTables::profile().listTabs().size(), 2);
        // Shift+Tab arrives as X delivers it: Backtab with Shift still held. It wraps.
        const qint64 homeTab = m_app->shell()->property("activeTabId").toLongLong();
        QTest::keyClick(m_app->window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(m_app->shell()->property("activeTabId").toLongLong(), pageTab);
        QTest::keyClick(m_app->window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(m_app->shell()->property("activeTabId").toLongLong(), homeTab);
        QTest::keyClick(m_app->window, Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(m_app->shell()->property("activeTabId").toLongLong(), pageTab);
        QTest::keyClick(m_app->window, Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(m_app->shell()->property("activeTabId").toLongLong(), homeTab);
        QTest::keyClick(m_app->window, Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE(BrowsingTables::profile().listTabs().size(), 1);
        QCOMPARE(m_app->shell()->property("activeTabId").toLongLong(), pageTab);
        QTRY_VERIFY(!m_app->showingHome());
    }

    // The window narrowed below 640 pixels and widened again: the layout follows at once around
    // the same page host, which keeps its page as the user left it.
    void narrowWindowSwitchesToThePhoneLayoutAndBack()
    {
        m_app->window->resize(1000, 800);
        // An address of its own: the tab may still show /field from a test before, whose title,
        // finished load and focused field would all pass for this page's until it replaces them.
        const QString address = at("127.0.0.1", "/field?layouts");
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
        QTRY_COMPARE(m_app->window->title(), QString("Vesk Browser - Field"));
        QTRY_VERIFY(m_app->webView()->hasActiveFocus());
        QTRY_COMPARE(m_app->evaluateInPage("document.activeElement.id"), QString("q"));
        // Typed as the in-app keyboard types into the page's focused field.
        QVERIFY(QMetaObject::invokeMethod(m_app->pageHost()->editing(), "insertTextIntoPage", Q_ARG(QString, "kept")));
        QTRY_COMPARE(m_app->evaluateInPage("document.getElementById('q').value"), QString("kept"));
        QObject* host = m_app->pageHost();

        m_app->window->resize(500, 800);
        QTRY_VERIFY(m_app->shown("phoneBar"));
        QVERIFY(!m_app->shown("desktopChrome"));
        QVERIFY(m_app->shown("statusStrip"));
        QCOMPARE(m_app->pageHost(), host);
        QCOMPARE(m_app->evaluateInPage("document.getElementById('q').value"), QString("kept"));
        QCOMPARE(m_app->shell()->property("addressText").toString(), address);
        QCOMPARE(m_app->find("phoneBar")->property("addressText").toString(), address);
        QCOMPARE(m_app->find("phoneBar")->property("badgeText").toString(),
                 QString::number(BrowsingTables::profile().listTabs().size()));

        // The address being typed moves to the other layout's field, focus and text alike.
        QTest::keyClick(m_app->window, Qt::Key_L, Qt::ControlModifier);
        auto* phoneField = m_app->find("phoneBar")->property("pill").value<QQuickItem*>();
        QTRY_VERIFY(phoneField->property("fieldFocused").toBool());
        m_app->window->resize(1000, 800);
        QTRY_VERIFY(m_app->shown("desktopChrome"));
        QVERIFY(!m_app->shown("phoneBar"));
        QTRY_VERIFY(qobject_cast<QQuickItem*>(m_app->find("addressInput"))->hasActiveFocus());
        QCOMPARE(m_app->pageHost(), host);
        QCOMPARE(m_app->evaluateInPage("document.getElementById('q').value"), QString("kept"));
        QCOMPARE(m_app->shell()->property("addressText").toString(), address);
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        m_app->window->resize(1280, 800);
    }

    // Three tabs in the sheet, newest first; choosing one switches to it and closes the sheet.
    void tabsSheetSwitchesTabs()
    {
        const qint64 first = m_app->shell()->property("activeTabId").toLongLong();
        QTest::keyClick(m_app->window, Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(m_app->window, Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(BrowsingTables::profile().listTabs().size(), 3);
        QTest::keyClick(m_app->window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(m_app->shownItems("tabCard").size(), 3);
        // As a list, the oldest tab is the last card.
        m_app->clickAt(m_app->shownItems("tabsLayoutList").first(), 0.5);
        QTRY_COMPARE(LocalDb::getSetting("tabs_sheet_layout").value_or(QString()), QString("list"));
        QTRY_COMPARE(m_app->shownItems("tabCard").size(), 3);
        m_app->clickAt(m_app->shownItems("tabCard").last(), 0.4);
        QTRY_COMPARE(m_app->shell()->property("activeTabId").toLongLong(), first);
        QTRY_VERIFY(m_app->shownItems("tabCard").isEmpty());
        QTRY_VERIFY(!m_app->showingHome());
        // The two new tabs go again, so the tests after this one find the tabs as they were.
        for (const TabRow& tab : BrowsingTables::profile().listTabs()) {
            if (tab.id != first) {
                QMetaObject::invokeMethod(m_app->shell(), "closeTab", Q_ARG(qint64, tab.id));
            }
        }
        QTRY_COMPARE(BrowsingTables::profile().listTabs().size(), 1);
    }

    // The history screen from its shortcut: one entry deleted, then all of them after confirming.
    void historyScreenDeletesAndClears()
    {
        // The tab chosen in the tabs sheet may still be loading, and its visit would come after
        // the clearing.
        m_app->waitForDocument(BrowsingTables::profile().listTabs().first().url);
        const int visited = BrowsingTables::profile().listHistory().size();
        QVERIFY(visited >= 2);
        QTest::keyClick(m_app->window, Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(m_app->shown("historyScreen"));
        QTRY_COMPARE(m_app->shownItems("historyCard").size(), visited);
        QTRY_VERIFY(!m_app->shownItems("historyDeleteButton").isEmpty());
        m_app->clickAt(m_app->shownItems("historyDeleteButton").first(), 0.5);
        QTRY_COMPARE(BrowsingTables::profile().listHistory().size(), visited - 1);
        QTRY_COMPARE(m_app->shownItems("historyCard").size(), visited - 1);

        m_app->click("historyClearButton");
        QTRY_COMPARE(m_app->shownItems("confirmButton").size(), 1);
        m_app->clickAt(m_app->shownItems("confirmButton").first(), 0.5);
        QTRY_VERIFY(BrowsingTables::profile().listHistory().isEmpty());
        QTRY_VERIFY(m_app->shown("historyEmpty"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->shown("historyScreen"));
    }

    void menuOpensFromTheKeyboardAndEscapeClosesIt()
    {
        QTest::keyClick(m_app->window, Qt::Key_F, Qt::AltModifier);
        QObject* menu = nullptr; // built on first use
        QTRY_VERIFY((menu = m_app->find("browserMenu")) && menu->property("visible").toBool());
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
    }

    void adHostRequestsNeverLeave()
    {
        m_app->typeAddress(at("127.0.0.1", "/ads"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Ads"), kTimeoutMs);
        // A finished load has asked for every image of the page, or had it refused.
        m_app->waitForPageLoaded();
        QVERIFY(m_server->received("/ads"));
        QVERIFY(!m_server->received("/pixel.png"));
    }

    void mailLinkAsksToOpenAnotherApp()
    {
        m_app->typeAddress(at("127.0.0.1", "/mail"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Mail"), kTimeoutMs);
        m_app->waitForPageLoaded();
        // Enter gave the page the keyboard, so the click goes straight to the link.
        QVERIFY(!m_app->shell()->property("addressFocused").toBool());
        m_app->click("pageArea");
        QObject* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = m_app->find("externalAppDialog")) && dialog->property("visible").toBool(),
                                 kTimeoutMs);
        QVERIFY(dialog->property("title").toString().contains("Open another app?"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "finish", Q_ARG(QVariant, QVariant(false)))); // "Cancel"
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(m_app->window->title(), QString("Vesk Browser - Mail")); // the page stays
    }

    void offeredFileIsSavedAndListed()
    {
        m_app->typeAddress(at("127.0.0.1", "/files"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Files"), kTimeoutMs);
        m_app->waitForPageLoaded();
        m_app->click("pageArea");
        DownloadHistoryService* downloads = m_app->container.downloadHistory();
        QTRY_VERIFY_WITH_TIMEOUT(!downloads->state().isEmpty() && downloads->state().first().finished, kTimeoutMs);
        const DownloadItem item = downloads->state().first();
        QCOMPARE(item.state, DownloadState::completed);
        QCOMPARE(item.fileName, QString("big file.bin"));
        QCOMPARE(QFileInfo(item.path).absolutePath(), QDir(Paths::downloadsDir()).filePath("BrindleBrowser"));
        QFile file(item.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string expected = bigFile();
        QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256),
                 QCryptographicHash::hash(QByteArray::fromStdString(expected), QCryptographicHash::Sha256));
        // The page stays, and so does its address.
        QCOMPARE(m_app->shell()->property("addressText").toString(), at("127.0.0.1", "/files"));

        QTest::keyClick(m_app->window, Qt::Key_J, Qt::ControlModifier);
        QTRY_COMPARE(m_app->visualChildren("downloadsScreen", "downloadCard").size(), 1);
        QQuickItem* card = m_app->visualChildren("downloadsScreen", "downloadCard").first();
        QCOMPARE(card->property("fileName").toString(), QString("big file.bin"));
        QCOMPARE(card->property("itemId").toString(), item.id); // what cancel would name
        QCOMPARE(card->property("action").toString(), QString("openFolder"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find("downloadsScreen"));
    }

    void developerPanelShowsSourceEvaluatesAndInspects()
    {
        m_app->typeAddress(at("127.0.0.1", "/dev"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Dev page"), kTimeoutMs);
        m_app->waitForPageLoaded();

        QTest::keyClick(m_app->window, Qt::Key_F, Qt::AltModifier);
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = m_app->menuEntry(QStringLiteral("Page source"))));
        m_app->clickAt(entry, 0.5);

        // The first lines of the markup, drawn in the highlighter's colours.
        const auto lineOne = [this]() -> QQuickItem* {
            for (QQuickItem* row : m_app->visualChildren("sourceList", "sourceLine")) {
                if (row->isVisible() && row->property("number").toString().trimmed() == QLatin1String("1")) {
                    return row;
                }
            }
            return nullptr;
        };
        QQuickItem* first = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((first = lineOne()) != nullptr, kTimeoutMs);
        QCOMPARE(first->property("text").toString(), QString("<html>"));
        QVERIFY(QQuickTest::qWaitForPolish(m_app->window));
        const QImage frame = m_app->window->grabWindow();
        const QRectF rowArea = first->mapRectToScene(QRectF(0, 0, first->width(), first->height()));
        const QColor tagColour = HtmlHighlightPalette::light().tagName;
        bool tagDrawn = false;
        for (int x = int(rowArea.left()); x < int(rowArea.right()) && !tagDrawn; ++x) {
            for (int y = int(rowArea.top()); y < int(rowArea.bottom()) && !tagDrawn; ++y) {
                const QColor pixel = frame.pixelColor(x, y);
                tagDrawn = std::abs(pixel.red() - tagColour.red()) < 8 &&
                           std::abs(pixel.green() - tagColour.green()) < 8 &&
                           std::abs(pixel.blue() - tagColour.blue()) < 8;
            }
        }
        QVERIFY2(tagDrawn, "no pixel of the first line has the tag name colour");

        // The page's console from its start: what it logged while it loaded, before the panel
        // was opened, and then what it logs while the panel is open (a reload logs again).
        QObject* panel = m_app->find("developerPanel");
        QVERIFY(panel);
        QAbstractItemModel* console =
            panel->property("panel").value<QObject*>()->property("console").value<QAbstractItemModel*>();
        const auto consoleMessage = [console](int row) {
            return console->data(console->index(row, 0), console->roleNames().key("message")).toString();
        };
        QCOMPARE(console->rowCount(), 1);
        QCOMPARE(consoleMessage(0), QString("page says hello"));
        m_app->pageHost()->reload();
        QTRY_COMPARE_WITH_TIMEOUT(console->rowCount(), 2, kTimeoutMs);
        QCOMPARE(consoleMessage(1), QString("page says hello"));

        // Evaluate, after confirming; the field keeps taking the keyboard after each run.
        QTest::keyClick(m_app->window, Qt::Key_BracketLeft, Qt::ControlModifier);
        QTRY_COMPARE(panel->property("currentTab").toInt(), 5);
        QObject* field = m_app->find("expressionField");
        QTRY_VERIFY(field->property("activeFocus").toBool());
        QTest::keyClick(m_app->window, Qt::Key_End, Qt::ControlModifier);
        const auto runConfirmed = [this](const QString& expected) {
            QObject* confirm = nullptr;
            QTRY_VERIFY((confirm = m_app->find("runConfirmDialog")) && confirm->property("visible").toBool());
            // The run question's own button: other screens' questions have one of the same name.
            auto* runButton = confirm->findChild<QQuickItem*>("confirmButton");
            QVERIFY(runButton);
            m_app->clickAt(runButton, 0.5);
            QTRY_VERIFY(!confirm->property("visible").toBool());
            QTRY_VERIFY_WITH_TIMEOUT(m_app->find("evaluationResult")->property("text").toString().contains(expected),
                                     kTimeoutMs);
        };
        m_app->click("runButton");
        runConfirmed("\"Dev page\"");
        QTRY_VERIFY(field->property("activeFocus").toBool());
        for (const char c : std::string_view(".length")) {
            QTest::keyClick(m_app->window, c);
        }
        QCOMPARE(field->property("text").toString(), QString("document.title.length"));
        QTest::keyClick(m_app->window, Qt::Key_Return, Qt::ControlModifier);
        runConfirmed("\"value\": 8");
        QTRY_VERIFY(field->property("activeFocus").toBool());

        // The engine's inspector in its own window, for the same page.
        m_app->click("inspectButton");
        QObject* inspector = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((inspector = m_app->find("inspectorView")) != nullptr, kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(inspector->property("url").toUrl().scheme() == QLatin1String("devtools") &&
                                     inspector->property("loadProgress").toInt() == 100,
                                 kTimeoutMs);
        auto* inspectorWindow = qobject_cast<QQuickWindow*>(qobject_cast<QQuickItem*>(inspector)->window());
        QVERIFY(inspectorWindow && inspectorWindow != m_app->window);
        inspectorWindow->close();
        QTRY_VERIFY(!m_app->find("inspectorView"));

        // The panel and the page go on working without it.
        m_app->click("pageBack");
        QTRY_VERIFY(!m_app->find("developerPanel"));
        m_app->typeAddress(at("127.0.0.1", "/one"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Page One"), kTimeoutMs);
    }

    void chosenPicturesAreSavedWithTheBadgeAtWork()
    {
        m_app->typeAddress(at("127.0.0.1", "/gallery"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->window->title(), QString("Vesk Browser - Gallery"), kTimeoutMs);
        m_app->waitForPageLoaded();
        const QDir saved(QDir(Paths::picturesDir()).filePath("Vesk Browser Images"));
        const auto savedFiles = [&saved] { return saved.entryList({"br_img_*.png"}, QDir::Files, QDir::Name); };
        const auto savedHashes = [&] {
            QSet<QByteArray> hashes;
            for (const QString& name : savedFiles()) {
                QFile file(saved.filePath(name));
                if (file.open(QIODevice::ReadOnly)) {
                    hashes.insert(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
                }
            }
            return hashes;
        };
        const auto hashOf = [](const char* name) {
            return QCryptographicHash::hash(QByteArray::fromStdString(galleryPictures().at(name)),
                                            QCryptographicHash::Sha256);
        };

        // "Page images" from the menu, by the keyboard.
        QTest::keyClick(m_app->window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(m_app->find("browserMenu") && m_app->find("browserMenu")->property("visible").toBool());
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(m_app->window, Qt::Key_Down);
        }
        QTest::keyClick(m_app->window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find("mediaPicker"), kTimeoutMs);
        QObject* picker = m_app->find("mediaPicker")->property("picker").value<QObject*>();

        // Linked, asked for before the page's own list has come: the larger picture behind the
        // same-host link, fetched once that list is there.
        picker->setProperty("tab", 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            !picker->property("extracting").toBool() && !picker->property("linkedLoading").toBool(), kTimeoutMs);
        QCOMPARE(picker->property("linkedCount").toInt(), 1);
        picker->setProperty("tab", 0);
        QTRY_COMPARE_WITH_TIMEOUT(picker->property("visibleCount").toInt(), 4, kTimeoutMs);

        QList<QQuickItem*> chip;
        QTRY_VERIFY((chip = m_app->visualChildren("mediaPicker", "minimumChip_720")).size() == 1);
        m_app->clickAt(chip.first(), 0.5);
        QTRY_COMPARE(picker->property("visibleCount").toInt(), 2);
        m_app->click("selectAllButton");
        QTRY_COMPARE(picker->property("selectionCount").toInt(), 2);
        m_app->click("downloadSelectedButton");
        QTRY_VERIFY(!m_app->find("mediaPicker"));

        // The badge counts the batch while the wide picture is held back.
        QObject* count = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((count = m_app->find("badgeCount")) &&
                                     m_app->find("downloadFlyingBadge")->property("visible").toBool(),
                                 kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(QRegularExpression("^[12]/2$").match(count->property("text").toString()).hasMatch(),
                                 kTimeoutMs);
        m_pictureGate.open();
        QTRY_COMPARE_WITH_TIMEOUT(savedHashes(), (QSet<QByteArray>{hashOf("wide"), hashOf("tall")}), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->find("downloadFlyingBadge")->property("visible").toBool(), kTimeoutMs);
        QTRY_VERIFY(m_app->find("appToastCard"));
        QCOMPARE(m_app->find("appToastCard")->property("message").toString(), QString("Files saved (2)"));

        // The quick image panel saves one picture with one click; the 720 filter is shared.
        m_app->click("quickImagesButton");
        QList<QQuickItem*> thumbs;
        QTRY_VERIFY_WITH_TIMEOUT((thumbs = m_app->visualChildren("quickImagePanel", "quickImage")).size() == 2,
                                 kTimeoutMs);
        m_app->clickAt(thumbs.first(), 0.5);
        QTRY_VERIFY(!m_app->find("quickImagePanel"));
        QTRY_COMPARE_WITH_TIMEOUT(savedFiles().size(), 3, kTimeoutMs);
        for (const QString& name : savedFiles()) {
            QVERIFY2(QRegularExpression("^br_img_\\d+\\.png$").match(name).hasMatch(), qPrintable(name));
        }
        m_app->container.quickImageMinResolution()->set(0);
    }

    void settingsOpenFromTheKeyboardAndAct()
    {
        QTest::keyClick(m_app->window, Qt::Key_Comma, Qt::ControlModifier);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = m_app->visualChildren("settingsPanel", "popupBlockRow").value(0)) && row->isVisible());
        const bool before = m_app->container.popupBlockEnabled()->state();
        m_app->clickAt(row, 0.5);
        QTRY_COMPARE(m_app->container.popupBlockEnabled()->state(), !before);
        m_app->clickAt(row, 0.5);
        QTRY_COMPARE(m_app->container.popupBlockEnabled()->state(), before);

        // Default browser: the system is asked through its own settings tool.
        QQuickItem* defaultRow = m_app->visualChildren("settingsPanel", "defaultBrowserRow").value(0);
        QVERIFY(defaultRow);
        m_app->scrollIntoView(defaultRow);
        m_app->started.clear();
        m_app->clickAt(defaultRow, 0.5);
        QTRY_COMPARE(m_app->started.size(), 1);
        QCOMPARE(m_app->started.first().mid(0, 3), (QStringList{"xdg-settings", "set", "default-web-browser"}));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find("settingsPanel"));
    }

    // From the menu: the dark theme and the vertical tab bar take effect at once.
    void settingsFromTheMenuSwitchThemeAndTabLayout()
    {
        const QString layoutBefore = m_app->container.tabLayout()->state();
        m_app->container.tabLayout()->set(QStringLiteral("horizontal"));
        QTest::keyClick(m_app->window, Qt::Key_F, Qt::AltModifier);
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = m_app->menuEntry(QStringLiteral("Settings"))));
        m_app->clickAt(entry, 0.5);
        QQuickItem* dark = nullptr;
        QTRY_VERIFY((dark = m_app->visualChildren("settingsPanel", "segment_dark").value(0)));
        QVERIFY(!m_app->container.theme()->isDark());
        m_app->clickAt(dark, 0.5);
        QTRY_VERIFY(m_app->container.theme()->isDark());

        QTRY_VERIFY(!m_app->shown("tabRail"));
        m_app->clickAt(m_app->visualChildren("settingsPanel", "segment_vertical").value(0), 0.5);
        QTRY_VERIFY(m_app->shown("tabRail"));
        QCOMPARE(m_app->container.tabLayout()->state(), QStringLiteral("vertical"));

        m_app->clickAt(m_app->visualChildren("settingsPanel", "segment_light").value(0), 0.5);
        QTRY_VERIFY(!m_app->container.theme()->isDark());
        m_app->container.tabLayout()->set(layoutBefore);
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find("settingsPanel"));
    }

    // Choosing German on the languages page redraws the shell's own texts at once: the menu
    // that opens next is in German, with no restart; English comes back the same way.
    void languageChoiceRedrawsTheShellAtOnce()
    {
        const auto choose = [this](const char* tile) {
            QTest::keyClick(m_app->window, Qt::Key_Comma, Qt::ControlModifier);
            QQuickItem* row = nullptr;
            QTRY_VERIFY((row = m_app->visualChildren("settingsPanel", "languagesRow").value(0)) && row->isVisible());
            m_app->scrollIntoView(row);
            m_app->clickAt(row, 0.5);
            QQuickItem* choice = nullptr;
            QTRY_VERIFY((choice = m_app->visualChildren("languagesPage", tile).value(0)) && choice->isVisible());
            m_app->scrollIntoView(choice);
            m_app->clickAt(choice, 0.5);
            QTest::keyClick(m_app->window, Qt::Key_Escape);
            QTRY_VERIFY(!m_app->find("languagesPage"));
            QTest::keyClick(m_app->window, Qt::Key_Escape);
            QTRY_VERIFY(!m_app->find("settingsPanel"));
        };
        // The labels of the menu's rows, read while it is open.
        const auto menuLabels = [this] {
            QTest::keyClick(m_app->window, Qt::Key_F, Qt::AltModifier);
            QList<QQuickItem*> rows;
            QStringList labels;
            // A menu that never opens gives no labels, which fails the check that follows.
            if (!QTest::qWaitFor([&] { return !(rows = m_app->visualChildren("menuCard", "menuRow")).isEmpty(); },
                                 kTimeoutMs)) {
                return labels;
            }
            for (QQuickItem* row : rows) {
                labels.append(row->property("label").toString());
            }
            QTest::keyClick(m_app->window, Qt::Key_Escape);
            return labels;
        };
        QVERIFY(menuLabels().contains(QStringLiteral("Settings")));
        choose("languageTile_de");
        QTRY_COMPARE(m_app->container.l10n()->state().locale(), QStringLiteral("de"));
        const QStringList german = menuLabels();
        QVERIFY2(german.contains(QStringLiteral("Einstellungen")), qPrintable(german.join(u'|')));
        QVERIFY(!german.contains(QStringLiteral("Settings")));
        choose("languageTile_en");
        QTRY_COMPARE(m_app->container.l10n()->state().locale(), QStringLiteral("en"));
        QVERIFY(menuLabels().contains(QStringLiteral("Settings")));
    }

    void updatesOpenFromTheSettingsAndCheck()
    {
        ServiceEndpoint::setBase(m_server->url("/upd/"));
        QTest::keyClick(m_app->window, Qt::Key_Comma, Qt::ControlModifier);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = m_app->visualChildren("settingsPanel", "updatesRow").value(0)) && row->isVisible());
        m_app->scrollIntoView(row);
        m_app->clickAt(row, 0.5);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find("updateScreen"), kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->find("updateScreen")->property("phase").toInt(),
                                  int(AppUpdateScreenState::Phase::UpToDate), kTimeoutMs);
        m_app->click("pageBack");
        QTRY_VERIFY(!m_app->find("updateScreen"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find("settingsPanel"));
    }

    void blockedPopupSiteIsRefusedForGood()
    {
        QCOMPARE(m_app->container.popupBlockEnabled()->state(), true);
        m_app->typeAddress(at("127.0.0.1", "/popup"));
        QObject* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = m_app->find("popupQuestionDialog")) && dialog->property("visible").toBool(),
                                 kTimeoutMs);
        QCOMPARE(dialog->property("address").toString(), at("pop.test", "/landing"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "finish", Q_ARG(QVariant, QVariant(false)))); // "Block forever"
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_VERIFY(LocalDb::isBlacklisted("pop.test"));
        QCOMPARE(BrowsingTables::profile().listTabs().size(), 1); // no tab was opened

        m_app->typeAddress(at("pop.test", "/landing"));
        // The next address goes out only after the refused one was decided.
        m_app->typeAddress(at("127.0.0.1", "/one?after-refusal"));
        m_app->waitForDocument(at("127.0.0.1", "/one?after-refusal"));
        QVERIFY(!m_server->received("/landing"));

        // Unblocked again on the block list page of the settings.
        QTest::keyClick(m_app->window, Qt::Key_Comma, Qt::ControlModifier);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = m_app->visualChildren("settingsPanel", "blacklistRow").value(0)));
        m_app->scrollIntoView(row);
        m_app->clickAt(row, 0.5);
        QQuickItem* unblock = nullptr;
        QTRY_VERIFY((unblock = m_app->shownItems("unblockButton").value(0)));
        m_app->clickAt(unblock, 0.5);
        QTRY_VERIFY(!LocalDb::isBlacklisted("pop.test"));
        QTRY_VERIFY(m_app->shown("blockListEmpty"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->shown("blockListEmpty"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->find("settingsPanel"));
    }

    // A database that refuses writes under the running shell: typing an address tells the user
    // why it failed, and nothing stored before is lost.
    void refusedWriteShowsAMessageAndLosesNothing()
    {
        auto urls = [](const auto& rows) {
            QStringList list;
            for (const auto& row : rows) {
                list << row.url;
            }
            return list;
        };
        const QStringList history = urls(BrowsingTables::profile().listHistory());
        const QStringList tabs = urls(BrowsingTables::profile().listTabs());
        LocalDb::db().exec("PRAGMA query_only = 1");
        m_app->typeAddress(at("127.0.0.1", "/landing"));
        QTRY_VERIFY(m_app->find("appToastCard"));
        const QString message = m_app->find("appToastCard")->property("message").toString();
        LocalDb::db().exec("PRAGMA query_only = 0");
        QVERIFY2(message.contains("readonly"), qPrintable(message));
        QCOMPARE(urls(BrowsingTables::profile().listHistory()), history);
        QCOMPARE(urls(BrowsingTables::profile().listTabs()), tabs);
        QVERIFY(!m_server->received("/landing"));
    }

    // Right-click on the address field: its menu copies the address to the clipboard.
    void addressFieldContextMenuCopies()
    {
        QTRY_VERIFY(!m_app->showingHome());
        const QString address = m_app->shell()->property("addressText").toString();
        QVERIFY(!address.isEmpty());
        QGuiApplication::clipboard()->clear();
        auto* field = qobject_cast<QQuickItem*>(m_app->find("addressInput"));
        QVERIFY(field);
        QVERIFY(QQuickTest::qWaitForPolish(m_app->window));
        const QPoint inside = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();
        // Escape closes the menu, as in any desktop program.
        QTest::mouseClick(m_app->window, Qt::RightButton, {}, inside);
        QTRY_COMPARE(m_app->shownItems("contextMenu_copy").size(), 1);
        QQuickItem* menu = m_app->shownItems("contextMenu_copy").first();
        while (menu && !menu->inherits("QQuickPopupItem")) {
            menu = menu->parentItem();
        }
        QVERIFY(menu);
        QTRY_VERIFY(menu->hasActiveFocus());
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(m_app->shownItems("contextMenu_copy").isEmpty());

        QTest::mouseClick(m_app->window, Qt::RightButton, {}, inside);
        QTRY_COMPARE(m_app->shownItems("contextMenu_copy").size(), 1);
        QQuickItem* copy = m_app->shownItems("contextMenu_copy").first();
        QTRY_VERIFY(copy->isEnabled());
        QVERIFY(!m_app->shownItems("contextMenu_paste").first()->isEnabled());
        m_app->clickAt(copy, 0.5);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), address);
        QTRY_VERIFY(m_app->shownItems("contextMenu_copy").isEmpty());
        m_app->click("pageArea");
    }

    void restartRestoresTheTabs()
    {
        m_app->container.restoreLastSession()->set(true);
        QTest::keyClick(m_app->window, Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(BrowsingTables::profile().listTabs().size(), 2);
        const QList<TabRow> before = BrowsingTables::profile().listTabs();
        m_app.reset();
        m_app = std::make_unique<App>();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
        const QList<TabRow> after = BrowsingTables::profile().listTabs();
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].url, before[i].url);
        }
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv)
{
    // Every host name leads to the test server; the browser still sees the names it was given.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--host-resolver-rules=\"MAP * 127.0.0.1\"");
    return test::runBrowserTest<TestEndToEnd>(argc, argv);
}

#include "test_end_to_end.moc"
