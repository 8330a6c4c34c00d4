// The media finder's pictures as the tiles get them: fetched from a loopback server with the
// page as referrer and decoded at the width the tile asks for, colours intact whatever the
// picture's pixel format.

#include "shell/page_media_pictures.h"
#include "support/local_http_server.h"

#include <QBuffer>
#include <QNetworkRequest>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QtTest>
#include <httplib.h>
#include <memory>

using namespace brindle;

namespace {

// The two colours are 180 apart in red and blue and 30 in green, far beyond the tolerance of
// near(), so swapped or mixed-up halves cannot pass.
constexpr QRgb kLeft = 0xffc81e28;
constexpr QRgb kRight = 0xff143cdc;

// 400 x 200, the left half one colour and the right half the other, stored in `format`
// (Format_Mono is written as a 1-bit palette PNG).
QByteArray twoColourPng(QImage::Format format)
{
    QImage image(400, 200, format);
    // In a palette format setPixel takes an index into the colour table, not a colour: 0 is kLeft
    // and 1 is kRight.
    if (format == QImage::Format_Mono || format == QImage::Format_Indexed8) {
        image.setColorTable({kLeft, kRight});
        image.fill(0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() / 2; x < image.width(); ++x) {
                image.setPixel(x, y, 1);
            }
        }
    } else {
        image.fill(kLeft);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() / 2; x < image.width(); ++x) {
                image.setPixel(x, y, kRight);
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Allows 3 steps per channel for rounding in the scaling. Alpha is not compared.
bool near(QRgb got, QRgb wanted)
{
    return std::abs(qRed(got) - qRed(wanted)) <= 3 && std::abs(qGreen(got) - qGreen(wanted)) <= 3 &&
           std::abs(qBlue(got) - qBlue(wanted)) <= 3;
}

} // namespace

// Requests go straight to the image provider without a QML engine, so the test does the engine's
// part itself: it cuts the id out of the source, and it owns the response and the texture factory.
class TestPageMediaPictures : public QObject {
    Q_OBJECT

    std::map<std::string, QByteArray> m_pictures{
        {"/mono.png", twoColourPng(QImage::Format_Mono)},
        {"/indexed.png", twoColourPng(QImage::Format_Indexed8)},
        {"/rgb.png", twoColourPng(QImage::Format_RGB32)},
    };
    // Declared after m_pictures, so the server is destroyed first.
    std::unique_ptr<test::LocalHttpServer> m_server;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([this](httplib::Server& routes) {
            for (const auto& [path, bytes] : m_pictures) {
                // The handler holds its own copy of the bytes, which is cheap because QByteArray
                // shares its data until it is changed.
                routes.Get(path, [bytes](const httplib::Request&, httplib::Response& response) {
                    response.set_content(bytes.toStdString(), "image/png");
                });
            }
        });
    }

    void keepsTheColours_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("requestedWidth");
        QTest::addColumn<int>("decodedWidth");
        QTest::newRow("1-bit palette, shrunk for a thumbnail") << "/mono.png" << 120 << 120;
        // A request wider than the picture must not enlarge it: 800 is asked for and the 400
        // pixels of the file come back.
        QTest::newRow("1-bit palette, at its own size") << "/mono.png" << 800 << 400;
        QTest::newRow("8-bit palette, shrunk") << "/indexed.png" << 120 << 120;
        QTest::newRow("true colour, shrunk") << "/rgb.png" << 120 << 120;
    }

    void keepsTheColours()
    {
        QFETCH(QString, path);
        QFETCH(int, requestedWidth);
        QFETCH(int, decodedWidth);
        // The callback receives the network request and leaves it as it is, so the referrer
        // checked below does not come from here.
        PageMediaPictureProvider provider([](QNetworkRequest&) {});
        const QString referer = m_server->url("/gallery").toString();
        const QString source = MediaPictures::source(m_server->url(path).toString(), referer);
        // An engine passes a provider only what follows the scheme and provider name, so that
        // prefix is removed here.
        const QString id = source.mid(QStringLiteral("image://pagemedia/").size());
        // Only the width is asked for. The height of 0 leaves the other side to the picture's
        // proportions, so 120 has to give 120 x 60.
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, QSize(requestedWidth, 0)));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        // The wait runs the event loop, which the network reply needs, and gives up after ten
        // seconds.
        QVERIFY(finished.wait(10000));
        // The response signals finished after a failure too, so the error text is checked before
        // the texture is used.
        QCOMPARE(response->errorString(), QString());
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        const QImage picture = texture->image();
        QCOMPARE(picture.size(), QSize(decodedWidth, decodedWidth / 2));
        // Away from the seam, where smooth scaling blends the two halves.
        const QRgb left = picture.pixel(picture.width() / 4, picture.height() / 2);
        // At a width of 120 the samples lie at x = 30 and x = 90, each 30 pixels from the seam at
        // 60.
        const QRgb right = picture.pixel(picture.width() * 3 / 4, picture.height() / 2);
        QVERIFY2(near(left, kLeft), qPrintable(QString::number(left, 16)));
        QVERIFY2(near(right, kRight), qPrintable(QString::number(right, 16)));

        // One server answers all the rows, so the last request is the one that belongs to this
        // row.
        const QList<test::LocalHttpServer::Request> requests = m_server->requests();
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.last().path, path);
        QCOMPARE(requests.last().headers.value("referer"), referer);
    }
};

QTEST_MAIN(TestPageMediaPictures)
#include "test_page_media_pictures.moc"
