// Private windows in the whole browser, against pages from a real HTTP server on 127.0.0.1: what
// their scope shares with the main window and what it keeps to itself, that nothing of their
// browsing reaches the profile (database, pictures, web storage) or outlives them, and that a
// later launch with --private opens one in the running browser.
#include "app/private_windows.h"
#include "core/browsing_tables.h"
#include "core/local_db.h"
#include "running_browser.h"
#include "support/brindle_process.h"
#include "support/html_route.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <functional>
#include <httplib.h>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using App = test::RunningBrowser;
using test::kTimeoutMs;

namespace {

constexpr const char* kCookieValue = "cookie7f3a9c41d2";
constexpr const char* kStoredValue = "stored5e8b0d7714";
constexpr const char* kMainCookie = "mainCookie=main2c94e07b1f";
constexpr const char* kMainStored = "main6d0a3f58c2";

// A page that sets a cookie (by header and by script) and local storage, and one that only shows.
void privatePages(httplib::Server& routes)
{
    routes.Get("/hush", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Set-Cookie", std::string("hushHeader=") + kCookieValue + "; Max-Age=86400; Path=/");
        response.set_content(std::string("<!doctype html><title>Hush page</title><p>hush</p><script>"
                                         "localStorage.setItem('hushStorage', '") +
                                 kStoredValue + "'); document.cookie = 'hushScript=" + kCookieValue +
                                 "; max-age=86400; path=/';</script>",
                             "text/html; charset=utf-8");
    });
    test::htmlRoute(routes, "/probe", "<!doctype html><title>Probe</title><p>probe</p>");
    // The main window's own site data, which it keeps and a private window must not see.
    routes.Get("/keep", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Set-Cookie", std::string(kMainCookie) + "; Max-Age=86400; Path=/");
        response.set_content(
            std::string("<!doctype html><title>Keep</title><script>localStorage.setItem('mainStorage', '") +
                kMainStored + "');</script>",
            "text/html; charset=utf-8");
    });
}

int rowsNaming(const char* table, const QString& text)
{
    SQLite::Statement query(LocalDb::db(), std::string("SELECT COUNT(*) FROM ") + table + " WHERE url LIKE ?");
    query.bind(1, ("%" + text + "%").toStdString());
    query.executeStep();
    return query.getColumn(0).getInt();
}

// Every file under `folder` whose name holds `name` or whose bytes hold one of `contents`.
QStringList filesHolding(const QString& folder, const QString& name, const QList<QByteArray>& contents)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.mid(folder.size()).contains(name)) {
            found << path;
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray bytes = file.readAll();
        for (const QByteArray& content : contents) {
            if (bytes.contains(content)) {
                found << path;
                break;
            }
        }
    }
    return found;
}

} // namespace

