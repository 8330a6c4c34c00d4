#include "remote_locales.h"

#include "capped_fetch.h"
#include "core/errors.h"
#include "core/service_endpoint.h"
#include "locale_install.h"

#include <QNetworkRequest>
#include <QPointer>

namespace brindle {
namespace {

constexpr std::chrono::milliseconds kIndexTimeout(8000);

} // namespace

RemoteLocales::RemoteLocales(QObject* parent) : QObject(parent) {}

QVariantList RemoteLocales::entries() const
{
    QVariantList list;
    for (const RemoteLocaleInfo& entry : m_catalog) {
        list.append(QVariantMap{{QStringLiteral("locale"), entry.locale},
                                {QStringLiteral("name"), entry.name},
                                {QStringLiteral("url"), entry.url}});
    }
    return list;
}

void RemoteLocales::fetch()
{
    if (m_fetched) {
        return;
    }
    m_fetched = true;
    m_loading = true;
    emit catalogChanged();
    loadIndex();
}

QCoro::Task<> RemoteLocales::loadIndex()
{
    const QPointer<RemoteLocales> self(this);
    QNetworkRequest request(ServiceEndpoint::address(ServiceEndpoint::base(), QStringLiteral("/l10n/index.json")));
    QCoro::Task<CappedAnswer> fetching = fetchCapped(m_network, request, kServiceDocumentMaxBytes, kIndexTimeout);
    const CappedAnswer answer = co_await std::move(fetching);
    if (!self) {
        co_return;
    }
    const bool ok = answer.status == 200 && answer.complete;
    m_catalog = ok ? parseRemoteCatalog(answer.body) : QList<RemoteLocaleInfo>();
    m_loading = false;
    emit catalogChanged();
}

void RemoteLocales::install(const QString& urlOrPath, QObject* context, std::function<void(const L10nBundle&)> done,
                            std::function<void(const QString&)> failed)
{
    fetchAndInstall(urlOrPath, context, std::move(done), std::move(failed));
}

QCoro::Task<> RemoteLocales::fetchAndInstall(QString urlOrPath, QPointer<QObject> context,
                                             std::function<void(const L10nBundle&)> done,
                                             std::function<void(const QString&)> failed)
{
    QNetworkRequest request(ServiceEndpoint::address(ServiceEndpoint::base(), urlOrPath));
    QCoro::Task<CappedAnswer> fetching = fetchCapped(m_network, request, L10nBundle::kMaxFileBytes);
    const CappedAnswer answer = co_await std::move(fetching);
    if (!context) {
        co_return;
    }
    if (answer.status == 0) {
        failed(answer.failure);
    } else if (answer.status != 200) {
        failed(QStringLiteral("Download failed (%1)").arg(answer.status));
    } else if (answer.tooLarge) {
        failed(L10nBundle::tooLargeMessage(urlOrPath));
    } else if (!answer.complete) {
        failed(answer.failure);
    } else {
        try {
            done(LocaleInstall::installFromBytes(answer.body, urlOrPath));
        } catch (const std::exception& error) {
            failed(failureText(error));
        }
    }
}

} // namespace brindle
