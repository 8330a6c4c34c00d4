#include "page_host_bridge.h"

#include <utility>

namespace brindle {

PageHostBridge::PageHostBridge(QObject* parent) : QObject(parent)
{
    // The channel recognises a deferred answer by its registered type. Answers are JSON objects:
    // of a future's result the channel passes on objects whole, but not null, booleans or
    // variants (they arrive as null or an empty list).
    qRegisterMetaType<QFuture<QJsonObject>>();
}

void PageHostBridge::addHandler(const QString& name, Handler handler) { m_handlers.insert(name, std::move(handler)); }

void PageHostBridge::addNotice(const QString& name, Notice notice)
{
    addHandler(name, [notice = std::move(notice)](const QVariant& argument) {
        notice(argument);
        return QtFuture::makeReadyFuture(QJsonObject());
    });
}

QFuture<QJsonObject> PageHostBridge::callHandler(const QString& name, const QVariantList& arguments)
{
    const auto handler = m_handlers.constFind(name);
    if (handler == m_handlers.constEnd()) {
        return QtFuture::makeReadyFuture(QJsonObject());
    }
    return (*handler)(arguments.value(0));
}

} // namespace brindle
