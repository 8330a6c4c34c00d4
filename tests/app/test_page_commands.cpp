// The everyday page commands in the whole browser, driven with the keys and menus a user has,
// against pages from a real HTTP server on 127.0.0.1: find in page, zoom kept per site across a
// restart, save as PDF, reopening closed tabs and choosing a suggestion with the keyboard.
#include "browser/page_host.h"
#include "core/browsing_tables.h"
#include "core/local_db.h"
#include "core/paths.h"
#include "providers/download_history_service.h"
#include "providers/history_controller.h"
#include "running_browser.h"
#include "support/html_route.h"
#include "support/local_http_server.h"
#include "support/png_bytes.h"
#include "support/temp_profile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>
#include <QTest>
#include <QtTest>
#include <httplib.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using App = test::RunningBrowser;
using test::kTimeoutMs;

namespace {

// A one-page PDF with `text` on it.
std::string pdfOf(const char* text)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(QPointF(200, 400), QString::fromUtf8(text));
    }
    return pdf.toStdString();
}

} // namespace

class TestPageCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LocalHttpServer> m_server;
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<App> m_app;

    QString at(const QString& host, const QString& path) const { return m_server->urlOnHost(host, path).toString(); }

    void start()
    {
        m_app = std::make_unique<App>();
        QVERIFY(m_app->window);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell(), kTimeoutMs);
        QTRY_VERIFY(m_app->shell()->property("hasActiveTab").toBool());
    }

    void open(const QString& address)
    {
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
    }

    QString shownText(const char* name) const
    {
        const QList<QQuickItem*> items = m_app->shownItems(name);
        return items.isEmpty() ? QStringLiteral("(not shown)") : items.first()->property("text").toString();
    }

    void pressOnWindow(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(m_app->window, Qt::Key(key), modifiers);
    }

    void typeText(const QString& text)
    {
        for (const QChar c : text) {
            QTest::keyClick(m_app->window, c.toLatin1());
        }
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([](httplib::Server& routes) {
            // "apple" five times ignoring case, three times in lower case.
            test::htmlRoute(routes, "/fruit",
                            "<title>Fruit</title><p>apple</p><p>Apple tree</p><p>pear</p>"
                            "<p>apple pie</p><p>APPLE</p><p>green apple</p>");
            test::htmlRoute(routes, "/other", "<title>Other</title><p>no fruit here</p>");
            test::htmlRoute(routes, "/words", "<title>Words</title><p>Brindle prints this sentence</p>");
            test::htmlRoute(routes, "/iconic", "<title>Iconic</title><link rel=icon href=/green.png><p>icon</p>");
            routes.Get("/green.png", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(test::pngBytes(16, 16, QColor(0, 160, 0)), "image/png");
            });
            routes.Get("/doc.pdf", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(pdfOf("Brindle shows this PDF"), "application/pdf");
            });
            routes.Get("/report.csv", [](const httplib::Request&, httplib::Response& response) {
                response.set_header("Content-Disposition", "attachment; filename=\"report.csv\"");
                response.set_content("a,b\n1,2\n", "text/csv");
            });
            // Basic authentication as "ann:s3cret": only a navigation that kept the typed user
            // info gets the page.
            routes.Get("/private", [](const httplib::Request& request, httplib::Response& response) {
                if (request.get_header_value("Authorization") == "Basic YW5uOnMzY3JldA==") {
                    response.set_content("<title>Private</title><p>behind a password</p>", "text/html");
                    return;
                }
                response.status = 401;
                response.set_header("WWW-Authenticate", "Basic realm=\"test\"");
                response.set_content("denied", "text/plain");
            });
        });
        m_profile = std::make_unique<test::TempProfile>();
        start();
    }

    void findCountsMatchesAndMovesOnEnter()
    {
        open(at("127.0.0.1", "/fruit"));
        pressOnWindow(Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(m_app->shown("findBar"));
        auto* input = qobject_cast<QQuickItem*>(m_app->find("findInput"));
        QVERIFY(input);
        QTRY_VERIFY(input->hasActiveFocus());
        typeText("apple");
        QTRY_COMPARE_WITH_TIMEOUT(shownText("findCount"), QString("1 of 5"), kTimeoutMs);
        pressOnWindow(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(shownText("findCount"), QString("2 of 5"), kTimeoutMs);
        pressOnWindow(Qt::Key_F3);
        QTRY_COMPARE_WITH_TIMEOUT(shownText("findCount"), QString("3 of 5"), kTimeoutMs);
        pressOnWindow(Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(shownText("findCount"), QString("2 of 5"), kTimeoutMs);

        // Match case leaves the three in lower case.
        m_app->click("findMatchCase");
        QTRY_COMPARE_WITH_TIMEOUT(m_app->pageHost()->find()->matchCount(), 3, kTimeoutMs);
        QTRY_VERIFY(shownText("findCount").endsWith(QLatin1String(" of 3")));
        m_app->click("findMatchCase");
        QTRY_COMPARE_WITH_TIMEOUT(m_app->pageHost()->find()->matchCount(), 5, kTimeoutMs);

        // Esc closes the bar, and the page takes the keyboard back.
        input->forceActiveFocus();
        pressOnWindow(Qt::Key_Escape);
        QTRY_VERIFY(!m_app->shown("findBar"));
        QVERIFY(!m_app->pageHost()->find()->isOpen());
        QTRY_VERIFY(m_app->webView()->hasActiveFocus());
    }

    // A search for nothing on the page says so; a navigation closes the bar.
    void findSaysNoMatchesAndClosesOnNavigation()
    {
        open(at("127.0.0.1", "/other"));
        pressOnWindow(Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(m_app->shown("findBar"));
        typeText("apple");
        QTRY_COMPARE_WITH_TIMEOUT(shownText("findCount"), QString("No matches"), kTimeoutMs);
        open(at("127.0.0.1", "/fruit"));
        QTRY_VERIFY(!m_app->shown("findBar"));
        QVERIFY(!m_app->pageHost()->find()->isOpen());
    }

    // Ctrl+Plus twice is 125 %; the level is the site's, kept in the database across a restart,
    // and another site opens at 100 %.
    void zoomIsKeptPerSiteAcrossARestart()
    {
        const QString zoomed = at("zoomed.test", "/fruit");
        const QString plain = at("plain.test", "/fruit");
        open(zoomed);
        QVERIFY(!m_app->shown("zoomIndicator"));
        m_app->webView()->forceActiveFocus();
        pressOnWindow(Qt::Key_Plus, Qt::ControlModifier);
        pressOnWindow(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 125);
        QTRY_COMPARE(m_app->webView()->property("zoomFactor").toDouble(), 1.25);
        QTRY_VERIFY(m_app->shown("zoomIndicator"));
        QCOMPARE(shownText("zoomLevel"), QString("125 %"));
        QCOMPARE(BrowsingTables::profile().siteZoom("zoomed.test"), std::optional<double>(1.25));

        m_app.reset();
        start();
        open(zoomed);
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 125);
        QTRY_COMPARE(m_app->webView()->property("zoomFactor").toDouble(), 1.25);
        QTRY_VERIFY(m_app->shown("zoomIndicator"));
        open(plain);
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 100);
        QTRY_COMPARE(m_app->webView()->property("zoomFactor").toDouble(), 1.0);
        QTRY_VERIFY(!m_app->shown("zoomIndicator"));

        // Ctrl+wheel over the page steps the same ladder; the reset button forgets the level.
        open(zoomed);
        QQuickItem* web = m_app->webView();
        const QPoint middle = web->mapToScene(QPointF(web->width() / 2, web->height() / 2)).toPoint();
        QWheelEvent turn(middle, m_app->window->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::ControlModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_app->window, &turn);
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 110);
        m_app->click("zoomResetButton");
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 100);
        QTRY_VERIFY(!m_app->shown("zoomIndicator"));
        QCOMPARE(BrowsingTables::profile().siteZoom("zoomed.test"), std::nullopt);
    }

    // The settings' default zoom is where sites without their own level open and where reset
    // goes; only a level that differs from it is shown and stored. A site's own level stays.
    void defaultZoomAppliesToSitesWithoutTheirOwn()
    {
        m_app->container.defaultZoom()->set(150);
        open(at("wide.test", "/fruit"));
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 150);
        QTRY_COMPARE(m_app->webView()->property("zoomFactor").toDouble(), 1.5);
        QVERIFY(!m_app->shown("zoomIndicator"));
        m_app->webView()->forceActiveFocus();
        pressOnWindow(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 125);
        QTRY_VERIFY(m_app->shown("zoomIndicator"));
        QCOMPARE(BrowsingTables::profile().siteZoom("wide.test"), std::optional<double>(1.25));
        pressOnWindow(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 150);
        QTRY_VERIFY(!m_app->shown("zoomIndicator"));
        QCOMPARE(BrowsingTables::profile().siteZoom("wide.test"), std::nullopt);

        BrowsingTables::profile().setSiteZoom("own.test", 0.9);
        open(at("own.test", "/fruit"));
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 90);
        m_app->container.defaultZoom()->set(100);
        open(at("plain-again.test", "/fruit"));
        QCOMPARE(m_app->pageHost()->zoom()->percent(), 100);
    }

    // Ctrl+P asks where to save; the file chosen is a PDF of the page, with its text, and the
    // toast that says so offers its folder.
    void saveAsPdfWritesThePage()
    {
        open(at("127.0.0.1", "/words"));
        pressOnWindow(Qt::Key_P, Qt::ControlModifier);
        QObject* chooser = m_app->find("pdfChooser");
        QVERIFY(chooser);
        QTRY_VERIFY(chooser->property("opened").toBool());
        auto* dialog = chooser->property("dialog").value<QObject*>();
        QVERIFY(dialog);
        // Offered in the profile's documents folder under the page's title.
        const QUrl suggested = dialog->property("selectedFile").toUrl();
        QCOMPARE(suggested.fileName(), QString("Words.pdf"));
        QVERIFY(suggested.toLocalFile().startsWith(m_profile->path()));

        // The user takes the file offered.
        const QString path = suggested.toLocalFile();
        QVERIFY(!QFile::exists(path));
        QSignalSpy failed(m_app->pageHost()->print(), &PagePrint::pdfFailed);
        QMetaObject::invokeMethod(dialog, "accept");
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->pageHost()->print()->busy() && QFile::exists(path), kTimeoutMs);
        QVERIFY(failed.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
        file.close();
        QPdfDocument pdf;
        QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
        QVERIFY(pdf.pageCount() >= 1);
        QVERIFY2(pdf.getAllText(0).text().contains("Brindle prints this sentence"),
                 qPrintable(pdf.getAllText(0).text()));
        QTRY_VERIFY(m_app->find("appToastCard"));
        QCOMPARE(m_app->find("appToastCard")->property("message").toString(), QString("Saved Words.pdf"));
        QCOMPARE(m_app->find("appToastCard")->property("actionLabel").toString(), QString("Show"));
    }

    // Ctrl+W then Ctrl+Shift+T brings the tab back at its address; the menu entry then has
    // nothing more to reopen.
    void closedTabComesBackWithCtrlShiftT()
    {
        const QString address = at("127.0.0.1", "/other");
        open(address);
        const int tabs = m_app->shell()->property("tabCount").toInt();
        pressOnWindow(Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE(m_app->shell()->property("tabCount").toInt(), tabs == 1 ? 1 : tabs - 1);
        QTRY_VERIFY(m_app->container.tabs()->canReopenClosedTab());
        pressOnWindow(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        m_app->waitForDocument(address);
        QCOMPARE(m_app->container.tabs()->state().active()->url, address);
        QCOMPARE(m_app->shell()->property("addressText").toString(), address);
        QVERIFY(!m_app->container.tabs()->canReopenClosedTab());
    }

    // Down and Enter open the suggestion chosen; Esc closes the suggestions and keeps what is
    // typed, a second Esc (or a click into the page) puts the page's address back; Alt+Enter opens
    // in a new tab.
    void suggestionsAreChosenWithTheKeyboard()
    {
        const QString fruit = at("127.0.0.1", "/fruit");
        const QString other = at("127.0.0.1", "/other");
        open(fruit);
        open(other);
        auto* field = qobject_cast<QQuickItem*>(m_app->find("addressInput"));
        m_app->typeIntoAddressField("127.0.0.1");
        QTRY_VERIFY(m_app->suggestionRows().size() >= 2);
        const QVariantList suggestions = m_app->shell()->property("suggestions").toList();
        const qsizetype fruitRow =
            std::find_if(suggestions.cbegin(), suggestions.cend(),
                         [&](const QVariant& item) { return item.value<HistoryItem>().url == fruit; }) -
            suggestions.cbegin();
        QVERIFY(fruitRow < suggestions.size());
        for (qsizetype i = 0; i <= fruitRow; ++i) {
            pressOnWindow(Qt::Key_Down);
        }
        QCOMPARE(m_app->find("historySuggestions")->property("highlightedIndex").toInt(), int(fruitRow));
        pressOnWindow(Qt::Key_Return);
        m_app->waitForDocument(fruit);
        QCOMPARE(m_app->container.tabs()->state().active()->url, fruit);
        QTRY_VERIFY(!field->hasActiveFocus());

        m_app->typeIntoAddressField("127.0.0.1");
        QTRY_VERIFY(!m_app->suggestionRows().isEmpty());
        pressOnWindow(Qt::Key_Escape);
        QTRY_VERIFY(m_app->suggestionRows().isEmpty());
        QVERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("text").toString(), QString("127.0.0.1"));
        pressOnWindow(Qt::Key_Escape);
        QTRY_COMPARE(field->property("text").toString(), fruit);
        QVERIFY(field->hasActiveFocus());

        m_app->typeIntoAddressField("left behind");
        m_app->click("pageArea");
        QTRY_VERIFY(!field->hasActiveFocus());
        QTRY_COMPARE(field->property("text").toString(), fruit);

        const int tabs = m_app->shell()->property("tabCount").toInt();
        m_app->typeIntoAddressField(other);
        pressOnWindow(Qt::Key_Return, Qt::AltModifier);
        QTRY_COMPARE(m_app->shell()->property("tabCount").toInt(), tabs + 1);
        m_app->waitForDocument(other);
        QCOMPARE(m_app->container.tabs()->state().active()->url, other);
    }

    // An address typed with a user name and password signs in, but the field, the tab row, the
    // history row and the suggestions carry it without the user info.
    void userInfoIsNeverShownOrStored()
    {
        const QString plain = at("127.0.0.1", "/private");
        const QString typed = QString(plain).replace(QLatin1String("http://"), QLatin1String("http://ann:s3cret@"));
        m_app->typeAddress(typed);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage(QStringLiteral("document.title")), QString("Private"),
                                  kTimeoutMs);
        m_app->waitForPageLoaded();
        QTRY_COMPARE(m_app->container.history()->state().value(0).url, plain);
        QCOMPARE(m_app->container.history()->state().value(0).title, QString("Private"));
        QCOMPARE(m_app->container.tabs()->state().active()->url, plain);
        QCOMPARE(m_app->shell()->property("addressText").toString(), plain);
        for (const HistoryRow& row : BrowsingTables::profile().listHistory()) {
            QVERIFY2(!row.url.contains(QLatin1String("s3cret")) && !row.url.contains(QLatin1String("ann@")),
                     qPrintable(row.url));
        }
        for (const TabRow& row : BrowsingTables::profile().listTabs()) {
            QVERIFY2(!row.url.contains(QLatin1String("s3cret")), qPrintable(row.url));
        }
        m_app->typeIntoAddressField("private");
        QTRY_VERIFY(!m_app->suggestionRows().isEmpty());
        for (const QVariant& item : m_app->shell()->property("suggestions").toList()) {
            QVERIFY(!item.value<HistoryItem>().url.contains(QLatin1String("s3cret")));
        }
        pressOnWindow(Qt::Key_Escape);
        pressOnWindow(Qt::Key_Escape);
    }

    // The engine's icon of a page is kept in the profile, named in the tab's row, and shown by
    // the tab strip and the history's suggestions.
    void faviconIsStoredAndShown()
    {
        const QString address = at("127.0.0.1", "/iconic");
        open(address);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->container.tabs()->state().active()->favicon.isEmpty(), kTimeoutMs);
        const qint64 tabId = m_app->container.tabs()->state().active()->id;
        const QList<TabRow> rows = BrowsingTables::profile().listTabs();
        const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const TabRow& r) { return r.id == tabId; });
        QVERIFY(row != rows.cend());
        const QString file = QUrl(row->favicon).toLocalFile();
        QVERIFY2(file.startsWith(m_profile->path()), qPrintable(row->favicon));
        const QImage stored(file);
        QVERIFY(!stored.isNull());
        QCOMPARE(stored.pixelColor(stored.width() / 2, stored.height() / 2), QColor(0, 160, 0));
        QTRY_VERIFY(
            std::any_of(m_app->container.history()->state().cbegin(), m_app->container.history()->state().cend(),
                        [&](const HistoryItem& item) { return item.url == address && item.favicon == row->favicon; }));
        const auto shownInStrip = [this] {
            for (QQuickItem* icon : m_app->shownItems("siteFavicon")) {
                if (icon->property("status").toInt() == 1 /* Image.Ready */) {
                    return true;
                }
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shownInStrip(), kTimeoutMs);
        // Another page of the site takes the icon at once.
        const QString other = at("127.0.0.1", "/other");
        open(other);
        QCOMPARE(m_app->container.tabs()->state().active()->favicon, row->favicon);
    }

    // A download says so in the window at once; its button opens the downloads screen.
    void startedDownloadShowsAToastThatOpensTheDownloads()
    {
        open(at("127.0.0.1", "/words"));
        m_app->evaluateInPage(QStringLiteral("location.href = '/report.csv'"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->find("appToastCard") &&
                                     m_app->find("appToastCard")->property("message").toString() ==
                                         QLatin1String("Downloading report.csv"),
                                 kTimeoutMs);
        QCOMPARE(m_app->find("appToastCard")->property("actionLabel").toString(), QString("Show"));
        QTRY_VERIFY(!m_app->shownItems("toastActionButton").isEmpty());
        m_app->clickAt(m_app->shownItems("toastActionButton").first(), 0.5);
        QTRY_VERIFY(m_app->shown("downloadsScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_app->container.downloadHistory()->state().cbegin(),
                                             m_app->container.downloadHistory()->state().cend(),
                                             [](const DownloadItem& item) {
                                                 return item.fileName == QLatin1String("report.csv") &&
                                                        item.state == DownloadState::completed;
                                             }),
                                 kTimeoutMs);
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY(!m_app->shown("downloadsScreen"));
    }

    // A PDF link opens in the tab, in the engine's viewer, and nothing lands in the downloads.
    void pdfLinkIsShownInTheTab()
    {
        const QString address = at("127.0.0.1", "/doc.pdf");
        const qsizetype downloads = m_app->container.downloadHistory()->state().size();
        m_app->typeAddress(address);
        // The document shown is the PDF itself; a download would leave the page before it.
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage(QStringLiteral("document.contentType")),
                                  QString("application/pdf"), kTimeoutMs);
        QCOMPARE(m_app->webView()->property("url").toUrl().toString(), address);
        m_app->waitForPageLoaded();
        QTRY_COMPARE(m_app->container.tabs()->state().active()->url, address);
        QCOMPARE(m_app->shell()->property("addressText").toString(), address);
        QCOMPARE(m_app->container.downloadHistory()->state().size(), downloads);
        QVERIFY(!QFile::exists(QDir(Paths::downloadsDir()).filePath(QStringLiteral("doc.pdf"))));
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
    return test::runBrowserTest<TestPageCommands>(argc, argv);
}

#include "test_page_commands.moc"
