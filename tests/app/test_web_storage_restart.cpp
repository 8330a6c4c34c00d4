// What a site keeps in the browser survives a restart: the real brindle executable opens a page
// from a real HTTP server on 127.0.0.1 that sets cookies and local storage, ends, and a second
// run on the same profile folder shows a page that reports what it sees, in the main window and
// in a private one.
#include "support/brindle_process.h"
#include "support/local_http_server.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <httplib.h>

using brindle::test::LocalHttpServer;

namespace {

constexpr int kTimeoutMs = 120000;
constexpr const char* kKeptCookie = "kept=c81d4e0f3a";
constexpr const char* kSessionCookie = "session=5b2f9a7c61";
constexpr const char* kStoredValue = "stored93e6a1b0d4";

// Every page reports its cookies and stored value to /report, as the page sees them.
constexpr const char* kReportScript =
    "<script>fetch('/report?cookie=' + encodeURIComponent(document.cookie) +"
    " '&stored=' + encodeURIComponent(String(localStorage.getItem('kept'))));</script>";

void sitePages(httplib::Server& routes)
{
    routes.Get("/set", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Set-Cookie", std::string(kKeptCookie) + "; Max-Age=86400; Path=/");
        response.set_header("Set-Cookie", std::string(kSessionCookie) + "; Path=/");
        response.set_content(std::string("<!doctype html><title>Set</title><script>localStorage.setItem('kept', '") +
                                 kStoredValue + "');</script>" + kReportScript,
                             "text/html; charset=utf-8");
    });
    routes.Get("/show", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string("<!doctype html><title>Show</title>") + kReportScript,
                             "text/html; charset=utf-8");
    });
    routes.Get("/report",
               [](const httplib::Request&, httplib::Response& response) { response.set_content("", "text/plain"); });
}

struct Report {
    QString cookie;
    QString stored;
};

// What a page reported in the `index`th report to reach the server, once it has come.
Report awaitReport(const LocalHttpServer& server, qsizetype index)
{
    const auto reported = [&] {
        const QList<LocalHttpServer::Request> requests = server.requests();
        QStringList reports;
        for (const LocalHttpServer::Request& request : requests) {
            if (request.path.startsWith(QLatin1String("/report?"))) {
                reports << request.path;
            }
        }
        return reports.value(index);
    };
    if (!QTest::qWaitFor([&] { return !reported().isEmpty(); }, kTimeoutMs)) {
        return {QStringLiteral("(no report)"), QString()};
    }
    const QUrlQuery query(QUrl(reported()).query());
    return {query.queryItemValue("cookie", QUrl::FullyDecoded), query.queryItemValue("stored", QUrl::FullyDecoded)};
}

} // namespace

class TestWebStorageRestart : public QObject {
    Q_OBJECT

private slots:
    void cookiesAndStorageOutliveTheRun()
    {
        LocalHttpServer server(sitePages);
        QTemporaryDir profile;
        const QString show = server.url("/show").toString();

        QProcess browser;
        brindle::test::startBrindle(browser, {"--profile", profile.path(), server.url("/set").toString()});
        const Report first = awaitReport(server, 0);
        brindle::test::endBrindle(browser);
        QCOMPARE(first.cookie, QString("%1; %2").arg(kKeptCookie, kSessionCookie));
        QCOMPARE(first.stored, QString(kStoredValue));

        brindle::test::startBrindle(browser, {"--profile", profile.path(), show});
        const Report again = awaitReport(server, 1);
        // The cookie with an expiry and the stored value are back; the session cookie ended with
        // the first run.
        QCOMPARE(again.cookie, QString(kKeptCookie));
        QCOMPARE(again.stored, QString(kStoredValue));

        // A private window of the same browser sees none of what the site keeps.
        QProcess second;
        brindle::test::startBrindle(second, {"--profile", profile.path(), "--private", show});
        QVERIFY(second.waitForFinished(kTimeoutMs));
        const Report hidden = awaitReport(server, 2);
        brindle::test::endBrindle(browser);
        QCOMPARE(hidden.cookie, QString());
        QCOMPARE(hidden.stored, QString("null"));
    }
};

QTEST_GUILESS_MAIN(TestWebStorageRestart)

#include "test_web_storage_restart.moc"
