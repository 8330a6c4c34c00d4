#include "web_engine_download.h"

namespace brindle {

WebEngineDownload::WebEngineDownload(QWebEngineDownloadRequest* request, QObject* parent)
    : DownloadTransfer(parent), m_request(request)
{
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, this, &DownloadTransfer::progressed);
    connect(request, &QWebEngineDownloadRequest::totalBytesChanged, this, &DownloadTransfer::progressed);
    connect(request, &QWebEngineDownloadRequest::stateChanged, this, &WebEngineDownload::handleState);
    // Gone without a word (its profile closed): for the service the transfer has failed.
    connect(request, &QObject::destroyed, this, [this] { emit failed(QStringLiteral("Download interrupted")); });
}

WebEngineDownload::~WebEngineDownload()
{
    if (!m_request) {
        return;
    }
    m_request->disconnect(this);
    // A finished request would stay with the profile for the rest of the run.
    if (m_request->isFinished()) {
        m_request->deleteLater();
    }
}

QUrl WebEngineDownload::url() const { return m_request ? m_request->url() : QUrl(); }

QString WebEngineDownload::suggestedFileName() const { return m_request ? m_request->suggestedFileName() : QString(); }

qint64 WebEngineDownload::receivedBytes() const { return m_request ? m_request->receivedBytes() : 0; }

qint64 WebEngineDownload::totalBytes() const { return m_request ? std::max<qint64>(0, m_request->totalBytes()) : 0; }

void WebEngineDownload::setTarget(const QString& folder, const QString& fileName)
{
    if (m_request) {
        m_request->setDownloadDirectory(folder);
        m_request->setDownloadFileName(fileName);
    }
}

void WebEngineDownload::accept()
{
    if (m_request) {
        m_request->accept();
    }
}

void WebEngineDownload::cancel()
{
    if (m_request && !m_request->isFinished()) {
        m_request->cancel();
    }
}

void WebEngineDownload::handleState(QWebEngineDownloadRequest::DownloadState state)
{
    switch (state) {
    case QWebEngineDownloadRequest::DownloadCompleted:
        emit completed();
        break;
    case QWebEngineDownloadRequest::DownloadCancelled:
        emit cancelled();
        break;
    case QWebEngineDownloadRequest::DownloadInterrupted:
        emit failed(m_request->interruptReasonString());
        break;
    case QWebEngineDownloadRequest::DownloadRequested:
    case QWebEngineDownloadRequest::DownloadInProgress:
        break;
    }
}

} // namespace brindle
