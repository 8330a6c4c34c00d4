#include "os_key_store.h"

#include <QCoroFuture>
#include <QPromise>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace brindle {

namespace {

struct JobAnswer {
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QString text;
};

} // namespace

OsKeyStore::OsKeyStore(const QString& service, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), m_service(service), m_timeout(timeout)
{
}

QCoro::Task<std::optional<QString>> OsKeyStore::finish(QKeychain::Job* job)
{
    // The store owns its jobs; each one goes away through deleteLater once it has ended, even
    // when it ends long after we stopped waiting for it. Its answer is copied out at that moment.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    auto promise = std::make_shared<QPromise<std::optional<JobAnswer>>>();
    QFuture<std::optional<JobAnswer>> answered = promise->future();
    promise->start();
    const auto settle = [promise](std::optional<JobAnswer> answer) {
        if (!promise->future().isFinished()) {
            promise->addResult(std::move(answer));
            promise->finish();
        }
    };
    connect(job, &QKeychain::Job::finished, this, [settle, job] {
        JobAnswer answer{job->error(), job->errorString(), {}};
        if (const auto* reader = qobject_cast<const QKeychain::ReadPasswordJob*>(job)) {
            answer.text = reader->textData();
        }
        settle(std::move(answer));
        job->deleteLater();
    });
    QTimer::singleShot(m_timeout, this, [settle] { settle(std::nullopt); });
    // Some back ends fail inside start() itself (no session bus): start only once we listen.
    QMetaObject::invokeMethod(job, &QKeychain::Job::start, Qt::QueuedConnection);

    const std::optional<JobAnswer> answer = co_await answered;
    if (!answer) {
        throw KeyStoreUnavailable(QStringLiteral("The secure key store did not answer"));
    }
    switch (answer->error) {
    case QKeychain::NoError:
        co_return answer->text;
    case QKeychain::EntryNotFound:
        co_return std::nullopt;
    default:
        throw KeyStoreUnavailable(QStringLiteral("The secure key store is not available: ") + answer->errorString);
    }
}

QCoro::Task<std::optional<QString>> OsKeyStore::read(QString name)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setKey(name);
    co_return co_await finish(job);
}

QCoro::Task<> OsKeyStore::write(QString name, QString value)
{
    auto* job = new QKeychain::WritePasswordJob(m_service, this);
    job->setKey(name);
    job->setTextData(value);
    co_await finish(job);
}

QCoro::Task<> OsKeyStore::remove(QString name)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setKey(name);
    co_await finish(job);
}

} // namespace brindle
