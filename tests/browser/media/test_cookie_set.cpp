// Which of the engine's cookies a request beside the engine may carry.
#include "browser/media/cookie_set.h"

#include <QDateTime>
#include <QtTest>

using namespace brindle;

namespace {

constexpr qint64 kNow = 1'700'000'000'000;

QNetworkCookie cookie(const QByteArray& name, const QString& domain, const QString& path = QStringLiteral("/"))
{
    QNetworkCookie made(name, "v");
    made.setDomain(domain);
    made.setPath(path);
    return made;
}

QNetworkCookie expiring(QNetworkCookie made, qint64 atMs)
{
    made.setExpirationDate(QDateTime::fromMSecsSinceEpoch(atMs, Qt::UTC));
    return made;
}

QNetworkCookie secure(QNetworkCookie made)
{
    made.setSecure(true);
    return made;
}

} // namespace

class TestCookieSet : public QObject {
    Q_OBJECT

private slots:
    void choosesCookiesForAddress_data()
    {
        QTest::addColumn<QNetworkCookie>("cookie");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("sent");

        const QNetworkCookie hostOnly = cookie("id", "shop.test");
        QTest::newRow("host-only, same host") << hostOnly << "http://shop.test/item/1" << true;
        QTest::newRow("host-only, other port") << hostOnly << "http://shop.test:8080/" << true;
        QTest::newRow("host-only, host in capitals") << hostOnly << "http://SHOP.test/" << true;
        QTest::newRow("host-only, subdomain") << hostOnly << "http://img.shop.test/" << false;
        QTest::newRow("host-only, other host") << hostOnly << "http://other.test/" << false;
        QTest::newRow("host-only, suffix of another name") << hostOnly << "http://myshop.test/" << false;
        QTest::newRow("loopback name is its own host") << cookie("id", "127.0.0.1") << "http://localhost/" << false;

        const QNetworkCookie domain = cookie("id", ".shop.test");
        QTest::newRow("domain, the domain itself") << domain << "http://shop.test/" << true;
        QTest::newRow("domain, subdomain") << domain << "https://img.cdn.shop.test/" << true;
        QTest::newRow("domain, look-alike") << domain << "http://evilshop.test/" << false;
        QTest::newRow("domain, parent") << domain << "http://test/" << false;

        QTest::newRow("no domain at all") << cookie("id", QString()) << "http://shop.test/" << false;

        const QNetworkCookie scoped = cookie("id", "shop.test", "/docs");
        QTest::newRow("path, exact") << scoped << "http://shop.test/docs" << true;
        QTest::newRow("path, below") << scoped << "http://shop.test/docs/a?b=1" << true;
        QTest::newRow("path, sibling with same prefix") << scoped << "http://shop.test/docsets" << false;
        QTest::newRow("path, above") << scoped << "http://shop.test/" << false;
        QTest::newRow("path with slash, below")
            << cookie("id", "shop.test", "/docs/") << "http://shop.test/docs/a" << true;
        QTest::newRow("root path, empty request path") << hostOnly << "http://shop.test" << true;

        QTest::newRow("secure over https") << secure(hostOnly) << "https://shop.test/" << true;
        QTest::newRow("secure over http") << secure(hostOnly) << "http://shop.test/" << false;
        QTest::newRow("plain over https") << hostOnly << "https://shop.test/" << true;

        QTest::newRow("session cookie") << hostOnly << "http://shop.test/" << true;
        QTest::newRow("expires later") << expiring(hostOnly, kNow + 1) << "http://shop.test/" << true;
        QTest::newRow("expires now") << expiring(hostOnly, kNow) << "http://shop.test/" << false;
        QTest::newRow("expired") << expiring(hostOnly, kNow - 60'000) << "http://shop.test/" << false;

        QTest::newRow("not a web scheme") << hostOnly << "ftp://shop.test/" << false;
        QTest::newRow("file address") << cookie("id", "") << "file:///etc/passwd" << false;
    }

    void choosesCookiesForAddress()
    {
        QFETCH(QNetworkCookie, cookie);
        QFETCH(QString, url);
        QFETCH(bool, sent);

        CookieSet cookies;
        cookies.insert(cookie);
        QCOMPARE(cookies.cookiesForUrl(QUrl(url), kNow).size(), sent ? 1 : 0);
        QCOMPARE(cookies.headerForUrl(QUrl(url), kNow), sent ? QByteArray("id=v") : QByteArray());
    }

    void headerPutsLongestPathFirst()
    {
        CookieSet cookies;
        QNetworkCookie root = cookie("root", "shop.test");
        root.setValue("1");
        QNetworkCookie deeper = cookie("deeper", "shop.test", "/a/b");
        deeper.setValue("2");
        QNetworkCookie other = cookie("other", "other.test");
        cookies.insert(root);
        cookies.insert(other);
        cookies.insert(deeper);
        QCOMPARE(cookies.headerForUrl(QUrl("http://shop.test/a/b/c"), kNow), QByteArray("deeper=2; root=1"));
    }

    void sameNameDomainAndPathIsReplacedAndRemoved()
    {
        CookieSet cookies;
        QNetworkCookie first = cookie("id", "shop.test");
        first.setValue("old");
        QNetworkCookie second = cookie("id", "shop.test");
        second.setValue("new");
        cookies.insert(first);
        cookies.insert(cookie("id", "shop.test", "/other"));
        cookies.insert(second);
        QCOMPARE(cookies.size(), 2);
        QCOMPARE(cookies.headerForUrl(QUrl("http://shop.test/"), kNow), QByteArray("id=new"));

        cookies.remove(first); // removal goes by name, domain and path, not by value
        QCOMPARE(cookies.size(), 1);
        QCOMPARE(cookies.headerForUrl(QUrl("http://shop.test/"), kNow), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestCookieSet)
#include "test_cookie_set.moc"
