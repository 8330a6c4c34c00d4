// The page's own menu in the whole browser on loopback pages: a right-click on a link, an image,
// selected text or a field shows the browser's menu with the entries for it, and each entry
// chosen does what it says (a tab behind or in front, a download, a search, the field's editing,
// the page's source). The engine never falls back to its own menu here.
// With BRINDLE_SCREENSHOT_DIR set, pictures of the menu are kept there.
#include "core/local_db.h"
#include "core/setting_keys.h"
#include "running_browser.h"
#include "support/html_route.h"
#include "support/local_http_server.h"
#include "support/png_bytes.h"
#include "support/temp_profile.h"

#include <httplib.h>

#include <QBuffer>
#include <QQmlEngineExtensionPlugin>
#include <QRegularExpression>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

namespace {

void serve(httplib::Server& routes)
{
    test::htmlRoute(
        routes, "/menu",
        "<!doctype html><meta charset=utf-8><title>Menu</title>"
        "<body style='font-family:sans-serif;margin:40px'>"
        "<p><a id=link href='/target' style='display:inline-block;padding:16px'>A link to another page</a></p>"
        "<p><img id=pic src='/pic.png' width=200 height=120></p>"
        "<p id=words style='font-size:20px'>brindle kestrel</p>"
        "<input id=field value='typed words' style='width:300px;height:40px'>"
        "<p><a id=file href='/file.txt' style='display:inline-block;padding:16px'>A file</a></p></body>");
    test::htmlRoute(routes, "/target", "<!doctype html><title>Target</title><p>target</p>");
    test::htmlRoute(routes, "/search", "<!doctype html><title>Search</title><p>results</p>");
    const std::string png = test::pngBytes(200, 120, QColor(84, 140, 204));
    routes.Get("/pic.png",
               [png](const httplib::Request&, httplib::Response& response) { response.set_content(png, "image/png"); });
    routes.Get("/file.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("some words", "text/plain");
    });
}

} // namespace

class TestPageMenu : public QObject {
    Q_OBJECT

    test::LocalHttpServer m_http{serve};
    std::unique_ptr<test::TempProfile> m_profile;
    std::unique_ptr<test::RunningBrowser> m_app;
    int m_visits = 0;

    // The address as the page reports it: `path` as written, escapes and all.
    QString at(const QString& path) const { return m_http.url().toString() + path.mid(1); }

    QString visitMenuPage()
    {
        const QString address = at(QStringLiteral("/menu?visit=%1").arg(++m_visits));
        m_app->typeAddress(address);
        m_app->waitForDocument(address);
        return address;
    }

    qint64 activeTab() const { return *m_app->container.tabs()->state().activeId; }
    qsizetype tabCount() const { return m_app->container.tabs()->state().tabs.size(); }

    // Right-clicks the element and waits for the browser's menu.
    void openMenuOn(const QString& selector)
    {
        QVERIFY(m_app->clickInPage(selector, Qt::RightButton));
        QVERIFY(m_app->waitShown("pageMenu"));
        QVERIFY(QQuickTest::qWaitForPolish(m_app->window));
    }

