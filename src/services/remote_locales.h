#pragma once

#include "core/l10n_bundle.h"
#include "core/l10n_catalog.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>

namespace brindle {

// The languages the locale endpoint offers, and installing one of them. The index is fetched
// once, on first request, and kept for the run; an unreachable, malformed or oversized (above
// 1 MiB) index is an empty list, never an error. Redirects lead only to https addresses (or from
// loopback to loopback).
class RemoteLocales : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY catalogChanged)
    // [{locale, name, url}, ...] in the index's order.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY catalogChanged)

public:
    explicit RemoteLocales(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QVariantList entries() const;
    const QList<RemoteLocaleInfo>& catalog() const { return m_catalog; }

    // Starts the one fetch of the index; later calls do nothing.
    Q_INVOKABLE void fetch();

    // Downloads the entry's file and installs it (LocaleInstall); `done` gets the bundle, or
    // `failed` the reason ("Download failed (404)", the validation's message, "Locale file too
    // large" as soon as the answer is known to be). Both run on the event loop after this
    // returns, and only while `context` lives.
    void install(const QString& urlOrPath, QObject* context, std::function<void(const L10nBundle&)> done,
                 std::function<void(const QString&)> failed);

signals:
    void catalogChanged();

private:
    QCoro::Task<> loadIndex();
    QCoro::Task<> fetchAndInstall(QString urlOrPath, QPointer<QObject> context,
                                  std::function<void(const L10nBundle&)> done,
                                  std::function<void(const QString&)> failed);

    QNetworkAccessManager m_network;
    QList<RemoteLocaleInfo> m_catalog;
    bool m_loading = false;
    bool m_fetched = false;
};

} // namespace brindle
