#pragma once

#include "providers/download_transfer.h"

#include <QPointer>
#include <QWebEngineDownloadRequest>

namespace brindle {

// The web engine's own download as the download service's transfer: the engine sends the page's
// request as the page made it (a form's POST, a script's blob: address, the page's cookies) and
// writes the body itself, so the server is asked once. Made inside the engine's
// downloadRequested handler, before it returns: a request not accepted there is dropped.
class WebEngineDownload : public DownloadTransfer {
    Q_OBJECT

public:
    explicit WebEngineDownload(QWebEngineDownloadRequest* request, QObject* parent = nullptr);
    ~WebEngineDownload() override;

    QUrl url() const override;
    QString suggestedFileName() const override;
    qint64 receivedBytes() const override;
    qint64 totalBytes() const override;
    void setTarget(const QString& folder, const QString& fileName) override;
    void accept() override;
    void cancel() override;

private:
    void handleState(QWebEngineDownloadRequest::DownloadState state);

    // The profile owns the request; a finished one is released with this.
    QPointer<QWebEngineDownloadRequest> m_request;
};

} // namespace brindle
