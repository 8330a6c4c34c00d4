#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace brindle {

// One transfer the download service drives: the web engine's own download of what a page
// offered (the engine carries the page's request, its method, body and cookies, and blob:
// addresses). The service names the file and answers the transfer; the transfer writes the body
// to that file and says how it goes. Every signal after accept() comes from the event loop.
class DownloadTransfer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QUrl url() const = 0;
    // The name the server or the page gave, empty when none.
    virtual QString suggestedFileName() const = 0;
    virtual qint64 receivedBytes() const = 0;
    // The size the server declared; 0 or less when it declared none.
    virtual qint64 totalBytes() const = 0;

    // The file the body is written to; only before accept().
    virtual void setTarget(const QString& folder, const QString& fileName) = 0;
    virtual void accept() = 0;
    // Stops the transfer; cancelled() follows unless it has already ended.
    virtual void cancel() = 0;

signals:
    void progressed();
    // The whole body is in the target file, which is closed.
    void completed();
    void failed(const QString& message);
    void cancelled();
};

} // namespace brindle
