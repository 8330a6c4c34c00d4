#pragma once

#include "providers/download_transfer.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <functional>
#include <memory>

class QFile;
class QNetworkReply;
class QNetworkRequest;

namespace brindle {

class DownloadChunkWriter;

// A plain GET as the download service's transfer, so the service's own rules (names, states,
// clearing, cancelling) are tried on a real loopback transfer without a web engine. The body goes
// to the target through a DownloadChunkWriter.
class HttpDownload : public DownloadTransfer {
    Q_OBJECT

public:
    // Adds what the page's own request would carry (user agent, cookies).
    using RequestDecorator = std::function<void(QNetworkRequest&)>;

    HttpDownload(const QString& suggestedName, const QUrl& url, const QUrl& referrer, RequestDecorator decorate,
                 QObject* parent = nullptr);
    ~HttpDownload() override;

    QUrl url() const override { return m_url; }
    QString suggestedFileName() const override { return m_suggestedName; }
    qint64 receivedBytes() const override { return m_received; }
    qint64 totalBytes() const override { return m_total; }
    void setTarget(const QString& folder, const QString& fileName) override;
    void accept() override;
    void cancel() override;

private:
    bool openFile();
    void handleReadyRead();
    void handleFinished();
    void completeWhenWritten();
    void end();
    void fail(const QString& message);

    QString m_suggestedName;
    QUrl m_url;
    QUrl m_referrer;
    RequestDecorator m_decorate;
    QString m_target;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<DownloadChunkWriter> m_writer; // from the moment the file is open
    qint64 m_total = 0;
    qint64 m_received = 0; // what the writer has written
    bool m_bodyEnded = false;
    bool m_ended = false;
};

} // namespace brindle
