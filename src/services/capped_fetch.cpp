#include "capped_fetch.h"

#include "core/service_endpoint.h"

#include <QTimer>
#include <algorithm>
#include <memory>

namespace brindle {
namespace {

// What the network layer may hold unread; the rest waits in the socket until it is taken.
constexpr qint64 kReadChunkBytes = 64 * 1024;

// Collects one document's body as it arrives and stops the reply the moment it is known to pass
// the cap. It lives as long as its reply (a child of it); the answer it fills is shared with the
// fetch, which may outlive the reply or be outlived by it.
class CappedReception : public QObject {
public:
    CappedReception(QNetworkReply* reply, qint64 maxBytes, std::shared_ptr<CappedAnswer> answer)
        : QObject(reply), m_reply(reply), m_maxBytes(maxBytes), m_answer(std::move(answer))
    {
        connect(reply, &QNetworkReply::metaDataChanged, this, &CappedReception::checkDeclaredLength);
        connect(reply, &QNetworkReply::readyRead, this, &CappedReception::receive);
    }

    // Takes what has arrived; called for every readyRead and once more at the end.
    void receive()
    {
        while (!m_answer->tooLarge && m_reply->bytesAvailable() > 0) {
            const qint64 room = m_maxBytes + 1 - m_answer->body.size();
            m_answer->body += m_reply->read(std::min(room, kReadChunkBytes));
            if (m_answer->body.size() > m_maxBytes) {
                stop();
            }
        }
    }

private:
    void checkDeclaredLength()
    {
        const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid() && declared.toLongLong() > m_maxBytes) {
            stop();
        }
    }

    void stop()
    {
        m_answer->tooLarge = true;
        m_answer->body.clear();
        m_reply->abort();
    }

    QNetworkReply* m_reply;
    qint64 m_maxBytes;
    std::shared_ptr<CappedAnswer> m_answer;
};

} // namespace

void ReplyFinished::await_suspend(std::coroutine_handle<> waiting) const
{
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [waiting] { QTimer::singleShot(0, [waiting] { waiting.resume(); }); },
        Qt::SingleShotConnection);
}

QNetworkReply* getWithCheckedRedirects(QNetworkAccessManager& network, QNetworkRequest request,
                                       std::function<void(const QString& reason)> refused)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    // Each hop is judged from the address it leaves, so a chain cannot step down to plain http
    // through a first hop that is allowed.
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [reply, from = request.url(), refused = std::move(refused)](const QUrl& to) mutable {
                         if (!ServiceEndpoint::isAllowedRedirect(from, to)) {
                             refused(
                                 QStringLiteral("Refused the redirect to %1: the service must be reached over https")
                                     .arg(to.toDisplayString()));
                             reply->abort();
                             return;
                         }
                         from = to;
                         emit reply->redirectAllowed();
                     });
    return reply;
}

QCoro::Task<CappedAnswer> fetchCapped(QNetworkAccessManager& network, QNetworkRequest request, qint64 maxBytes,
                                      std::chrono::milliseconds timeout)
{
    // Counted as it comes off the wire: a compressed answer could unpack a few kilobytes into far
    // more than the cap before a byte of it reached the count.
    request.setRawHeader("Accept-Encoding", "identity");
    const auto answer = std::make_shared<CappedAnswer>();
    QNetworkReply* reply = getWithCheckedRedirects(network, std::move(request),
                                                   [answer](const QString& reason) { answer->failure = reason; });
    const LaterDeletion cleanup{reply};
    reply->setReadBufferSize(kReadChunkBytes);
    auto* reception = new CappedReception(reply, maxBytes, answer);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, [reply, answer] {
        answer->timedOut = true;
        reply->abort();
    });
    if (timeout > std::chrono::milliseconds::zero()) {
        limit.start(timeout);
    }
    co_await ReplyFinished{reply};
    limit.stop();
    reception->receive();
    if (answer->timedOut || !answer->failure.isEmpty()) {
        if (answer->failure.isEmpty()) {
            answer->failure = QStringLiteral("The request timed out");
        }
        answer->body.clear();
        co_return *answer;
    }
    answer->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (answer->tooLarge) {
        co_return *answer;
    }
    if (reply->error() != QNetworkReply::NoError) {
        answer->failure = reply->errorString();
        co_return *answer;
    }
    answer->complete = true;
    co_return *answer;
}

} // namespace brindle
