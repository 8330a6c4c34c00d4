// What a site keeps in the browser survives a restart: the real brindle executable opens a page
// from a real HTTP server on 127.0.0.1 that sets cookies and local storage, ends, and a second
// run on the same profile folder shows a page that reports what it sees.
#include "support/brindle_process.h"
#include "support/local_http_server.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <httplib.h>
#include <optional>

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
    routes.Get("/report", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("", "text/plain");
    });
}

struct Report {
    QString cookie;
    QString stored;
};

// What the page reported, once the `index`th report has come.
std::optional<Report> report(const LocalHttpServer& server, qsizetype index)
{
    qsizetype seen = 0;
    for (const LocalHttpServer::Request& request : server.requests()) {
        if (request.path.startsWith(QLatin1String("/report?")) && seen++ == index) {
            const QUrlQuery query(QUrl(request.path).query());
            return Report{query.queryItemValue("cookie", QUrl::FullyDecoded),
                          query.queryItemValue("stored", QUrl::FullyDecoded)};
        }
    }
    return std::nullopt;
}

// One run of the browser on `profile` that opens `address` and ends once the page has reported.
Report visit(const LocalHttpServer& server, const QString& profile, const QString& address, qsizetype index)
{
    QProcess process;
    brindle::test::startBrindle(process, {"--profile", profile, address});
    std::optional<Report> seen;
    const bool reported = QTest::qWaitFor([&] { return (seen = report(server, index)).has_value(); }, kTimeoutMs);
    brindle::test::endBrindle(process);
    if (!reported) {
        qWarning("%s", process.readAllStandardError().constData());
        return {QStringLiteral("(no report)"), QString()};
    }
    return *seen;
}

} // namespace

class TestWebStorageRestart : public QObject {
    Q_OBJECT

private slots:
    void cookiesAndStorageOutliveTheRun()
    {
        LocalHttpServer server(sitePages);
        QTemporaryDir profile;

        const Report first = visit(server, profile.path(), server.url("/set").toString(), 0);
        QCOMPARE(first.cookie, QString("%1; %2").arg(kKeptCookie, kSessionCookie));
        QCOMPARE(first.stored, QString(kStoredValue));

        const Report again = visit(server, profile.path(), server.url("/show").toString(), 1);
        // The cookie with an expiry and the stored value are back; the session cookie ended with
        // the first run.
        QCOMPARE(again.cookie, QString(kKeptCookie));
        QCOMPARE(again.stored, QString(kStoredValue));
    }
};

QTEST_GUILESS_MAIN(TestWebStorageRestart)

#include "test_web_storage_restart.moc"