    // The names of the entries shown, in order.
    QStringList shownEntries() const
    {
        QStringList names;
        QList<QQuickItem*> pending{m_app->shownItem("pageMenu")};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->objectName().startsWith(QLatin1String("pageMenu_")) && item->isVisible()) {
                names << item->objectName().mid(9);
            }
            pending = item->childItems() + pending;
        }
        return names;
    }

    void chooseEntry(const char* name)
    {
        QVERIFY(m_app->clickShown(QByteArray("pageMenu_").append(name).constData()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->shownItem("pageMenu"), kTimeoutMs);
    }

    // Back to one tab, the first.
    void closeOtherTabs()
    {
        const QList<BrowserTab> tabs = m_app->container.tabs()->state().tabs;
        for (qsizetype i = 1; i < tabs.size(); ++i) {
            m_app->container.tabs()->closeTab(tabs.at(i).id);
        }
    }

private slots:
    void initTestCase()
    {
        m_profile = std::make_unique<test::TempProfile>();
        // Searches go to the loopback server, not to a search engine on the network.
        m_profile->openDb();
        LocalDb::setSetting(QString::fromLatin1(settings::kSearchEngine), at(QStringLiteral("/search?q={query}")));
        m_app = std::make_unique<test::RunningBrowser>();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
    }

    void init()
    {
        // The engine's own menu (and its fallback dialogs) never come up.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Failed to load dialog")));
    }

    void cleanup() { closeOtherTabs(); }

    // What each thing under the pointer offers, as the user sees it.
    void entriesForWhatIsUnderThePointer_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("picture");

        const QStringList page{"back", "forward", "reload", "viewSource", "inspect"};
        QTest::newRow("link") << "#link"
                              << QStringList{"openLinkInNewTab", "openLinkInBackground", "copyLinkAddress",
                                             "saveLinkAs"} +
                                     page
                              << "page-menu-link";
        QTest::newRow("image") << "#pic"
                               << QStringList{"openImageInNewTab", "saveImageAs", "copyImage", "copyImageAddress"} +
                                      page
                               << "page-menu-image";
        QTest::newRow("field") << "#field" << QStringList{"undo", "cut", "copy", "paste", "selectAll"} + page << "";
    }

    void entriesForWhatIsUnderThePointer()
    {
        QFETCH(QString, selector);
        QFETCH(QStringList, entries);
        QFETCH(QString, picture);

        visitMenuPage();
        openMenuOn(selector);
        QCOMPARE(shownEntries(), entries);
        if (!picture.isEmpty()) {
            QVERIFY(m_app->keepPicture(picture));
        }
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->shownItem("pageMenu"), kTimeoutMs);
        QVERIFY(!m_app->pageHost()->menu()->isOpen());
    }

    // The context-menu key asks for the menu of what has the focus, as a right-click does.
    void contextMenuKeyOpensTheMenu()
    {
        visitMenuPage();
        QVERIFY(m_app->clickInPage(QStringLiteral("#field")));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage(QStringLiteral("String(document.activeElement.id)")),
                                  QStringLiteral("field"), kTimeoutMs);
        QTest::keyClick(m_app->window, Qt::Key_Menu);
        QVERIFY(m_app->waitShown("pageMenu"));
        QCOMPARE(shownEntries().first(), QStringLiteral("undo"));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->shownItem("pageMenu"), kTimeoutMs);
    }

    // Open in background: a tab behind, the page left as it was; it loads once shown.
    void linkOpensInBackground()
    {
        const QString page = visitMenuPage();
        const qint64 opener = activeTab();
        openMenuOn(QStringLiteral("#link"));
        chooseEntry("openLinkInBackground");

        QTRY_COMPARE_WITH_TIMEOUT(tabCount(), qsizetype(2), kTimeoutMs);
        QCOMPARE(activeTab(), opener);
        QCOMPARE(m_app->evaluateInPage(QStringLiteral("location.href")), page);
        QVERIFY(!m_app->showingHome());
        QCOMPARE(m_app->container.tabs()->state().tabs.last().url, at(QStringLiteral("/target")));

        QVERIFY(QMetaObject::invokeMethod(m_app->shell(), "selectTab",
                                          Q_ARG(qint64, m_app->container.tabs()->state().tabs.last().id)));
        m_app->waitForDocument(at(QStringLiteral("/target")));
        QCOMPARE(m_app->evaluateInPage(QStringLiteral("document.title")), QStringLiteral("Target"));
    }

    // Open in new tab (a link's or an image's) and the search for selected text: a tab in
    // front on that page.
    void entryOpensATabInFront_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opened");

        QTest::newRow("link") << "#link"
                              << "openLinkInNewTab"
                              << "/target";
        QTest::newRow("image") << "#pic"
                               << "openImageInNewTab"
                               << "/pic.png";
        QTest::newRow("search for the selection") << "#words"
                                                  << "searchSelection"
                                                  << "/search?q=brindle%20kestrel";
    }

    void entryOpensATabInFront()
    {
        QFETCH(QString, selector);
        QFETCH(QString, entry);
        QFETCH(QString, opened);

        visitMenuPage();
        const qint64 opener = activeTab();
        if (entry == QLatin1String("searchSelection")) {
            m_app->evaluateInPage(
                QStringLiteral("getSelection().selectAllChildren(document.getElementById('words')), ''"));
        }
        openMenuOn(selector);
        chooseEntry(entry.toLatin1().constData());

        QTRY_VERIFY_WITH_TIMEOUT(activeTab() != opener, kTimeoutMs);
        QCOMPARE(tabCount(), qsizetype(2));
        m_app->waitForDocument(at(opened));
    }

    // Save link as: the file goes to the download manager, and the page stays.
    void saveLinkGoesToTheDownloads()
    {
        const QString page = visitMenuPage();
        const qsizetype before = m_app->container.downloadHistory()->state().size();
        openMenuOn(QStringLiteral("#file"));
        chooseEntry("saveLinkAs");
        QTRY_COMPARE_WITH_TIMEOUT(m_app->container.downloadHistory()->state().size(), before + 1, kTimeoutMs);
        QCOMPARE(m_app->container.downloadHistory()->state().last().url, at(QStringLiteral("/file.txt")));
        QCOMPARE(m_app->evaluateInPage(QStringLiteral("location.href")), page);
    }

    // The field's entries work on the field: select all, then cut, leaves it empty.
    void fieldEntriesEditTheField()
    {
        visitMenuPage();
        openMenuOn(QStringLiteral("#field"));
        chooseEntry("selectAll");
        QTRY_COMPARE_WITH_TIMEOUT(
            m_app->evaluateInPage(QStringLiteral("(function (f) { return f.selectionStart + ','"
                                                 " + f.selectionEnd; })(document.getElementById('field'))")),
            QStringLiteral("0,11"), kTimeoutMs);
        openMenuOn(QStringLiteral("#field"));
        chooseEntry("cut");
        QTRY_COMPARE_WITH_TIMEOUT(m_app->evaluateInPage(QStringLiteral("document.getElementById('field').value")),
                                  QString(), kTimeoutMs);
    }

    // View source opens the browser's own listing of the page.
    void viewSourceOpensTheListing()
    {
        visitMenuPage();
        openMenuOn(QStringLiteral("#words"));
        chooseEntry("viewSource");
        QVERIFY(m_app->waitShown("sourcePane"));
        QMetaObject::invokeMethod(m_app->find("developerPanel"), "closeRequested");
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->shownItem("sourcePane"), kTimeoutMs);
    }

    // The phone layout shows the same menu as a sheet along the bottom edge.
    void phoneLayoutShowsASheet()
    {
        const QSize before = m_app->window->size();
        m_app->window->resize(430, 860);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->shownItems("phoneBar").isEmpty(), kTimeoutMs);
        visitMenuPage();
        openMenuOn(QStringLiteral("#link"));
        // Across the page area, on its bottom edge.
        QQuickItem* sheet = m_app->shownItem("pageMenu");
        const auto* area = qobject_cast<QQuickItem*>(m_app->find("pageArea"));
        const QRectF onScreen = sheet->mapRectToScene(QRectF(0, 0, sheet->width(), sheet->height()));
        const QRectF areaOnScreen = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        QVERIFY(onScreen.width() > areaOnScreen.width() - 40);
        QVERIFY(qAbs(onScreen.bottom() - areaOnScreen.bottom()) < 24);
        QCOMPARE(shownEntries().first(), QStringLiteral("openLinkInNewTab"));
        QVERIFY(m_app->keepPicture(QStringLiteral("phone-page-menu")));
        QTest::keyClick(m_app->window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->shownItem("pageMenu"), kTimeoutMs);
        m_app->window->resize(before);
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv) { return brindle::test::runBrowserTest<TestPageMenu>(argc, argv); }

#include "test_page_menu.moc"
