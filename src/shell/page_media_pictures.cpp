#include "page_media_pictures.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQuickTextureFactory>
#include <QThread>
#include <QUrl>
#include <QtConcurrent>

namespace brindle {
namespace {

QString encodePart(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString decodePart(QStringView part)
{
    return QString::fromUtf8(QByteArray::fromBase64(part.toLatin1(), QByteArray::Base64UrlEncoding));
}

QImage decodePicture(const QByteArray& bytes, const QSize& requestedSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    const bool shrink =
        full.isValid() && requestedSize.isValid() && requestedSize.width() > 0 && full.width() > requestedSize.width();
    if (!shrink) {
        return reader.read();
    }
    const QSize scaled = full.scaled(requestedSize.width(), full.height(), Qt::KeepAspectRatio);
    // Indexed pictures (1-bit and palette PNGs) lose their colours when the reader scales them
    // while decoding: the scaled rows come back with a black palette, drawn as black-and-white
    // noise. They are small in memory at full size, so they are decoded whole and scaled after.
    const QImage::Format stored = reader.imageFormat();
    if (stored != QImage::Format_Mono && stored != QImage::Format_MonoLSB && stored != QImage::Format_Indexed8) {
        // Decoded no larger than the view asked for, keeping the proportions: a thumbnail of a
        // 6000-pixel photo costs what the thumbnail costs.
        reader.setScaledSize(scaled);
        return reader.read();
    }
    const QImage whole = reader.read();
    if (whole.isNull()) {
        return whole;
    }
    return whole.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Lives on the event loop's thread, where the network is; the engine's loader thread only waits
// for `finished`.
class PictureResponse : public QQuickImageResponse {
public:
    PictureResponse(QNetworkAccessManager* network, QUrl address, QString referer, QSize requestedSize,
                    const PageMediaPictureProvider::Decorate& decorate)
        : m_requestedSize(requestedSize)
    {
        moveToThread(network->thread());
        QMetaObject::invokeMethod(
            this,
            [this, network, address = std::move(address), referer = std::move(referer), decorate] {
                start(network, address, referer, decorate);
            },
            Qt::QueuedConnection);
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }
    void cancel() override
    {
        QMetaObject::invokeMethod(this, [this] {
            if (m_reply) {
                m_reply->abort();
            }
        });
    }

private:
    void start(QNetworkAccessManager* network, const QUrl& address, const QString& referer,
               const PageMediaPictureProvider::Decorate& decorate)
    {
        const QString scheme = address.scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("data")) {
            fail(QStringLiteral("Not a web address"));
            return;
        }
        QNetworkRequest request(address);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        if (decorate) {
            decorate(request);
        }
        if (!referer.isEmpty()) {
            request.setRawHeader("Referer", referer.toUtf8());
        }
        m_reply = network->get(request);
        m_reply->setParent(this);
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
            if (received > PageMediaPictureProvider::kMaxBytes) {
                m_reply->abort();
            }
        });
        connect(m_reply, &QNetworkReply::finished, this, [this] {
            if (m_reply->error() != QNetworkReply::NoError) {
                fail(m_reply->errorString());
                return;
            }
            auto* decoding = new QFutureWatcher<QImage>(this);
            connect(decoding, &QFutureWatcherBase::finished, this, [this, decoding] {
                m_image = decoding->result();
                if (m_image.isNull()) {
                    m_error = QStringLiteral("Not a picture");
                }
                emit finished();
            });
            decoding->setFuture(QtConcurrent::run(decodePicture, m_reply->readAll(), m_requestedSize));
        });
    }

    void fail(const QString& error)
    {
        m_error = error;
        emit finished();
    }

    QSize m_requestedSize;
    QPointer<QNetworkReply> m_reply;
    QImage m_image;
    QString m_error;
};

} // namespace

PageMediaPictureProvider::PageMediaPictureProvider(Decorate decorate) : m_decorate(std::move(decorate)) {}

QQuickImageResponse* PageMediaPictureProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QString referer = slash < 0 ? QString() : decodePart(QStringView(id).left(slash));
    const QUrl address(decodePart(slash < 0 ? QStringView(id) : QStringView(id).sliced(slash + 1)));
    return new PictureResponse(&m_network, address, referer, requestedSize, m_decorate);
}

QString MediaPictures::source(const QString& address, const QString& referer)
{
    if (address.isEmpty()) {
        return {};
    }
    return QStringLiteral("image://%1/%2/%3")
        .arg(QLatin1String(PageMediaPictureProvider::kProviderId), encodePart(referer), encodePart(address));
}

} // namespace brindle
