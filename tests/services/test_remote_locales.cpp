// The locale endpoint against a loopback server: the index, installing from it, and failures.
#include "core/local_db.h"
#include "core/service_endpoint.h"
#include "services/locale_install.h"
#include "services/remote_locales.h"
#include "support/endless_body.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

using namespace brindle;
using brindle::test::EndlessBody;
using brindle::test::LocalHttpServer;

namespace {

constexpr int kTimeoutMs = 10000;

std::string germanFile()
{
    QFile asset(QStringLiteral(":/assets/l10n/de.brl10n"));
    return asset.open(QIODevice::ReadOnly) ? asset.readAll().toStdString() : std::string();
}

} // namespace

class TestRemoteLocales : public QObject {
    Q_OBJECT

    EndlessBody m_endless;
    std::unique_ptr<LocalHttpServer> m_server;

    // The server stopped sending the endless answer long before its end.
    void verifyStoppedEarly()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_endless.ended(), kTimeoutMs);
        QVERIFY2(m_endless.sentBytes() < EndlessBody::kEarlyStopBytes,
                 qPrintable(QString::number(m_endless.sentBytes())));
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([this](httplib::Server& routes) {
            routes.Get("/l10n/index.json", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(R"({"locales": [{"locale": "de", "name": "Deutsch", "url": "/l10n/de.brl10n"},
                                                     {"locale": "xx", "name": "Missing", "url": "/l10n/xx.brl10n"},
                                                     {"locale": "yy"}]})",
                                     "application/json");
            });
            routes.Get("/l10n/de.brl10n", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(germanFile(), "application/octet-stream");
            });
            // Files a hostile or broken endpoint could send, each with the reason it is refused.
            routes.Get("/l10n/broken/not-json.brl10n", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("{not json", "application/octet-stream");
            });
            routes.Get("/l10n/broken/climbing.brl10n", [](const httplib::Request&, httplib::Response& response) {
                std::string file = germanFile();
                const std::string code = "\"locale\": \"de\"";
                file.replace(file.find(code), code.size(), "\"locale\": \"../x\"");
                response.set_content(file, "application/octet-stream");
            });
            routes.Get("/l10n/broken/endless-declared.brl10n",
                       [this](const httplib::Request&, httplib::Response& response) {
                           m_endless.serve(response, EndlessBody::Length::Declared, "application/octet-stream");
                       });
            routes.Get("/l10n/broken/endless-chunked.brl10n",
                       [this](const httplib::Request&, httplib::Response& response) {
                           m_endless.serve(response, EndlessBody::Length::Chunked, "application/octet-stream");
                       });
            routes.Get("/l10n/broken/moved.brl10n", [](const httplib::Request&, httplib::Response& response) {
                response.set_redirect("http://example.invalid/l10n/de.brl10n", 302);
            });
            routes.Get("/l10n/broken/too-large.brl10n", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(std::string(L10nBundle::kMaxFileBytes + 10, ' '), "application/octet-stream");
            });
        });
        ServiceEndpoint::setBase(m_server->url("/"));
    }

    void indexIsFetchedOnceAndInstallsWork()
    {
        test::TempProfile profile;
        profile.openDb();
        RemoteLocales remote;
        QSignalSpy changed(&remote, &RemoteLocales::catalogChanged);
        remote.fetch();
        QVERIFY(remote.loading());
        QTRY_VERIFY_WITH_TIMEOUT(!remote.loading(), kTimeoutMs);
        QCOMPARE(remote.catalog().size(), 2);
        QCOMPARE(remote.catalog().first().name, QString("Deutsch"));
        remote.fetch(); // kept for the run
        QCOMPARE(changed.size(), 2);

        std::optional<QString> installed;
        std::optional<QString> failure;
        remote.install(
            remote.catalog().first().url, this, [&](const L10nBundle& bundle) { installed = bundle.locale(); },
            [&](const QString& message) { failure = message; });
        QTRY_VERIFY_WITH_TIMEOUT(installed || failure, kTimeoutMs);
        QCOMPARE(installed, std::optional<QString>("de"));
        QCOMPARE(LocalDb::db().execAndGet("SELECT COUNT(*) FROM locales WHERE locale = 'de'").getInt(), 1);

        installed.reset();
        remote.install(
            "/l10n/xx.brl10n", this, [&](const L10nBundle& bundle) { installed = bundle.locale(); },
            [&](const QString& message) { failure = message; });
        QTRY_VERIFY_WITH_TIMEOUT(failure, kTimeoutMs);
        QCOMPARE(*failure, QString("Download failed (404)"));
        QVERIFY(!installed);
    }

    void refusedFilesWriteNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message"); // the start of the reason
        QTest::addColumn<bool>("endless");    // the answer would never end: it must be stopped early
        QTest::newRow("not json") << "/l10n/broken/not-json.brl10n"
                                  << "Invalid JSON locale" << false;
        QTest::newRow("code climbing out of the folder") << "/l10n/broken/climbing.brl10n"
                                                         << "Invalid locale code" << false;
        QTest::newRow("too large") << "/l10n/broken/too-large.brl10n"
                                   << "Locale file too large" << false;
        QTest::newRow("endless, declared length")
            << "/l10n/broken/endless-declared.brl10n"
            << "Locale file too large (/l10n/broken/endless-declared.brl10n)" << true;
        QTest::newRow("endless, chunked") << "/l10n/broken/endless-chunked.brl10n"
                                          << "Locale file too large (/l10n/broken/endless-chunked.brl10n)" << true;
        QTest::newRow("redirect to plain http elsewhere")
            << "/l10n/broken/moved.brl10n"
            << "Refused the redirect to http://example.invalid/l10n/de.brl10n: the service must be reached over https"
            << false;
    }

    void refusedFilesWriteNothing()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        QFETCH(bool, endless);
        test::TempProfile profile;
        profile.openDb();
        RemoteLocales remote;
        bool installed = false;
        std::optional<QString> failure;
        remote.install(
            path, this, [&](const L10nBundle&) { installed = true; }, [&](const QString& reason) { failure = reason; });
        QTRY_VERIFY_WITH_TIMEOUT(installed || failure, kTimeoutMs);
        QVERIFY(!installed);
        QVERIFY2(failure->startsWith(message), qPrintable(*failure));
        QVERIFY(QDir(LocaleInstall::folder()).entryList(QDir::Files).isEmpty());
        QCOMPARE(LocalDb::db().execAndGet("SELECT COUNT(*) FROM locales").getInt(), 0);
        if (endless) {
            verifyStoppedEarly();
        }
    }

    void endlessIndexIsAnEmptyList()
    {
        LocalHttpServer endlessIndex([this](httplib::Server& routes) {
            routes.Get("/l10n/index.json", [this](const httplib::Request&, httplib::Response& response) {
                m_endless.serve(response, EndlessBody::Length::Chunked, "application/json");
            });
        });
        ServiceEndpoint::setBase(endlessIndex.url("/"));
        RemoteLocales remote;
        remote.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!remote.loading(), kTimeoutMs);
        ServiceEndpoint::setBase(m_server->url("/"));
        QVERIFY(remote.catalog().isEmpty());
        verifyStoppedEarly();
    }

    void unreachableIndexIsAnEmptyList()
    {
        ServiceEndpoint::setBase(QUrl("http://127.0.0.1:9/"));
        RemoteLocales remote;
        remote.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!remote.loading(), kTimeoutMs);
        QVERIFY(remote.catalog().isEmpty());
        ServiceEndpoint::setBase(m_server->url("/"));
    }
};

QTEST_GUILESS_MAIN(TestRemoteLocales)
#include "test_remote_locales.moc"
