// The locale endpoint against a loopback server: the index, installing from it, and failures.
#include "core/local_db.h"
#include "core/service_endpoint.h"
#include "services/remote_locales.h"
#include "support/local_http_server.h"
#include "support/temp_profile.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

using namespace brindle;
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

    std::unique_ptr<LocalHttpServer> m_server;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([](httplib::Server& routes) {
            routes.Get("/l10n/index.json", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(R"({"locales": [{"locale": "de", "name": "Deutsch", "url": "/l10n/de.brl10n"},
                                                     {"locale": "xx", "name": "Missing", "url": "/l10n/xx.brl10n"},
                                                     {"locale": "yy"}]})",
                                     "application/json");
            });
            routes.Get("/l10n/de.brl10n", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(germanFile(), "application/octet-stream");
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
        remote.install(remote.catalog().first().url, this, [&](const L10nBundle& bundle) { installed = bundle.locale(); },
                       [&](const QString& message) { failure = message; });
        QTRY_VERIFY_WITH_TIMEOUT(installed || failure, kTimeoutMs);
        QCOMPARE(installed, std::optional<QString>("de"));
        QCOMPARE(LocalDb::db().execAndGet("SELECT COUNT(*) FROM locales WHERE locale = 'de'").getInt(), 1);

        installed.reset();
        remote.install("/l10n/xx.brl10n", this, [&](const L10nBundle& bundle) { installed = bundle.locale(); },
                       [&](const QString& message) { failure = message; });
        QTRY_VERIFY_WITH_TIMEOUT(failure, kTimeoutMs);
        QCOMPARE(*failure, QString("Download failed (404)"));
        QVERIFY(!installed);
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
