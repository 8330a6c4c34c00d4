// Every documented shortcut pressed once through a real X server (Xvfb and xdotool), as a user's
// keyboard delivers it: X turns Shift+Tab into Backtab with Shift still held, which synthetic
// key events in-process never show. What each key did is read from the profile's database
// and the loopback server.
#include "support/brindle_process.h"
#include "support/local_http_server.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

using namespace brindle::test;

namespace {

constexpr int kTimeoutMs = 60000;

struct Tab {
    QString url;
    bool active = false;
};

} // namespace

// The slots run in the order they are declared and share one browser and profile, so each starts
// from what the one before left: reloadKeys needs /one freshly loaded, and tabKeys needs a single
// tab showing /three. Moving or adding a slot means checking the counts and addresses of those
// after it.
class TestXKeyboard : public QObject {
    Q_OBJECT

    QProcess m_xServer;
    QString m_display;
    // Declared before m_browser and so destroyed after it: the folder is removed only once the
    // browser's process object is gone.
    QTemporaryDir m_profile;
    QProcess m_browser;
    std::unique_ptr<LocalHttpServer> m_server;

    QString database() const { return m_profile.filePath("brindlebrowser.db"); }
    QString address(const char* path) const { return m_server->url(path).toString(); }

    // The tabs in order of their ids, so a tab opened later has a higher index. Each call opens a
    // connection of its own and reads what the browser has committed by then, which is why the
    // tests poll these readers with QTRY.
    QList<Tab> tabs() const
    {
        SQLite::Database db(database().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement rows(db, "SELECT url, is_active FROM tabs ORDER BY id");
        QList<Tab> list;
        while (rows.executeStep()) {
            list << Tab{QString::fromStdString(rows.getColumn(0).getString()), rows.getColumn(1).getInt() != 0};
        }
        return list;
    }

    int activeIndex() const
    {
        const QList<Tab> list = tabs();
        for (int i = 0; i < list.size(); ++i) {
            if (list[i].active) {
                return i;
            }
        }
        return -1;
    }

    // Empty while no tab is active, which a polling check takes as "not yet".
    QString activeUrl() const
    {
        const int index = activeIndex();
        return index < 0 ? QString() : tabs().at(index).url;
    }

    // Each finished load stores a visit under a new id (an address keeps only its newest).
    qint64 lastVisitId() const
    {
        SQLite::Database db(database().toStdString(), SQLite::OPEN_READONLY);
        // MAX over an empty table is NULL, so before the first visit this gives 0.
        return db.execAndGet("SELECT IFNULL(MAX(id), 0) FROM history").getInt64();
    }

    QString lastVisitUrl() const
    {
        SQLite::Database db(database().toStdString(), SQLite::OPEN_READONLY);
        // The inner SELECT stands as a value, so an empty history still yields one row, an empty
        // text. Without that, execAndGet would throw for want of a row.
        return QString::fromStdString(
            db.execAndGet("SELECT IFNULL((SELECT url FROM history ORDER BY id DESC LIMIT 1), '')").getString());
    }

    // Empty when the key has never been stored.
    QString setting(const char* key) const
    {
        SQLite::Database db(database().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement value(db, "SELECT value FROM settings WHERE key = ?");
        value.bind(1, key);
        return value.executeStep() ? QString::fromStdString(value.getColumn(0).getString()) : QString();
    }

    int requests(const QString& path) const
    {
        int count = 0;
        for (const LocalHttpServer::Request& request : m_server->requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }

    // xdotool against the test's X server; true when it succeeded.
    bool xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        // DISPLAY is set for the tool alone, so the test's own environment and any real desktop
        // stay untouched.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display);
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        return tool.waitForFinished(kTimeoutMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    bool press(const QString& keys) const { return xdotool({"key", "--delay", "40", keys}); }
    bool type(const QString& text) const { return xdotool({"type", "--delay", "10", text}); }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable("Xvfb").isEmpty() &&
                     !QStandardPaths::findExecutable("xdotool").isEmpty(),
                 "Xvfb and xdotool are needed (scripts/install-deps.sh installs them)");
        m_server = std::make_unique<LocalHttpServer>([](httplib::Server& routes) {
            for (const char* name : {"one", "two", "three"}) {
                // The handler runs long after the loop has ended, so it takes name by value. The
                // pointer stays valid because it points to a string literal.
                routes.Get(std::string("/") + name, [name](const httplib::Request&, httplib::Response& response) {
                    response.set_content(std::string("<title>Page ") + name + "</title><p>" + name, "text/html");
                });
            }
        });

        // A display number nobody holds; Xvfb creates its lock file once it serves.
        int number = 90 + int(QCoreApplication::applicationPid() % 200);
        // Starting from the process id keeps test runs side by side apart: id 12345 gives 90 +
        // 145, display :235, and :236 if that one is locked.
        while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            ++number;
        }
        m_display = QStringLiteral(":%1").arg(number);
        m_xServer.start("Xvfb", {m_display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        QVERIFY(m_xServer.waitForStarted());
        // waitForStarted only tells that the process was launched. Clients can connect once the
        // socket exists.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)), kTimeoutMs);

        // The vertical tab layout, so that the pin shortcut has something to pin.
        QProcess first;
        // This first run is there to create the database with its tables. Taking a screenshot
        // makes it end by itself, so nothing else has the database open when the setting is
        // written.
        startBrindle(first, {"--profile", m_profile.path(), "--screenshot", m_profile.filePath("first.png")});
        QVERIFY(first.waitForFinished(kTimeoutMs));
        {
            // The block closes the connection before the browser starts.
            SQLite::Database db(database().toStdString(), SQLite::OPEN_READWRITE);
            db.exec("INSERT OR REPLACE INTO settings VALUES ('tab_layout', 'vertical')");
        }

        // The xcb platform is named outright, since an offscreen one inherited from the
        // environment would never see the X server's keys.
        startBrindle(m_browser, {"--profile", m_profile.path(), "--print-ready", address("/one")},
                     {{"DISPLAY", m_display}, {"QT_QPA_PLATFORM", "xcb"}});
        // Xvfb's OpenGL is Mesa's CPU rasteriser, so the window is drawn by Qt Quick's software
        // renderer; the start-up timeline names the choice.
        QString mark;
        // Passes over the earlier timeline lines up to the one that names the graphics choice.
        // Either choice ends the loop, so a wrong one fails the check below with its name instead
        // of running into the time limit.
        while (!mark.endsWith("graphics")) {
            mark = waitForLine(m_browser, "brindle: at ");
            QVERIFY2(!mark.isEmpty(), qPrintable(m_browser.readAllStandardError()));
        }
        QVERIFY2(mark.endsWith(" software-graphics"), qPrintable(mark));
        QVERIFY2(waitForLine(m_browser, "brindle: page loaded").startsWith("brindle: page loaded"),
                 qPrintable(m_browser.readAllStandardError()));
        // The search waits for the window to appear. No window manager runs on this display to
        // hand out the focus, so the window is given it explicitly, and the keys sent later go
        // there.
        QVERIFY(xdotool({"search", "--sync", "--name", "Vesk Browser", "windowfocus", "--sync"}));
        QTRY_COMPARE_WITH_TIMEOUT(lastVisitUrl(), address("/one"), kTimeoutMs);
    }

    void reloadKeys()
    {
        // Each reload is awaited before the next key, or the second could cut off the first. With
        // a last id of 1, F5 gives 2 and Ctrl+R gives 3. The server then has three requests for
        // /one: the start-up load and both reloads.
        const qint64 loaded = lastVisitId();
        QVERIFY(press("F5"));
        QTRY_COMPARE_WITH_TIMEOUT(lastVisitId(), loaded + 1, kTimeoutMs);
        QVERIFY(press("ctrl+r"));
        QTRY_COMPARE_WITH_TIMEOUT(lastVisitId(), loaded + 2, kTimeoutMs);
        QCOMPARE(requests("/one"), 3);
    }

    void addressFieldKeysThenBackAndForward()
    {
        QVERIFY(press("ctrl+l"));
        // The visit must equal the typed address exactly, so this also shows that the key selected
        // the field's old text: anything left over would spoil the address.
        QVERIFY(type(address("/two")));
        QVERIFY(press("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(lastVisitUrl(), address("/two"), kTimeoutMs);
        QVERIFY(press("F6"));
        QVERIFY(type(address("/three")));
        QVERIFY(press("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(lastVisitUrl(), address("/three"), kTimeoutMs);

        // Going back and forward is read from the tab's own row, not from the history. It ends on
        // /three, which tabKeys counts on.
        QVERIFY(press("alt+Left"));
        QTRY_COMPARE_WITH_TIMEOUT(activeUrl(), address("/two"), kTimeoutMs);
        QVERIFY(press("alt+Right"));
        QTRY_COMPARE_WITH_TIMEOUT(activeUrl(), address("/three"), kTimeoutMs);
    }

    void tabKeys()
    {
        QVERIFY(press("ctrl+t"));
        QTRY_COMPARE_WITH_TIMEOUT(tabs().size(), 2, kTimeoutMs);
        // The new tab has the higher id, so it is at index 1. From here the active index goes 0,
        // 1, 0, 1, and Ctrl+W then closes the new tab and leaves /three.
        QTRY_COMPARE(activeIndex(), 1);
        // From the address field, where the new tab put the focus; both directions wrap.
        QVERIFY(press("ctrl+shift+Tab"));
        QTRY_COMPARE_WITH_TIMEOUT(activeIndex(), 0, kTimeoutMs);
        QVERIFY(press("ctrl+shift+Tab"));
        QTRY_COMPARE_WITH_TIMEOUT(activeIndex(), 1, kTimeoutMs);
        QVERIFY(press("ctrl+Tab"));
        QTRY_COMPARE_WITH_TIMEOUT(activeIndex(), 0, kTimeoutMs);
        // From the page, which has the keyboard now.
        QVERIFY(press("ctrl+shift+Tab"));
        QTRY_COMPARE_WITH_TIMEOUT(activeIndex(), 1, kTimeoutMs);
        QVERIFY(press("ctrl+w"));
        QTRY_COMPARE_WITH_TIMEOUT(tabs().size(), 1, kTimeoutMs);
        QCOMPARE(activeUrl(), address("/three"));
    }

    void pinKey()
    {
        // Only a change is checked, so it does not matter whether the setting was stored before.
        const QString before = setting("vertical_tabs_pinned");
        QVERIFY(press("ctrl+shift+comma"));
        QTRY_VERIFY_WITH_TIMEOUT(setting("vertical_tabs_pinned") != before, kTimeoutMs);
    }

    void cleanupTestCase()
    {
        // The browser goes first, because an X client loses its connection and dies when its
        // server ends. It may not be running at all if the set-up failed early.
        if (m_browser.state() != QProcess::NotRunning) {
            endBrindle(m_browser);
        }
        m_xServer.terminate();
        m_xServer.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestXKeyboard)
#include "test_x_keyboard.moc"
