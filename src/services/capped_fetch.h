#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QString>
#include <chrono>
#include <coroutine>
#include <functional>

namespace brindle {

// The service documents' largest size: far above any real manifest or index.
constexpr qint64 kServiceDocumentMaxBytes = 1024 * 1024;

// What one GET of a service document brought.
struct CappedAnswer {
    int status = 0;        // 0: no answer to use (a refused redirect, a time-out, a network failure)
    QByteArray body;       // whole only when `complete`
    bool complete = false; // the body arrived whole and within the cap
    bool tooLarge = false; // its declared or received length passed the cap; the transfer was stopped
    bool timedOut = false;
    QString failure; // why it is not complete: the refused redirect, the network's error text
};

// Sends the GET with every redirect held for a check by ServiceEndpoint::isAllowedRedirect: one
// that passes is followed, the first that does not aborts the reply after `refused` got the
// reason. `refused` runs inside the reply's signal, so it only records the reason.
QNetworkReply* getWithCheckedRedirects(QNetworkAccessManager& network, QNetworkRequest request,
                                       std::function<void(const QString& reason)> refused);

// GETs a document of at most `maxBytes`, read as it arrives: the transfer stops as soon as the
// declared length or the bytes received pass the cap, so memory stays near the cap whatever the
// server sends. Redirects are checked as by getWithCheckedRedirects; a `timeout` above zero
// limits the whole request.
QCoro::Task<CappedAnswer> fetchCapped(QNetworkAccessManager& network, QNetworkRequest request, qint64 maxBytes,
                                      std::chrono::milliseconds timeout = std::chrono::milliseconds::zero());

// Resumes the awaiting coroutine once the reply has finished, from the event loop
// rather than inside the reply's own signal: an abort emits it in the middle of whatever called
// abort().
struct ReplyFinished {
    QNetworkReply* reply;

    bool await_ready() const { return reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

// Deletes the reply later when the coroutine that sent it ends, however it ends.
struct LaterDeletion {
    QPointer<QObject> object;
    ~LaterDeletion()
    {
        if (object) {
            object->deleteLater();
        }
    }
};

} // namespace brindle
