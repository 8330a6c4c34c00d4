// Service documents read with a size cap and with redirects held to https, against a loopback
// server: the cap's boundary with and without a declared length, an endless answer stopped
// early, and which redirects are followed.
#include "services/capped_fetch.h"
#include "support/await_task.h"
#include "support/endless_body.h"
#include "support/local_http_server.h"

#include <QtTest>
#include <httplib.h>

using namespace brindle;
using brindle::test::EndlessBody;
using brindle::test::LocalHttpServer;

namespace {

// Runs fetchCapped() with a cap of 1000 bytes against routes whose answers are sized, chunked,
// endless or redirected, and checks every field of the returned CappedAnswer that matters for the
// case. The size or the redirect's address is part of the request, so a data row alone decides
// what the server does. A body over the cap and a refused redirect come back as fields of the
// answer, not as exceptions, and the tests read them from there.
constexpr qint64 kCap = 1000;
constexpr int kTimeoutMs = 20000;

QCoro::Task<CappedAnswer> fetch(QNetworkAccessManager& network, const QUrl& url)
{
    return fetchCapped(network, QNetworkRequest(url), kCap);
}

} // namespace

class TestCappedFetch : public QObject {
    Q_OBJECT

    EndlessBody m_endless;
    // Declared after m_endless and so destroyed before it, since the endless handlers refer to
    // that member.
    std::unique_ptr<LocalHttpServer> m_server;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([this](httplib::Server& routes) {
            // /sized/N and /chunked/N: N bytes, with a Content-Length or chunked without one.
            routes.Get(R"(/sized/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                response.set_content(std::string(std::stoul(request.matches[1]), 's'), "text/plain");
            });
            routes.Get(R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                const std::string body(std::stoul(request.matches[1]), 'c');
                // The provider runs after the handler has returned, so it holds its own copy of
                // the body.
                response.set_chunked_content_provider("text/plain", [body](size_t offset, httplib::DataSink& sink) {
                    // For 1001 bytes the pieces are 333, 333, 333 and 2, and the last one holds
                    // both byte 1000 and byte 1001. An empty body goes straight to done().
                    if (offset < body.size()) {
                        // Uneven pieces, so the cap is crossed inside one of them.
                        sink.write(body.data() + offset, std::min<size_t>(body.size() - offset, 333));
                    } else {
                        sink.done();
                    }
                    return true;
                });
            });
            routes.Get("/endless/declared", [this](const httplib::Request&, httplib::Response& response) {
                m_endless.serve(response, EndlessBody::Length::Declared, "text/plain");
            });
            routes.Get("/endless/chunked", [this](const httplib::Request&, httplib::Response& response) {
                m_endless.serve(response, EndlessBody::Length::Chunked, "text/plain");
            });
            // /go?to=ADDRESS redirects there.
            routes.Get("/go", [](const httplib::Request& request, httplib::Response& response) {
                response.set_redirect(request.get_param_value("to"), 302);
            });
        });
    }

    // The cap is inclusive: 1000 bytes pass and 1001 are refused. The empty body must come back as
    // complete, not as a failed fetch.
    void capBoundary_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("tooLarge");
        for (const char* kind : {"sized", "chunked"}) {
            QTest::addRow("%s, at the cap", kind) << QString(kind) << kCap << false;
            QTest::addRow("%s, one byte over", kind) << QString(kind) << kCap + 1 << true;
            QTest::addRow("%s, empty", kind) << QString(kind) << qint64(0) << false;
        }
    }

    void capBoundary()
    {
        QFETCH(QString, path);
        QFETCH(qint64, size);
        QFETCH(bool, tooLarge);
        QNetworkAccessManager network;
        const CappedAnswer answer =
            test::awaitTask(fetch(network, m_server->url(QStringLiteral("/%1/%2").arg(path).arg(size))), kTimeoutMs);
        // The status stays 200 for a body that is too large, so a caller has to look at tooLarge
        // or complete as well.
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.tooLarge, tooLarge);
        QCOMPARE(answer.complete, !tooLarge);
        // Nothing of an oversized body is handed out, not even the first 1000 bytes.
        QCOMPARE(answer.body.size(), tooLarge ? 0 : size);
    }

    void endlessAnswerIsStoppedEarly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("declared length") << "/endless/declared";
        QTest::newRow("chunked, no length") << "/endless/chunked";
    }

    void endlessAnswerIsStoppedEarly()
    {
        QFETCH(QString, path);
        QNetworkAccessManager network;
        const CappedAnswer answer = test::awaitTask(fetch(network, m_server->url(path)), kTimeoutMs);
        QVERIFY(answer.tooLarge);
        QVERIFY(!answer.complete);
        QVERIFY(answer.body.isEmpty());
        // Waits for the server to notice the closed connection, so that the byte count is final
        // when it is compared.
        QTRY_VERIFY_WITH_TIMEOUT(m_endless.ended(), kTimeoutMs);
        QVERIFY2(m_endless.sentBytes() < EndlessBody::kEarlyStopBytes,
                 qPrintable(QString::number(m_endless.sentBytes())));
    }

    void redirects_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("failure"); // empty: followed to the 10-byte document
        const QString sized = QStringLiteral("/sized/10");
        const QString elsewhere = QStringLiteral("http://example.invalid/doc");
        const QString refused = QStringLiteral(
            "Refused the redirect to http://example.invalid/doc: the service must be reached over https");
        QTest::newRow("same server, by path") << sized << "";
        // Plain http is allowed as long as the host is a loopback one, whatever name it goes by.
        QTest::newRow("another loopback name") << m_server->urlOnHost("localhost", sized).toString() << "";
        QTest::newRow("plain http elsewhere") << elsewhere << refused;
        // Each hop is judged: the first is allowed, the second is not.
        QTest::newRow("two hops, the second elsewhere")
            << QStringLiteral("/go?to=") + QString::fromLatin1(QUrl::toPercentEncoding(elsewhere)) << refused;
    }

    void redirects()
    {
        QFETCH(QString, to);
        QFETCH(QString, failure);
        QNetworkAccessManager network;
        QUrl url = m_server->url("/go");
        // The address is encoded so that it arrives as one parameter. In the two-hop row the inner
        // address is already encoded and is encoded again here; each /go request removes one
        // layer, so the second hop still sees a whole address.
        url.setQuery(QStringLiteral("to=") + QString::fromLatin1(QUrl::toPercentEncoding(to)));
        const CappedAnswer answer = test::awaitTask(fetch(network, url), kTimeoutMs);
        QCOMPARE(answer.failure, failure);
        // A refused redirect reports status 0 rather than the 302 that was received, with the
        // reason in failure.
        QCOMPARE(answer.status, failure.isEmpty() ? 200 : 0);
        QCOMPARE(answer.body, failure.isEmpty() ? QByteArray(10, 's') : QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestCappedFetch)
#include "test_capped_fetch.moc"
