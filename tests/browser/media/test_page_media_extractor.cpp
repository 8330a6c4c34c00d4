// The media extraction script in a real page, on fixture pages served from loopback.
#include "browser/media/page_media_extractor.h"
#include "media_item_text.h"
#include "support/local_http_server.h"
#include "support/web_page.h"

#include <QBuffer>
#include <QCoroTask>
#include <QImage>
#include <QRegularExpression>
#include <QWebEnginePage>
#include <httplib.h>

using namespace brindle;
using brindle::test::describe;

namespace {

// /img/WxH.png is a real picture of that size, so the engine reports natural sizes.
QByteArray pngOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(":/media/%1.html").arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPageMediaExtractor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* name : {"srcset", "lazy", "og_merge", "deep_links", "videos", "tampered", "no_media"}) {
            m_fixtures[name] = fixture(QString::fromLatin1(name)).toStdString();
            QVERIFY2(!m_fixtures[name].empty(), name);
        }
        m_server = std::make_unique<brindle::test::LocalHttpServer>([this](httplib::Server& routes) {
            routes.Get(R"(/page/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
                const auto found = m_fixtures.find(request.matches[1]);
                if (found == m_fixtures.end()) {
                    response.status = 404;
                    return;
                }
                response.set_content(found->second, "text/html; charset=utf-8");
            });
            routes.Get(R"(/img/(\d+)x(\d+)\.png)", [](const httplib::Request& request, httplib::Response& response) {
                const QByteArray png = pngOfSize(std::stoi(request.matches[1]), std::stoi(request.matches[2]));
                response.set_content(png.toStdString(), "image/png");
            });
        });
        m_origin = m_server->url(QString()).toString();
    }

    void cleanupTestCase() { m_server.reset(); }

    void listsPageMedia_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("videos");

        QTest::newRow("srcset widening") << "srcset"
            << QStringList{
                   "image /img/1200x800.png thumb=/img/480x320.png 1200x800 label=Sea score=960000 deep=",
                   "image /img/1000x500.png thumb=/img/1000x500.png 1000x500 label=Hill score=500000 deep=",
                   "image /img/lazy-b.png thumb=/img/lazy-b.png 900x0 label=Lazy set score=1 deep=",
                   "image /img/d2.png thumb=/img/d2.png 0x0 label=Density score=1 deep=",
               }
            << QStringList();
        QTest::newRow("lazy attributes") << "lazy"
            << QStringList{
                   "image /img/do.png thumb=/img/do.png 640x480 label=sized score=307200 deep=",
                   "image /img/ds.png thumb=/img/ds.png 0x0 label=data-src score=1 deep=",
                   "image /img/dls.png thumb=/img/dls.png 0x0 label= score=1 deep=",
               }
            << QStringList();
        QTest::newRow("social preview merges into the img") << "og_merge"
            << QStringList{
                   "image /img/300x200.png thumb=/img/300x200.png 300x200 label=first score=60000 deep=",
                   "image /img/pic-large.webp thumb=/img/pic-large.webp 0x0 label= score=1 deep=",
                   "image https://cdn.example.test/card.jpg thumb=https://cdn.example.test/card.jpg 0x0 label=og "
                   "score=1 deep=",
                   "image /files/scan.PNG?v=2#top thumb=/files/scan.PNG?v=2#top 0x0 "
                   "label=A scanned page with a label that runs pa score=1 deep=",
               }
            << QStringList();
        QTest::newRow("deep links only to same-host pages") << "deep_links"
            << QStringList{
                   "image /img/shared.png thumb=/img/shared.png 0x0 label=plain first score=1 deep=/gallery/2",
                   "image /img/g1.png thumb=/img/g1.png 0x0 label= score=1 deep=/gallery/1?x=1#top",
                   "image /img/other-host.png thumb=/img/other-host.png 0x0 label= score=1 deep=",
                   "image /img/other-port.png thumb=/img/other-port.png 0x0 label= score=1 "
                   "deep=http://127.0.0.1:1/gallery/9",
                   "image /img/media-link.png thumb=/img/media-link.png 0x0 label= score=1 deep=",
                   "image /img/video-link.png thumb=/img/video-link.png 0x0 label= score=1 deep=",
                   "image /img/mail.png thumb=/img/mail.png 0x0 label= score=1 deep=",
                   "image /img/no-href.png thumb=/img/no-href.png 0x0 label= score=1 deep=",
                   "image /photos/full.JPG?size=l thumb=/photos/full.JPG?size=l 0x0 label= score=1 deep=",
               }
            << QStringList{"video /clips/movie.webm thumb= 0x0 label= score=10 deep="};
        QTest::newRow("video sources and posters")
            << "videos"
            << QStringList{"image /img/poster-b.png thumb=/img/poster-b.png 320x180 label=poster score=57600 deep="}
            << QStringList{
                   "video /media/clip.mp4 thumb=/img/poster-a.png 640x360 label= score=230450 deep=",
                   "video /media/movie_720p.m4v thumb= 320x180 label= score=58320 deep=",
                   "video /media/typed thumb= 0x0 label=video/mp4 score=50 deep=",
                   "video /media/clip.webm thumb= 0x0 label=video/webm score=20 deep=",
                   "video /media/loose.mov thumb= 0x0 label= score=20 deep=",
                   "video /media/trailer.MOV?dl=1 thumb= 0x0 label=Trailer (HD) score=10 deep=",
                   "video /media/long.mkv thumb= 0x0 label=A very long link text that goes on and o score=10 deep=",
               };
        QTest::newRow("page scripts cannot alter the answer") << "tampered"
            << QStringList{
                   "image /img/two.png thumb=/img/two.png 20x20 label= score=400 deep=",
                   "image /img/one.png thumb=/img/one.png 10x10 label= score=100 deep=",
               }
            << QStringList();
        QTest::newRow("no media") << "no_media" << QStringList() << QStringList();
    }

    void listsPageMedia()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, images);
        QFETCH(QStringList, videos);

        QVERIFY(m_page.load(m_server->url("/page/" + page)));
        const PageMedia media = QCoro::waitFor(PageMediaExtractor::extract(m_page.page()));
        QCOMPARE(describe(media.images, m_origin), images);
        QCOMPARE(describe(media.videos, m_origin), videos);
    }

    // The walker is installed once per document, yet every call looks at the document afresh.
    void seesChangesOnTheNextCall()
    {
        QVERIFY(m_page.load(m_server->url("/page/no_media")));
        QVERIFY(QCoro::waitFor(PageMediaExtractor::extract(m_page.page())).images.isEmpty());

        m_page.run(R"(document.body.insertAdjacentHTML('beforeend', '<img data-src="/img/added.png">'))");
        const PageMedia media = QCoro::waitFor(PageMediaExtractor::extract(m_page.page()));
        QCOMPARE(describe(media.images, m_origin),
                 QStringList{"image /img/added.png thumb=/img/added.png 0x0 label= score=1 deep="});
    }

    // A page closed while the script runs answers no media instead of leaving the caller waiting.
    void pageClosedMidwayGivesEmptyLists()
    {
        auto closing = std::make_unique<brindle::test::WebPage>();
        QVERIFY(closing->load(m_server->url("/page/lazy")));
        QCoro::Task<PageMedia> extraction = PageMediaExtractor::extract(closing->page());
        closing.reset();
        const PageMedia media = QCoro::waitFor(extraction);
        QVERIFY(media.images.isEmpty());
        QVERIFY(media.videos.isEmpty());
    }

private:
    std::map<std::string, std::string> m_fixtures;
    std::unique_ptr<brindle::test::LocalHttpServer> m_server;
    QString m_origin;
    brindle::test::WebPage m_page;
};

BRINDLE_WEB_TEST_MAIN(TestPageMediaExtractor)
#include "test_page_media_extractor.moc"
