// Which addresses the service may be reached over, and which redirects its requests may follow.
#include "core/service_endpoint.h"

#include <QtTest>

using namespace brindle;

class TestServiceEndpoint : public QObject {
    Q_OBJECT

private slots:
    void secureAddresses_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("secure");
        QTest::newRow("https") << QUrl("https://updates.example/") << true;
        QTest::newRow("http elsewhere") << QUrl("http://updates.example/") << false;
        QTest::newRow("http private network") << QUrl("http://192.168.1.20/") << false;
        QTest::newRow("http loopback") << QUrl("http://127.0.0.2:8080/") << true;
        QTest::newRow("http loopback v6") << QUrl("http://[::1]:8080/") << true;
        QTest::newRow("http localhost") << QUrl("http://LocalHost/") << true;
        QTest::newRow("http name that only starts like loopback") << QUrl("http://127.0.0.1.example/") << false;
        QTest::newRow("ftp loopback") << QUrl("ftp://127.0.0.1/") << false;
        QTest::newRow("no host") << QUrl("https:///x") << false;
    }

    void secureAddresses()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, secure);
        QCOMPARE(ServiceEndpoint::isSecure(url), secure);
    }

    void redirects_data()
    {
        QTest::addColumn<QUrl>("from");
        QTest::addColumn<QUrl>("to");
        QTest::addColumn<bool>("allowed");
        const QUrl loopback("http://127.0.0.1:8080/a");
        const QUrl remote("https://updates.example/a");
        QTest::newRow("loopback to the same server") << loopback << QUrl("http://127.0.0.1:8080/b") << true;
        QTest::newRow("loopback to another loopback name") << loopback << QUrl("http://localhost:9090/b") << true;
        QTest::newRow("loopback to https") << loopback << QUrl("https://mirror.example/b") << true;
        QTest::newRow("loopback to plain http elsewhere") << loopback << QUrl("http://example.invalid/b") << false;
        QTest::newRow("https to https") << remote << QUrl("https://mirror.example/b") << true;
        QTest::newRow("https to plain http elsewhere") << remote << QUrl("http://mirror.example/b") << false;
        QTest::newRow("https to plain http on loopback") << remote << QUrl("http://127.0.0.1/b") << false;
        QTest::newRow("loopback to another scheme") << loopback << QUrl("ftp://127.0.0.1/b") << false;
    }

    void redirects()
    {
        QFETCH(QUrl, from);
        QFETCH(QUrl, to);
        QFETCH(bool, allowed);
        QCOMPARE(ServiceEndpoint::isAllowedRedirect(from, to), allowed);
    }
};

QTEST_GUILESS_MAIN(TestServiceEndpoint)
#include "test_service_endpoint.moc"
