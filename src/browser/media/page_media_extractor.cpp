#include "page_media_extractor.h"

#include "browser/page_scripts.h"

#include <QCoroFuture>
#include <QPromise>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <memory>

namespace brindle {
namespace {

// The script's value, or a null variant when the engine drops the callback without calling it:
// the promise then dies unfinished and its future ends cancelled instead of never.
QCoro::Task<QVariant> evaluate(QWebEnginePage& page, const QString& script)
{
    auto promise = std::make_shared<QPromise<QVariant>>();
    const QFuture<QVariant> answer = promise->future();
    promise->start();
    page.runJavaScript(script, QWebEngineScript::ApplicationWorld, [promise](const QVariant& value) {
        promise->addResult(value);
        promise->finish();
    });
    promise.reset();
    co_await QFuture<void>(answer);
    co_return answer.resultCount() > 0 ? answer.result() : QVariant();
}

} // namespace

QCoro::Task<PageMedia> PageMediaExtractor::extract(QWebEnginePage& page)
{
    // Named before it is awaited: g++ 12 destroys the by-value arguments of a coroutine call made
    // inside co_await twice.
    QCoro::Task<QVariant> evaluation = evaluate(page, pageScript(QStringLiteral("media_extractor")));
    const QVariant answer = co_await std::move(evaluation);
    co_return decodePageMedia(answer);
}

} // namespace brindle
