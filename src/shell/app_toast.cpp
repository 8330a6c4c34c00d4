#include "app_toast.h"

#include "log.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace brindle {
namespace {

const QUrl kCardSource(QStringLiteral("qrc:/qt/qml/Brindle/qml/views/toast/AppToastCard.qml"));

} // namespace

struct AppToast::Card {
    quint64 serial = 0;
    QPointer<QObject> view;
    std::unique_ptr<ViewTimer> timer;
};

AppToast::AppToast(QObject* parent) : AppToast(ViewTimerFactory::system(), kCardSource, parent) {}

AppToast::AppToast(ViewTimerFactory& timers, const QUrl& cardSource, QObject* parent)
    : QObject(parent), m_timers(timers), m_cardSource(cardSource)
{
}

// A card still on screen stays with its window; only its timer and links to this slot go.
AppToast::~AppToast() = default;

QObject* AppToast::current() const { return m_current ? m_current->view.data() : nullptr; }

void AppToast::show(QQuickItem* context, const QString& message, Kind kind, int showMs)
{
    showCard(context, message, kind, showMs, {});
}

void AppToast::withAction(QQuickItem* context, const QString& message, const QString& actionLabel,
                          const QJSValue& action)
{
    showCard(context, message, Success, kHintMs, {actionLabel, action});
}

void AppToast::showCard(QQuickItem* context, const QString& message, Kind kind, int showMs, const Action& action)
{
    if (!context || !context->window() || !context->isVisible()) {
        return;
    }
    hide();
    QObject* view = createCard(context, message, kind, action);
    if (!view) {
        return;
    }
    const quint64 serial = ++m_serial;
    auto card = std::make_unique<Card>();
    card->serial = serial;
    card->view = view;
    card->timer = m_timers.create([this, serial] { cardClosed(serial); });
    card->timer->start(showMs);
    connect(view, &QObject::destroyed, this, [this, serial] { cardClosed(serial); });
    const QMetaObject* meta = view->metaObject();
    connect(view, meta->method(meta->indexOfSignal("tapped()")), this,
            staticMetaObject.method(staticMetaObject.indexOfMethod("hide()")));
    m_current = std::move(card);
    emit currentChanged();
}

void AppToast::hide()
{
    if (!m_current) {
        return;
    }
    // Empty the slot first: whatever the closing card reports from now on is about a card
    // that is no longer on screen.
    const std::unique_ptr<Card> card = std::move(m_current);
    card->timer->stop();
    if (card->view) {
        card->view->setProperty("visible", false);
        card->view->deleteLater();
    }
    emit currentChanged();
}

void AppToast::cardClosed(quint64 serial)
{
    if (m_current && m_current->serial == serial) {
        hide();
    }
}

QObject* AppToast::createCard(QQuickItem* context, const QString& message, Kind kind, const Action& action)
{
    QQmlEngine* engine = qmlEngine(context);
    if (!engine) {
        return nullptr;
    }
    QQuickItem* layer = context->window()->contentItem();
    QQmlComponent component(engine, m_cardSource);
    QObject* card =
        component.createWithInitialProperties({{QStringLiteral("parent"), QVariant::fromValue(layer)},
                                               {QStringLiteral("message"), message},
                                               {QStringLiteral("kind"), static_cast<int>(kind)},
                                               {QStringLiteral("actionLabel"), action.label},
                                               {QStringLiteral("action"), QVariant::fromValue(action.run)}});
    if (!card) {
        qCWarning(lcShell, "AppToast: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    // Owned by the window's content, so a window that closes takes its toast along.
    card->setParent(layer);
    QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);
    return card;
}

} // namespace brindle
