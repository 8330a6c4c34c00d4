// Picking the best picture of a linked page from its raw HTML.
#include "browser/media/deep_link_pick.h"

#include <QtTest>

using namespace brindle;

class TestDeepLinkPick : public QObject {
    Q_OBJECT

private slots:
    void picksBestImage_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("pick"); // "url WxH score", or "none"

        QTest::newRow("declared size") << R"(<p><img src="/a.jpg" width="300" height="200"></p>)"
                                       << "http://s.test/a.jpg 300x200 60000";
        QTest::newRow("imgx and imgy before width and height")
            << R"(<img src="a.jpg" imgx="1600" imgy="1200" width="300" height="200">)"
            << "http://s.test/gallery/a.jpg 1600x1200 1920000";
        QTest::newRow("imgx of 0 falls back to width") << R"(<img src="/a.jpg" imgx="0" width="50" height="4">)"
                                                       << "http://s.test/a.jpg 50x4 200";
        QTest::newRow("first run of digits") << R"(<img src="/a.jpg" width="auto 640px" height="h480">)"
                                             << "http://s.test/a.jpg 640x480 307200";
        QTest::newRow("absurd size is capped") << R"(<img src="/a.jpg" width="99999999999999999999" height="2">)"
                                               << "http://s.test/a.jpg 2147483647x2 4294967294";
        QTest::newRow("no size scores 1") << R"(<img src="/a.jpg">)"
                                          << "http://s.test/a.jpg 0x0 1";
        QTest::newRow("original size marker") << R"(<img src="/a.jpg" imgsize="ORIGINAL">)"
                                              << "http://s.test/a.jpg 0x0 5000000";
        QTest::newRow("display class") << R"(<img src="/a.jpg" class="Main-Display" width="10" height="10">)"
                                       << "http://s.test/a.jpg 10x10 50100";
        QTest::newRow("display thumbnail is a thumbnail")
            << R"(<img src="/a.jpg" class="display thumbnail" width="1000" height="1000">)"
            << "http://s.test/a.jpg 1000x1000 800000";
        QTest::newRow("thumb class floors at 1") << R"(<img src="/a.jpg" class="thumb" width="100" height="100">)"
                                                 << "http://s.test/a.jpg 100x100 1";
        QTest::newRow("gallery path penalty") << R"(<img src="/g12/a.jpg" width="1000" height="1000">)"
                                              << "http://s.test/g12/a.jpg 1000x1000 900000";
        QTest::newRow("original path bonus") << R"(<img src="/o7/a.jpg" width="10" height="10">)"
                                             << "http://s.test/o7/a.jpg 10x10 200100";
        QTest::newRow("data-src before src is taken as the source") << R"(<img data-src="/full.jpg" src="/lazy.gif">)"
                                                                    << "http://s.test/full.jpg 0x0 1";
        QTest::newRow("src before data-src") << R"(<img src="/lazy.gif" data-src="/full.jpg">)"
                                             << "http://s.test/lazy.gif 0x0 1";
        QTest::newRow("data-original as last resort") << R"(<img data-original="/o.jpg">)"
                                                      << "http://s.test/o.jpg 0x0 1";
        QTest::newRow("inline data skipped, no fallback")
            << R"(<img src="data:image/png;base64,AAAA" data-original="/o.jpg">)"
            << "none";
        QTest::newRow("empty src skipped, no fallback") << R"(<img src="" data-original="/o.jpg">)"
                                                        << "none";
        QTest::newRow("not a web address") << "<img src=\"javascript:alert(1)\"><img src=\"ftp://s.test/a.jpg\">"
                                           << "none";
        QTest::newRow("names and quotes in any case") << "<IMG\nSRC='/Q.JPG' WIDTH=10 HEIGHT = \"20\">"
                                                      << "http://s.test/Q.JPG 10x20 200";
        QTest::newRow("JavaScript white space around =")
            << QString::fromUtf8("<img src\u00a0=\u2003\"/nbsp.jpg\">") << "http://s.test/nbsp.jpg 0x0 1";
        QTest::newRow("unclosed quote reads a bare value") << "<img src=\"/a.jpg width=5>"
                                                           << "http://s.test/gallery/%22/a.jpg 5x0 1";
        QTest::newRow("relative to the linked page") << R"(<img src="big/7.jpg">)"
                                                     << "http://s.test/gallery/big/7.jpg 0x0 1";
        QTest::newRow("other tags ignored") << R"(<image src="/a.jpg"><imgx src="/b.jpg"><picture></picture>)"
                                            << "none";
        QTest::newRow("highest score wins")
            << R"(<img src="/small.jpg" width="10" height="10"><img src="/big.jpg" width="20" height="20">)"
               R"(<img src="/mid.jpg" width="15" height="15">)"
            << "http://s.test/big.jpg 20x20 400";
        QTest::newRow("tie keeps the first")
            << R"(<img src="/first.jpg" width="2" height="3"><img src="/second.jpg" width="3" height="2">)"
            << "http://s.test/first.jpg 2x3 6";
        QTest::newRow("no images") << "<html><body>nothing</body></html>"
                                   << "none";
    }

    void picksBestImage()
    {
        QFETCH(QString, html);
        QFETCH(QString, pick);

        const std::optional<DeepLinkImagePick> best =
            pickBestImageFromHtml(html, QUrl(QStringLiteral("http://s.test/gallery/7?page=2")));
        const QString described =
            best ? QStringLiteral("%1 %2x%3 %4").arg(best->url).arg(best->w).arg(best->h).arg(best->score) : "none";
        QCOMPARE(described, pick);
    }
};

QTEST_GUILESS_MAIN(TestDeepLinkPick)
#include "test_deep_link_pick.moc"
