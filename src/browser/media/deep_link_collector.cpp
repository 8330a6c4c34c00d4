#include "deep_link_collector.h"

#include "core/clock.h"
#include "deep_link_pick.h"
#include "deep_link_selection.h"

#include <QCoroNetworkReply>
#include <QDeadlineTimer>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <memory>
#include <optional>
#include <vector>

namespace brindle {
namespace {

// As many redirects as the web engine itself follows.
constexpr int kMaxRedirects = 20;

constexpr char kUserAgent[] =
    "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 Chrome/120.0.0.0 Mobile Safari/537.36";
constexpr char kAccept[] = "text/html,application/xhtml+xml";

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// What the workers of one collection share. They all run on the event loop and touch it only
// between awaits. The client lives exactly as long as the run; destroying it aborts what is
// still in flight.
struct CollectRun {
    CollectRun(QList<PageMediaItem> linkedItems, QUrl page, CookieSet engineCookies, std::chrono::milliseconds timeout)
        : items(std::move(linkedItems)), pageUrl(std::move(page)), cookies(std::move(engineCookies)),
          fetchTimeout(timeout)
    {
    }

    QList<PageMediaItem> items;
    QUrl pageUrl;
    CookieSet cookies;
    std::chrono::milliseconds fetchTimeout;
    QNetworkAccessManager client;
    qsizetype cursor = 0;
    QHash<QString, DeepLinkImagePick> picks; // keyed by the on-page item's url
};

bool isWebAddress(const QUrl& url) { return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https"); }

QNetworkRequest linkedPageRequest(const CollectRun& run, const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The client's own jar stays out of it: cookies come from the engine's set only.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("User-Agent", kUserAgent);
    request.setRawHeader("Accept", kAccept);
    if (const QByteArray cookie = run.cookies.headerForUrl(url, Clock::nowMs()); !cookie.isEmpty()) {
        request.setRawHeader("Cookie", cookie);
    }
    if (!run.pageUrl.isEmpty()) {
        request.setRawHeader("Referer", run.pageUrl.toEncoded());
    }
    return request;
}

// By the charset of the Content-Type header; a page that names none (or one we cannot read) is
// read as UTF-8, the encoding of nearly every page today.
QString decodeBody(const QNetworkReply& reply, const QByteArray& body)
{
    const QByteArray contentType = reply.rawHeader("Content-Type");
    for (const QByteArray& parameter : contentType.split(';')) {
        const QByteArray trimmed = parameter.trimmed();
        if (trimmed.toLower().startsWith("charset=")) {
            QByteArray charset = trimmed.mid(8).trimmed();
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"')) {
                charset = charset.mid(1, charset.size() - 2);
            }
            if (QStringDecoder decoder(charset.constData()); decoder.isValid()) {
                return decoder.decode(body);
            }
        }
    }
    return QString::fromUtf8(body);
}

// Follows redirects itself (as the engine does: no https-to-http step) so that every hop carries
// the cookies chosen for its own address. Empty on any failure, error status or time-out.
QCoro::Task<std::optional<QString>> fetchLinkedPage(CollectRun& run, QUrl url)
{
    const QDeadlineTimer deadline(run.fetchTimeout);
    for (int hop = 0; hop <= kMaxRedirects && isWebAddress(url) && !deadline.hasExpired(); ++hop) {
        const std::unique_ptr<QNetworkReply, DeleteLater> reply(run.client.get(linkedPageRequest(run, url)));
        const bool finished =
            co_await qCoro(reply.get()).waitForFinished(std::chrono::milliseconds(deadline.remainingTime()));
        if (!finished) {
            reply->abort();
            co_return std::nullopt;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (status >= 300 && status <= 399 && !target.isEmpty()) {
            const QUrl next = url.resolved(target);
            if (url.scheme() == u"https" && next.scheme() != u"https") {
                co_return std::nullopt;
            }
            url = next;
            continue;
        }
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            co_return std::nullopt;
        }
        co_return decodeBody(*reply, reply->readAll());
    }
    co_return std::nullopt;
}

QCoro::Task<> worker(CollectRun& run)
{
    while (run.cursor < run.items.size()) {
        const PageMediaItem item = run.items.at(run.cursor++);
        const QUrl linkedPage(item.deep);
        // Named before it is awaited: g++ 12 destroys the by-value arguments of a coroutine call
        // made inside co_await twice.
        QCoro::Task<std::optional<QString>> fetching = fetchLinkedPage(run, linkedPage);
        const std::optional<QString> html = co_await std::move(fetching);
        if (!html) {
            continue;
        }
        const std::optional<DeepLinkImagePick> pick = pickBestImageFromHtml(*html, linkedPage);
        if (pick && acceptsDeepLinkPick(item, *pick)) {
            run.picks.insert(item.url, *pick);
        }
    }
}

} // namespace

QCoro::Task<QList<PageMediaItem>> collectDeepLinkImages(QList<PageMediaItem> items, QUrl pageUrl, CookieSet cookies,
                                                        std::chrono::milliseconds fetchTimeout)
{
    QList<PageMediaItem> linked = deepLinkItems(items);
    if (linked.isEmpty()) {
        co_return {};
    }
    CollectRun run(std::move(linked), std::move(pageUrl), std::move(cookies), fetchTimeout);
    std::vector<QCoro::Task<>> workers;
    const qsizetype workerCount = std::min(kMaxDeepLinkFetches, run.items.size());
    for (qsizetype i = 0; i < workerCount; ++i) {
        workers.push_back(worker(run));
    }
    for (const QCoro::Task<>& running : workers) {
        co_await running;
    }
    co_return buildDeepLinkAnswer(run.items, run.picks);
}

} // namespace brindle
