#pragma once

#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QVariant>
#include <functional>

namespace brindle {

// Receives the calls of Brindle's page scripts through the web channel (as "brindleHost"). The
// channel lives in the isolated script world only, so the page's own scripts cannot reach it.
// Each handler name maps to the part of the page host that answers it; a name nobody
// registered is answered with nothing.
class PageHostBridge : public QObject {
    Q_OBJECT

public:
    // Answers one call from its first argument; an empty object means no answer.
    using Handler = std::function<QFuture<QJsonObject>(const QVariant& firstArgument)>;
    // A handler whose answer the page never waits for.
    using Notice = std::function<void(const QVariant& firstArgument)>;

    explicit PageHostBridge(QObject* parent = nullptr);

    void addHandler(const QString& name, Handler handler);
    void addNotice(const QString& name, Notice notice);

    // name: one of the brindleBrowser* handlers; only the first argument is read. The channel
    // hands the answer to the page once the future has it.
    Q_INVOKABLE QFuture<QJsonObject> callHandler(const QString& name, const QVariantList& arguments);

private:
    QHash<QString, Handler> m_handlers;
};

} // namespace brindle
