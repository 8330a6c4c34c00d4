// The request interceptor in a real web engine profile. Chromium resolves every host name to
// 127.0.0.1 in this process (--host-resolver-rules), so a page from the loopback server can ask
// for pictures from listed and unlisted hosts and the server sees which requests arrive.
#include "browser/ad_block_interceptor.h"
#include "support/local_http_server.h"
#include "support/web_page.h"

#include <QWebEngineProfile>
#include <httplib.h>

using brindle::test::LocalHttpServer;
using brindle::test::WebPage;

class TestAdBlockInterceptor : public QObject {
    Q_OBJECT

public:
    TestAdBlockInterceptor()
        : m_server([](httplib::Server& routes) {
              routes.Get(R"(/pixel/.*)", [](const httplib::Request&, httplib::Response& response) {
                  response.set_content("GIF89a", "image/gif");
              });
              routes.Get("/page", [](const httplib::Request& request, httplib::Response& response) {
                  response.set_content("<img id=probe src=\"" + request.get_param_value("src") + "\">", "text/html");
              });
          })
    {
    }

private:
    LocalHttpServer m_server;

    // Loads a page holding one picture from `host`; true when the picture's request arrived.
    bool pictureArrives(const QString& host, bool intercepted)
    {
        brindle::AdBlockInterceptor interceptor; // outlives the page and its profile
        WebPage page;
        if (intercepted) {
            page.profile().setUrlRequestInterceptor(&interceptor);
        }
        const QString path = QStringLiteral("/pixel/%1-%2.gif").arg(host).arg(intercepted);
        const QUrl picture = m_server.urlOnHost(host, path);
        QUrl pageUrl = m_server.url(QStringLiteral("/page"));
        pageUrl.setQuery(QStringLiteral("src=") + QString::fromLatin1(QUrl::toPercentEncoding(picture.toString())));
        if (!page.load(pageUrl)) {
            qWarning("the page did not load");
            return false;
        }
        const auto requests = m_server.requests();
        return std::any_of(requests.begin(), requests.end(), [&](const LocalHttpServer::Request& request) {
            return request.path == path &&
                   request.headers.value(QStringLiteral("host")) == host + u':' + QString::number(m_server.port());
        });
    }

private slots:
    void listedHostsNeverReachTheNetwork_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("listed") << "exoclick.com" << true;
        QTest::newRow("subdomain of a listed host") << "syndication.exoclick.com" << true;
        QTest::newRow("listed, another") << "cdn.taboola.com" << true;
        QTest::newRow("same ending, no dot") << "notexoclick.com" << false;
        QTest::newRow("unlisted") << "cdn.example.org" << false;
        QTest::newRow("exempt archive") << "archive.org" << false;
    }

    void listedHostsNeverReachTheNetwork()
    {
        QFETCH(QString, host);
        QFETCH(bool, blocked);
        // Without the interceptor the request arrives, so its absence below is the interceptor's doing.
        QVERIFY(pictureArrives(host, false));
        QCOMPARE(pictureArrives(host, true), !blocked);
    }

    void mainFrameOfAListedHostRefused()
    {
        brindle::AdBlockInterceptor interceptor;
        WebPage page;
        page.profile().setUrlRequestInterceptor(&interceptor);
        QVERIFY(!page.load(m_server.urlOnHost(QStringLiteral("www.popads.net"), QStringLiteral("/page?src=x"))));
        QVERIFY(!m_server.received(QStringLiteral("/page?src=x")));
    }
};

// Every host name resolves to the loopback server; set before the web engine starts.
int main(int argc, char** argv)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --host-resolver-rules=\"MAP * 127.0.0.1\"";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    TestAdBlockInterceptor test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ad_block_interceptor.moc"
