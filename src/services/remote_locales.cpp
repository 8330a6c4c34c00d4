#include "remote_locales.h"

#include "core/errors.h"
#include "core/service_endpoint.h"
#include "locale_install.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace brindle {
namespace {

constexpr int kIndexTimeoutMs = 8000;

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
    QNetworkRequest request(ServiceEndpoint::address(ServiceEndpoint::base(), QStringLiteral("/l10n/index.json")));
    request.setTransferTimeout(kIndexTimeoutMs);
    QNetworkReply* reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const bool ok = reply->error() == QNetworkReply::NoError
                        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        m_catalog = ok ? parseRemoteCatalog(reply->readAll()) : QList<RemoteLocaleInfo>();
        m_loading = false;
        emit catalogChanged();
    });
}

void RemoteLocales::install(const QString& urlOrPath, QObject* context, std::function<void(const L10nBundle&)> done,
                            std::function<void(const QString&)> failed)
{
    QNetworkReply* reply = m_network.get(QNetworkRequest(ServiceEndpoint::address(ServiceEndpoint::base(), urlOrPath)));
    reply->setReadBufferSize(0);
    QPointer<QObject> guard(context);
    connect(reply, &QNetworkReply::finished, this, [reply, urlOrPath, guard, done, failed] {
        reply->deleteLater();
        if (!guard) {
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() != 200) {
            failed(QStringLiteral("Download failed (%1)").arg(status.toInt()));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            failed(reply->errorString());
            return;
        }
        try {
            done(LocaleInstall::installFromBytes(reply->read(L10nBundle::kMaxFileBytes + 1), urlOrPath));
        } catch (const std::exception& error) {
            failed(failureText(error));
        }
    });
}

} // namespace brindle