class TestPrivateWindow : public QObject {
    Q_OBJECT

private slots:
    // The scope holds the entries that must leave no trace; everything else is the main window's.
    void scopeOverridesOnlyWhatDiffers_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("shared");
        for (const char* own :
             {"tabs", "history", "downloads", "webProfile", "tabPictures", "devSessions", "sitePermissions"}) {
            QTest::newRow(own) << own << false;
        }
        for (const char* common : {"favorites", "vault", "theme", "adBlock", "blacklist", "l10n", "mediaQueue"}) {
            QTest::newRow(common) << common << true;
        }
    }

    void scopeOverridesOnlyWhatDiffers()
    {
        QFETCH(QString, entry);
        QFETCH(bool, shared);
        test::TempProfile profile;
        App app;
        const std::unique_ptr<AppContainer> scope = AppContainer::privateScope(app.container);
        const std::map<QString, std::function<QObject*(AppContainer&)>> entries{
            {"tabs", [](AppContainer& c) { return c.tabs(); }},
            {"history", [](AppContainer& c) { return c.history(); }},
            {"downloads", [](AppContainer& c) { return c.downloadHistory(); }},
            {"webProfile", [](AppContainer& c) { return c.webProfile(); }},
            {"tabPictures", [](AppContainer& c) { return c.tabPictures(); }},
            {"devSessions", [](AppContainer& c) { return c.devPanelSessions(); }},
            {"sitePermissions", [](AppContainer& c) { return c.sitePermissions(); }},
            {"favorites", [](AppContainer& c) { return c.favorites(); }},
            {"vault", [](AppContainer& c) { return c.credentialVault(); }},
            {"theme", [](AppContainer& c) { return c.theme(); }},
            {"adBlock", [](AppContainer& c) { return c.adBlockEnabled(); }},
            {"blacklist", [](AppContainer& c) { return c.blacklist(); }},
            {"l10n", [](AppContainer& c) { return c.l10n(); }},
            {"mediaQueue", [](AppContainer& c) { return c.mediaDownloadQueue(); }},
        };
        const auto get = entries.at(entry);
        QCOMPARE(get(*scope) == get(app.container), shared);
        QCOMPARE(scope->webProfile()->storage(), WebProfile::Storage::OffTheRecord);
        QVERIFY(scope->webProfile()->profile()->isOffTheRecord());
        QCOMPARE(app.container.webProfile()->storage(), WebProfile::Storage::Persistent);
        QVERIFY(!scope->osIntegration());
        // An answer a private window remembers lasts as long as the window, never in the profile.
        scope->sitePermissions()->remember("https://maps.example", "geolocation", true);
        QCOMPARE(scope->sitePermissions()->remembered("https://maps.example", "geolocation"),
                 std::optional<bool>(true));
        QCOMPARE(BrowsingTables::profile().sitePermission("https://maps.example", "geolocation"), std::nullopt);
        // Any window asks the program's own container for a new private window.
        QSignalSpy asked(&app.container, &AppContainer::privateWindowRequested);
        scope->requestPrivateWindow();
        QCOMPARE(asked.size(), 1);
    }

    // The main window keeps a site's cookie and local storage; a private window opened with
    // Ctrl+Shift+N sees neither, and visits a page that sets its own. Once closed, the profile
    // holds nothing of the private visit, and neither a new private window nor the main window
    // sees its cookie or storage, while the main window still has its own.
    void leavesNoTraceOnDisk()
    {
        test::LocalHttpServer server(privatePages);
        test::TempProfile profile;
        App app;
        PrivateWindows privateWindows(app.container);
        QSignalSpy opened(&privateWindows, &PrivateWindows::opened);
        QSignalSpy closed(&privateWindows, &PrivateWindows::closed);
        const QString page = server.url("/hush").toString();
        const QString probe = server.url("/probe").toString();
        const QString keep = server.url("/keep").toString();

        app.typeAddress(keep);
        app.waitForDocument(keep);
        QCOMPARE(app.evaluateInPage("document.cookie"), QString(kMainCookie));

        app.window->requestActivate();
        QTest::keyClick(app.window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(opened.size(), 1);
        auto* hidden = opened.first().first().value<QQuickWindow*>();
        {
            test::DrivingWindow driving(app, hidden);
            QTRY_VERIFY_WITH_TIMEOUT(app.shellComplete(), kTimeoutMs);
            QVERIFY(app.shell()->property("privateWindow").toBool());
            QTRY_VERIFY(app.shown("privateHomeNote"));
            QVERIFY(app.shown("privateBadge"));
            QVERIFY(!app.shown("recentBlock"));

            app.typeAddress(probe);
            app.waitForDocument(probe);
            QCOMPARE(app.evaluateInPage("document.cookie"), QString());
            QCOMPARE(app.evaluateInPage("String(localStorage.getItem('mainStorage'))"), QString("null"));

            app.typeAddress(page);
            app.waitForDocument(page);
            QCOMPARE(app.evaluateInPage("document.cookie"), QString("hushHeader=%1; hushScript=%1").arg(kCookieValue));
            QCOMPARE(app.evaluateInPage("localStorage.getItem('hushStorage')"), QString(kStoredValue));
            QVERIFY(app.clickInPage("p"));
            QTRY_COMPARE(hidden->title(), QString("Private - Vesk Browser - Hush page"));
            // The visit is the window's own: its address field suggests it.
            app.typeIntoAddressField("hush");
            QTRY_COMPARE(app.suggestionRows().size(), 1);
            QTest::keyClick(hidden, Qt::Key_Escape);
        }
        QVERIFY(!app.shell()->property("privateWindow").toBool());
        hidden->close();
        QTRY_COMPARE(closed.size(), 1);
        QVERIFY(privateWindows.windows().isEmpty());

        // The main window's own visit is in its history; nothing of the private one's is.
        for (const QString& visited : {page, probe}) {
            QCOMPARE(rowsNaming("history", visited), 0);
            QCOMPARE(rowsNaming("tabs", visited), 0);
        }
        QCOMPARE(filesHolding(profile.path(), "127.0.0.1", {kCookieValue, kStoredValue, page.toUtf8()}), QStringList());

        // A new private window starts without the cookie or the storage.
        QQuickWindow* again = privateWindows.open(probe);
        QVERIFY(again);
        {
            test::DrivingWindow driving(app, again);
            QTRY_VERIFY_WITH_TIMEOUT(app.shellComplete(), kTimeoutMs);
            app.waitForDocument(probe);
            QCOMPARE(app.evaluateInPage("document.cookie"), QString());
            QCOMPARE(app.evaluateInPage("String(localStorage.getItem('hushStorage'))"), QString("null"));
        }
        again->close();
        QTRY_COMPARE(closed.size(), 2);

        // Nor did the main window ever see them; what it keeps is still its own.
        app.typeAddress(probe);
        app.waitForDocument(probe);
        QCOMPARE(app.evaluateInPage("document.cookie"), QString(kMainCookie));
        QCOMPARE(app.evaluateInPage("String(localStorage.getItem('hushStorage'))"), QString("null"));
        QCOMPARE(app.evaluateInPage("localStorage.getItem('mainStorage')"), QString(kMainStored));
    }

    // The phone layout marks the window too (its bar and the home board's note).
    void phoneLayoutIsMarked()
    {
        test::TempProfile profile;
        App app;
        PrivateWindows privateWindows(app.container, QSize(430, 860));
        QQuickWindow* hidden = privateWindows.open(QString());
        QVERIFY(hidden);
        test::DrivingWindow driving(app, hidden);
        QTRY_VERIFY_WITH_TIMEOUT(app.shellComplete(), kTimeoutMs);
        QTRY_VERIFY(app.shown("phoneBar"));
        QTRY_VERIFY(app.shown("privateHomeNote"));
        // The desktop chrome, built before the window was narrowed, stays behind hidden.
        QCOMPARE(app.shownItems("privateBadge").size(), 1);
    }

    // A later launch with --private hands over to the running browser, which opens the address
    // in a private window: the page is asked for, and no row of the database names it.
    void aSecondLaunchOpensAPrivateWindow()
    {
        test::LocalHttpServer server(privatePages);
        QTemporaryDir profile;
        QProcess running;
        test::startBrindle(running, {"--profile", profile.path(), "--print-ready"});
        QVERIFY2(!test::waitForLine(running, "brindle: ready app").isEmpty(),
                 qPrintable(running.readAllStandardError()));

        QProcess second;
        test::startBrindle(second, {"--profile", profile.path(), "--private", server.url("/hush").toString()});
        QVERIFY(second.waitForFinished(kTimeoutMs));
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(server.received("/hush"), kTimeoutMs);
        test::endBrindle(running);

        SQLite::Database db(profile.filePath("brindlebrowser.db").toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement rows(db, "SELECT (SELECT COUNT(*) FROM history WHERE url LIKE '%hush%') + "
                                   "(SELECT COUNT(*) FROM tabs WHERE url LIKE '%hush%')");
        QVERIFY(rows.executeStep());
        QCOMPARE(rows.getColumn(0).getInt(), 0);
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestPrivateWindow>(argc, argv); }

#include "test_private_window.moc"
