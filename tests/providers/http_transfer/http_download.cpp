#include "http_download.h"

#include "download_chunk_writer.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace brindle {
namespace {

// What the network layer may hold unread; the rest waits in the socket, so a download's memory
// stays small whatever the file's size.
constexpr qint64 kReadBufferBytes = 1 << 20;

// No status (not HTTP, or no answer yet) counts as success here; transport errors come apart.
bool isSuccess(const QVariant& status) { return !status.isValid() || (status.toInt() >= 200 && status.toInt() <= 299); }

QString statusFailure(const QVariant& status) { return QStringLiteral("Download failed (%1)").arg(status.toInt()); }

} // namespace

HttpDownload::HttpDownload(const QString& suggestedName, const QUrl& url, const QUrl& referrer,
                           RequestDecorator decorate, QObject* parent)
    : DownloadTransfer(parent), m_suggestedName(suggestedName), m_url(url), m_referrer(referrer),
      m_decorate(std::move(decorate))
{
}

HttpDownload::~HttpDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    m_writer.reset(); // waits for its batch, so the file is ours again
}

void HttpDownload::setTarget(const QString& folder, const QString& fileName)
{
    m_target = QDir(folder).filePath(fileName);
}

void HttpDownload::accept()
{
    QNetworkRequest request(m_url);
    if (m_decorate) {
        m_decorate(request);
    }
    if (m_referrer.isValid() && !m_referrer.isEmpty()) {
        request.setRawHeader("Referer", m_referrer.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment));
    }
    m_reply = m_network.get(request);
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpDownload::handleReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownload::handleFinished);
}

void HttpDownload::cancel()
{
    if (m_ended) {
        return;
    }
    end();
    emit cancelled();
}

bool HttpDownload::openFile()
{
    if (m_file) {
        return true;
    }
    m_file = std::make_unique<QFile>(m_target);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(m_file->errorString());
        return false;
    }
    m_writer = std::make_unique<DownloadChunkWriter>(*m_file);
    // Queued: the news of a batch may end this transfer, which must not happen while the writer
    // is still telling; news that arrives after the end is old.
    connect(
        m_writer.get(), &DownloadChunkWriter::wrote, this,
        [this] {
            if (m_ended) {
                return;
            }
            m_received = m_writer->written();
            emit progressed();
            handleReadyRead();
            completeWhenWritten();
        },
        Qt::QueuedConnection);
    connect(m_writer.get(), &DownloadChunkWriter::failed, this, &HttpDownload::fail, Qt::QueuedConnection);
    m_total = std::max<qint64>(0, m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    emit progressed();
    return true;
}

void HttpDownload::handleReadyRead()
{
    if (m_ended || !m_reply) {
        return;
    }
    // An error page's body is not the file; the failure is reported when the reply ends.
    if (!isSuccess(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        m_reply->readAll();
        return;
    }
    if (openFile()) {
        // When the writer is behind, the rest waits in the reply and its next batch comes back for it.
        m_writer->takeFrom(*m_reply);
    }
}

void HttpDownload::handleFinished()
{
    if (m_ended) {
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError) {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        fail(isSuccess(status) ? m_reply->errorString() : statusFailure(status));
        return;
    }
    if (!openFile()) {
        return;
    }
    m_bodyEnded = true;
    handleReadyRead();
    completeWhenWritten();
}

void HttpDownload::completeWhenWritten()
{
    if (m_ended || !m_bodyEnded || !m_writer->isIdle() || m_reply->bytesAvailable() != 0) {
        return;
    }
    if (!m_file->flush()) {
        fail(m_file->errorString());
        return;
    }
    end();
    emit completed();
}

void HttpDownload::end()
{
    m_ended = true;
    if (m_reply) {
        m_reply->disconnect(this);
        if (!m_reply->isFinished()) {
            m_reply->abort();
        }
        m_reply->deleteLater();
    }
    m_writer.reset();
    if (m_file) {
        m_file->close();
    }
}

void HttpDownload::fail(const QString& message)
{
    if (m_ended) {
        return;
    }
    end();
    emit failed(message);
}

} // namespace brindle
