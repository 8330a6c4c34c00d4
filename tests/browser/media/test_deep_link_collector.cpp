// Following deep links against a loopback server: what is accepted, how many fetches run at once,
// time-outs, and which cookies go where.
#include "browser/media/deep_link_collector.h"
#include "browser/media/web_engine_cookie_mirror.h"
#include "media_item_text.h"
#include "support/local_http_server.h"
#include "support/web_page.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <atomic>
#include <httplib.h>
#include <thread>

using namespace brindle;
using brindle::test::describe;
using brindle::test::LocalHttpServer;

namespace {

// Enough server threads that the server never becomes the limit on parallel fetches.
constexpr int kServerThreads = 24;

PageMediaItem onPageItem(const QString& url, const QString& deep, qint64 w = 0, qint64 h = 0)
{
    PageMediaItem item;
    item.url = url;
    item.thumb = url + QStringLiteral("?thumb");
    item.w = w;
    item.h = h;
    item.label = QStringLiteral("on page");
    item.deep = deep;
    return item;
}

} // namespace

class TestDeepLinkCollector : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalHttpServer>([this](httplib::Server& routes) {
            routes.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
            // /linked?html=...&status=...&type=...&delay=...: any page a test needs, inline.
            routes.Get("/linked", [](const httplib::Request& request, httplib::Response& response) {
                if (request.has_param("delay")) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.get_param_value("delay"))));
                }
                response.status = request.has_param("status") ? std::stoi(request.get_param_value("status")) : 200;
                const std::string type = request.has_param("type") ? request.get_param_value("type") : "text/html";
                response.set_content(request.get_param_value("html"), type.c_str());
            });
            // A body that trickles in for two seconds, one chunk at a time.
            routes.Get("/trickle", [](const httplib::Request&, httplib::Response& response) {
                response.set_chunked_content_provider("text/html", [](size_t offset, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    const std::string chunk = R"(<img src="/trickled.jpg" width="5000" height="5000">)";
                    sink.write(chunk.data(), chunk.size());
                    if (offset > 20 * chunk.size()) {
                        sink.done();
                    }
                    return true;
                });
            });
            routes.Get(R"(/redirect/(.*))", [](const httplib::Request& request, httplib::Response& response) {
                response.set_redirect(
                    QByteArray::fromPercentEncoding(QByteArray::fromStdString(request.matches[1])).toStdString());
            });
            // Counts how many requests are being answered at the same moment.
            routes.Get(R"(/slow/\d+)", [this](const httplib::Request&, httplib::Response& response) {
                const int now = ++m_inFlight;
                int seen = m_maxInFlight.load();
                while (now > seen && !m_maxInFlight.compare_exchange_weak(seen, now)) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                --m_inFlight;
                response.set_content("<p>no pictures</p>", "text/html");
            });
            routes.Get("/set-cookie", [](const httplib::Request&, httplib::Response& response) {
                response.set_header("Set-Cookie", "visited=1; Path=/");
                response.set_content("<p>welcome</p>", "text/html");
            });
            routes.Get(R"(/plain/.*)", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("<p>no pictures</p>", "text/html");
            });
        });
    }

    void cleanupTestCase() { m_server.reset(); }

    void acceptsClearlyLargerPictures_data()
    {
        QTest::addColumn<qint64>("w");
        QTest::addColumn<qint64>("h");
        QTest::addColumn<QString>("query"); // of the linked page on /linked
        QTest::addColumn<QStringList>("answer");

        const auto page = [](const QString& html) {
            return "html=" + QString::fromLatin1(QUrl::toPercentEncoding(html));
        };
        const QString thumb = "thumb=/shown.jpg?thumb";
        QTest::newRow("area +0.5% without bonus is not enough")
            << qint64(1000) << qint64(1000) << page(R"(<img src="/full.jpg" width="1000" height="1005">)")
            << QStringList();
        QTest::newRow("score above area + 10000")
            << qint64(1000) << qint64(1000) << page(R"(<img src="/full.jpg" width="1100" height="1000">)")
            << QStringList{"image /full.jpg " + thumb + " 1100x1000 label=on page score=1100000 deep="};
        QTest::newRow("area above 1.4 times")
            << qint64(100) << qint64(100) << page(R"(<img src="/full.jpg" width="150" height="100">)")
            << QStringList{"image /full.jpg " + thumb + " 150x100 label=on page score=15000 deep="};
        QTest::newRow("area exactly 1.4 times")
            << qint64(100) << qint64(100) << page(R"(<img src="/full.jpg" width="140" height="100">)") << QStringList();
        QTest::newRow("no sizes anywhere")
            << qint64(0) << qint64(0) << page(R"(<img src="/full.jpg">)") << QStringList();
        QTest::newRow("no sizes, original marker")
            << qint64(0) << qint64(0) << page(R"(<img src="/full.jpg" imgsize="original">)")
            << QStringList{"image /full.jpg " + thumb + " 0x0 label=on page score=5000000 deep="};
        QTest::newRow("unknown on page, any declared size")
            << qint64(0) << qint64(0) << page(R"(<img src="/full.jpg" width="10" height="10">)")
            << QStringList{"image /full.jpg " + thumb + " 10x10 label=on page score=100 deep="};
        QTest::newRow("on-page size kept when the pick has none")
            << qint64(300) << qint64(200) << page(R"(<img src="/full.jpg" imgsize="original">)")
            << QStringList{"image /full.jpg " + thumb + " 300x200 label=on page score=5000000 deep="};
        QTest::newRow("best picture is the on-page picture")
            << qint64(0) << qint64(0) << page(R"(<img src="/shown.jpg" width="2000" height="2000">)") << QStringList();
        QTest::newRow("best picture is the on-page thumbnail")
            << qint64(0) << qint64(0) << page(R"(<img src="/shown.jpg?thumb" width="2000" height="2000">)")
            << QStringList();
        QTest::newRow("error status") << qint64(0) << qint64(0)
                                      << page(R"(<img src="/full.jpg" width="2000" height="2000">)") + "&status=404"
                                      << QStringList();
        QTest::newRow("no picture") << qint64(0) << qint64(0) << page("<p>text</p>") << QStringList();
        QTest::newRow("charset of the content type")
            << qint64(0) << qint64(0)
            << "html=" +
                   QString::fromLatin1(
                       QByteArray("<img src=\"/caf\xe9.jpg\" width=\"9\" height=\"9\">").toPercentEncoding()) +
                   "&type=" + QString::fromLatin1(QUrl::toPercentEncoding("text/html; charset=ISO-8859-1"))
            << QStringList{"image /caf%C3%A9.jpg " + thumb + " 9x9 label=on page score=81 deep="};
    }

    void acceptsClearlyLargerPictures()
    {
        QFETCH(qint64, w);
        QFETCH(qint64, h);
        QFETCH(QString, query);
        QFETCH(QStringList, answer);

        const QString deep = m_server->url("/linked?" + query).toString(QUrl::FullyEncoded);
        const QList<PageMediaItem> linked = collect({onPageItem(m_server->url("/shown.jpg").toString(), deep, w, h)});
        QCOMPARE(describe(linked, origin()), answer);
    }

    void buildsOneLinkedItemPerPicture()
    {
        const auto linkedPage = [this](const QString& html) {
            return m_server->url("/linked?html=" + QString::fromLatin1(QUrl::toPercentEncoding(html)))
                .toString(QUrl::FullyEncoded);
        };
        const QString bigA = R"(<img src="/big-a.jpg" width="2000" height="1000">)";
        PageMediaItem first = onPageItem(m_server->url("/a.jpg").toString(), linkedPage(bigA), 200, 100);
        first.thumb.clear();
        first.label = QStringLiteral("first");
        PageMediaItem second = onPageItem(m_server->url("/b.jpg").toString(), linkedPage(bigA + " <p>same</p>"));
        second.label = QStringLiteral("second");
        PageMediaItem video = onPageItem(m_server->url("/v.mp4").toString(),
                                         linkedPage(R"(<img src="/poster.jpg" imgsize="original">)"), 300, 200);
        video.kind = PageMediaKind::video;
        const PageMediaItem withoutLink = onPageItem(m_server->url("/c.jpg").toString(), QString());

        QCOMPARE(describe(collect({first, second, withoutLink, video}), origin()),
                 (QStringList{
                     "video /poster.jpg thumb=/v.mp4?thumb 300x200 label=on page score=5000000 deep=",
                     "image /big-a.jpg thumb=/a.jpg 2000x1000 label=first score=2000000 deep=",
                 }));
    }

    void followsAtMostHundredLinks()
    {
        QList<PageMediaItem> items;
        for (int i = 0; i < 150; ++i) {
            items << onPageItem(QStringLiteral("https://cdn.test/%1.jpg").arg(i),
                                m_server->url(QStringLiteral("/plain/hundred-%1").arg(i)).toString());
        }
        collect(items);

        const auto fetched = [this] {
            QStringList paths;
            for (const LocalHttpServer::Request& request : m_server->requests()) {
                if (request.path.startsWith("/plain/hundred-")) {
                    paths << request.path;
                }
            }
            paths.sort();
            return paths;
        };
        QStringList expected;
        for (int i = 0; i < 100; ++i) {
            expected << QStringLiteral("/plain/hundred-%1").arg(i);
        }
        expected.sort();
        QTRY_COMPARE(fetched(), expected);
    }

    void fetchesAtMostSixAtOnce_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("inFlight");

        QTest::newRow("twenty links") << 20 << 6;
        QTest::newRow("three links") << 3 << 3;
    }

    void fetchesAtMostSixAtOnce()
    {
        QFETCH(int, items);
        QFETCH(int, inFlight);

        // Two host names, so the HTTP client's own six connections per host are not what limits.
        QList<PageMediaItem> list;
        for (int i = 0; i < items; ++i) {
            const QString host = i % 2 ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1");
            list << onPageItem(QStringLiteral("https://cdn.test/%1.jpg").arg(i),
                               m_server->urlOnHost(host, QStringLiteral("/slow/%1").arg(i)).toString());
        }
        m_maxInFlight = 0;
        collect(list);
        QCOMPARE(m_maxInFlight.load(), inFlight);
    }

    void givesUpSlowPages_data()
    {
        QTest::addColumn<QString>("slowPath");

        const QString big =
            QString::fromLatin1(QUrl::toPercentEncoding(R"(<img src="/slow-big.jpg" width="5000" height="5000">)"));
        QTest::newRow("slow to answer") << "/linked?delay=1500&html=" + big;
        QTest::newRow("slow body") << "/trickle";
    }

    void givesUpSlowPages()
    {
        QFETCH(QString, slowPath);

        // The slow page offers a far larger picture, so it would be listed if it were waited for.
        const QString fastPage =
            "/linked?html=" +
            QString::fromLatin1(QUrl::toPercentEncoding(R"(<img src="/fast-big.jpg" width="50" height="50">)"));
        const PageMediaItem slow =
            onPageItem("https://cdn.test/slow.jpg", m_server->url(slowPath).toString(QUrl::FullyEncoded));
        const PageMediaItem fast =
            onPageItem("https://cdn.test/fast.jpg", m_server->url(fastPage).toString(QUrl::FullyEncoded));
        const QList<PageMediaItem> linked =
            QCoro::waitFor(collectDeepLinkImages({slow, fast}, pageUrl(), CookieSet(), std::chrono::milliseconds(300)));
        QCOMPARE(describe(linked, origin()),
                 QStringList{"image /fast-big.jpg thumb=https://cdn.test/fast.jpg?thumb 50x50 label=on page "
                             "score=2500 deep="});
    }

    // Only web pages are fetched: a deep link or a redirect to a local file reads nothing, even
    // when the file holds a picture that would be accepted.
    void readsOnlyWebPages()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("page.html"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<img src="/local-secret.jpg" width="5000" height="5000">)");
        file.close();
        const QString fileUrl = QUrl::fromLocalFile(file.fileName()).toString(QUrl::FullyEncoded);

        const QList<PageMediaItem> linked = collect({
            onPageItem("https://cdn.test/direct.jpg", fileUrl),
            onPageItem("https://cdn.test/redirected.jpg",
                       m_server->url("/redirect/" + QUrl::toPercentEncoding(fileUrl)).toString(QUrl::FullyEncoded)),
        });
        QTRY_VERIFY(m_server->received("/redirect/"));
        QCOMPARE(describe(linked, origin()), QStringList());
    }

    void sendsBrowserHeaders()
    {
        collect({onPageItem("https://cdn.test/h.jpg", m_server->url("/plain/headers").toString())});
        const LocalHttpServer::Request request = lastRequestTo("/plain/headers");
        QCOMPARE(request.headers.value("user-agent"),
                 QString("Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 Chrome/120.0.0.0 Mobile Safari/537.36"));
        QCOMPARE(request.headers.value("accept"), QString("text/html,application/xhtml+xml"));
        QCOMPARE(request.headers.value("referer"), pageUrl().toString());
        QVERIFY(!request.headers.contains("cookie"));
    }

    void mirrorFollowsTheCookieStore()
    {
        brindle::test::WebPage page;
        QWebEngineCookieStore& store = *page.profile().cookieStore();
        WebEngineCookieMirror mirror(store); // made with the profile, before anything loads
        const QUrl origin = m_server->url("/");
        const auto header = [&](const WebEngineCookieMirror& cookies) {
            return cookies.cookies().headerForUrl(origin, QDateTime::currentMSecsSinceEpoch());
        };

        QVERIFY(page.load(m_server->url("/set-cookie"))); // the page's own Set-Cookie
        QTRY_COMPARE(header(mirror), QByteArray("visited=1"));

        QNetworkCookie session("session", "s1");
        store.setCookie(session, origin);
        QTRY_COMPARE(header(mirror), QByteArray("visited=1; session=s1"));

        session.setValue("s2");
        store.setCookie(session, origin);
        QTRY_COMPARE(header(mirror), QByteArray("visited=1; session=s2"));

        store.deleteCookie(session, origin);
        QTRY_COMPARE(header(mirror), QByteArray("visited=1"));
    }

    // Each fetch carries only what the engine would send to that address: never a Secure cookie
    // over http, never one host's cookie to another host, not even through a redirect.
    void sendsEachAddressOnlyItsOwnCookies()
    {
        brindle::test::WebPage page;
        QWebEngineCookieStore& store = *page.profile().cookieStore();
        WebEngineCookieMirror mirror(store);
        QVERIFY(page.load(m_server->url("/plain/start")));
        store.setCookie(QNetworkCookie("host", "1"), m_server->url("/"));
        QNetworkCookie secure("secure", "1");
        secure.setSecure(true);
        store.setCookie(secure, QUrl("https://127.0.0.1/"));
        QNetworkCookie gallery("gallery", "1");
        gallery.setPath("/plain/gallery");
        store.setCookie(gallery, m_server->url("/"));
        store.setCookie(QNetworkCookie("local", "1"), m_server->urlOnHost("localhost", "/"));
        QTRY_COMPARE(mirror.cookies().size(), 4);

        const QString landing = m_server->urlOnHost("localhost", "/plain/landing").toString();
        QList<PageMediaItem> items;
        for (const QUrl& deep : {m_server->url("/plain/gallery/1"), m_server->url("/plain/other"),
                                 m_server->urlOnHost("localhost", "/plain/gallery/2"),
                                 m_server->url("/redirect/" + QUrl::toPercentEncoding(landing))}) {
            items << onPageItem("https://cdn.test/" + deep.path(), deep.toString());
        }
        QCoro::waitFor(collectDeepLinkImages(items, pageUrl(), mirror.cookies()));

        QCOMPARE(lastRequestTo("/plain/gallery/1").headers.value("cookie"), QString("gallery=1; host=1"));
        QCOMPARE(lastRequestTo("/plain/other").headers.value("cookie"), QString("host=1"));
        QCOMPARE(lastRequestTo("/plain/gallery/2").headers.value("cookie"), QString("local=1"));
        QCOMPARE(lastRequestTo("/redirect/").headers.value("cookie"), QString("host=1"));
        QCOMPARE(lastRequestTo("/plain/landing").headers.value("cookie"), QString("local=1"));
    }

private:
    QString origin() const { return m_server->url(QString()).toString(); }
    QUrl pageUrl() const { return m_server->url("/page/gallery"); }

    QList<PageMediaItem> collect(const QList<PageMediaItem>& items)
    {
        return QCoro::waitFor(collectDeepLinkImages(items, pageUrl(), CookieSet()));
    }

    // The server logs a request after it has answered it, so the log may lag a moment behind.
    LocalHttpServer::Request lastRequestTo(const QString& pathPrefix) const
    {
        if (!QTest::qWaitFor([&] { return m_server->received(pathPrefix); })) {
            return {};
        }
        const QList<LocalHttpServer::Request> requests = m_server->requests();
        for (auto request = requests.crbegin(); request != requests.crend(); ++request) {
            if (request->path.startsWith(pathPrefix)) {
                return *request;
            }
        }
        return {};
    }

    std::unique_ptr<LocalHttpServer> m_server;
    std::atomic<int> m_inFlight = 0;
    std::atomic<int> m_maxInFlight = 0;
};

BRINDLE_WEB_TEST_MAIN(TestDeepLinkCollector)
#include "test_deep_link_collector.moc"
