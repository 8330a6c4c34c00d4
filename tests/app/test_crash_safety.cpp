// The real program is killed outright (SIGKILL, as a power cut of the process would) while it
// writes visits and tab changes. On the next start the database is sound, every visit that
// was stored before the kill is still there, and the tabs come back.
#include "support/brindle_process.h"
#include "support/local_http_server.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

using namespace brindle::test;

namespace {

constexpr int kPages = 5;
constexpr int kTimeoutMs = 60000;

QString pagePath(int round, int page) { return QStringLiteral("/r%1/p%2").arg(round).arg(page); }

struct Stored {
    QStringList visits;
    QStringList tabs;
    qint64 lastVisitId = 0;
};

// What the database holds now; the program may be running (the journal lets readers in).
Stored readStored(const QString& database)
{
    SQLite::Database db(database.toStdString(), SQLite::OPEN_READONLY);
    Stored stored;
    SQLite::Statement visits(db, "SELECT url FROM history ORDER BY id");
    while (visits.executeStep()) {
        stored.visits << QString::fromStdString(visits.getColumn(0).getString());
    }
    stored.lastVisitId = db.execAndGet("SELECT IFNULL(MAX(id), 0) FROM history").getInt64();
    SQLite::Statement tabs(db, "SELECT url FROM tabs ORDER BY id");
    while (tabs.executeStep()) {
        stored.tabs << QString::fromStdString(tabs.getColumn(0).getString());
    }
    return stored;
}

// A later launch on the same profile hands its address to the running program and ends.
bool handOff(const QString& profile, const QString& address)
{
    QProcess second;
    startBrindle(second, {"--profile", profile, address});
    return second.waitForFinished(kTimeoutMs) && second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
}

} // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT

private slots:
    void killedWhileWritingLosesNothingStored()
    {
        LocalHttpServer server([](httplib::Server& routes) {
            routes.Get(R"(/r\d+/p\d+)", [](const httplib::Request& request, httplib::Response& response) {
                response.set_content("<title>Page " + request.path + "</title><p>" + request.path + "</p>",
                                     "text/html; charset=utf-8");
            });
        });
        QTemporaryDir profile;
        const QString database = profile.filePath("brindlebrowser.db");
        {
            QProcess first;
            startBrindle(first, {"--profile", profile.path(), "--print-ready"});
            QVERIFY(!waitForLine(first, "brindle: ready app").isEmpty());
            endBrindle(first);
            SQLite::Database db(database.toStdString(), SQLite::OPEN_READWRITE);
            db.exec("INSERT OR REPLACE INTO settings VALUES ('restore_last_session', '1')");
        }

        // Each round kills the program at a later point of its writing: after the first, the
        // third and the last page of the round was asked for.
        const int killAfter[] = {1, 3, kPages};
        for (int round = 0; round < 3; ++round) {
            const Stored atStart = readStored(database);
            QProcess browser;
            startBrindle(browser, {"--profile", profile.path(), "--print-ready"});
            QVERIFY2(!waitForLine(browser, "brindle: ready app").isEmpty(), qPrintable(browser.readAllStandardError()));
            // A restored page is loaded again first (its visit is stored anew); the pages of the
            // round come after it, as a user's would.
            if (!atStart.tabs.isEmpty() && atStart.tabs.last().startsWith("http")) {
                QTRY_VERIFY_WITH_TIMEOUT(readStored(database).lastVisitId > atStart.lastVisitId, kTimeoutMs);
            }
            Stored beforeKill;
            for (int page = 1; page <= kPages; ++page) {
                QVERIFY(handOff(profile.path(), server.url(pagePath(round, page)).toString()));
                QTRY_VERIFY_WITH_TIMEOUT(server.received(pagePath(round, page)), kTimeoutMs);
                if (page == killAfter[round]) {
                    beforeKill = readStored(database);
                    browser.kill();
                    break;
                }
                // The next address only once this page is stored, so several visits are written.
                QTRY_VERIFY2_WITH_TIMEOUT(
                    readStored(database).visits.contains(server.url(pagePath(round, page)).toString()),
                    qPrintable(pagePath(round, page) + " never stored; tabs: " + readStored(database).tabs.join(' ') +
                               "; visits: " + readStored(database).visits.join(' ')),
                    kTimeoutMs);
            }
            QVERIFY(browser.waitForFinished(kTimeoutMs));
            QCOMPARE(browser.exitStatus(), QProcess::CrashExit);
            QVERIFY(!beforeKill.tabs.isEmpty());

            QProcess restarted;
            startBrindle(restarted, {"--profile", profile.path(), "--print-ready"});
            QVERIFY2(!waitForLine(restarted, "brindle: ready app").isEmpty(),
                     qPrintable(restarted.readAllStandardError()));
            endBrindle(restarted);
            QCOMPARE(restarted.exitStatus(), QProcess::NormalExit);

            SQLite::Database db(database.toStdString(), SQLite::OPEN_READONLY);
            QCOMPARE(QString::fromStdString(db.execAndGet("PRAGMA integrity_check").getString()), QString("ok"));
            const Stored after = readStored(database);
            for (const QString& visit : beforeKill.visits) {
                QVERIFY2(after.visits.contains(visit), qPrintable(visit));
            }
            // The tab was on this round's pages; it comes back on one of them (a visit stored in
            // the last instant may have moved it on), never as a fresh home tab.
            QCOMPARE(after.tabs.size(), beforeKill.tabs.size());
            QVERIFY2(after.tabs.last().contains(QStringLiteral("/r%1/").arg(round)), qPrintable(after.tabs.join(' ')));
        }
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "test_crash_safety.moc"
