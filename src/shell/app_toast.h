#pragma once

#include "view_timer.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQuickItem;
// The meta-object code takes QQuickItem pointers as arguments, so it needs the whole type.
Q_MOC_INCLUDE(<QQuickItem>)

namespace brindle {

// The program's one way of showing a short message that floats above the current screen and
// goes away by itself. At most one toast is on screen: a new one replaces it at once. The card
// is a view of its own, placed into the overlay layer of the asking view's window.
class AppToast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* current READ current NOTIFY currentChanged)

public:
    enum Kind { Success, Error, Info };
    Q_ENUM(Kind)

    static constexpr int kShowMs = 3000;
    static constexpr int kHintMs = 4000;

    explicit AppToast(QObject* parent = nullptr);
    AppToast(ViewTimerFactory& timers, const QUrl& cardSource, QObject* parent = nullptr);
    ~AppToast() override;

    // The card on screen, or null.
    QObject* current() const;

    // Shows `message` (already localized) above the window of `context` for `showMs`. Nothing
    // happens when that view is gone or hidden, so a closing screen cannot disturb the toast on
    // screen.
    Q_INVOKABLE void show(QQuickItem* context, const QString& message, brindle::AppToast::Kind kind,
                          int showMs = kShowMs);
    Q_INVOKABLE void success(QQuickItem* context, const QString& message) { show(context, message, Success); }
    Q_INVOKABLE void error(QQuickItem* context, const QString& message) { show(context, message, Error); }
    Q_INVOKABLE void info(QQuickItem* context, const QString& message) { show(context, message, Info); }
    // For a message that asks the user to do something elsewhere, and so stays a little longer.
    Q_INVOKABLE void hint(QQuickItem* context, const QString& message) { show(context, message, Info, kHintMs); }
    // A success toast with a button labelled `actionLabel` that runs `action` (a function of no
    // arguments) and closes the toast. It stays a little longer, to be reached.
    Q_INVOKABLE void withAction(QQuickItem* context, const QString& message, const QString& actionLabel,
                                const QJSValue& action);
    // Closes the toast on screen at once, when there is one.
    Q_INVOKABLE void hide();

signals:
    void currentChanged();

private:
    struct Card;

    struct Action {
        QString label;
        QJSValue run;
    };
    void showCard(QQuickItem* context, const QString& message, Kind kind, int showMs, const Action& action);
    QObject* createCard(QQuickItem* context, const QString& message, Kind kind, const Action& action);
    // A card closed by itself (its time ran out, or its window went away); only the card that
    // is still on screen may clear the slot.
    void cardClosed(quint64 serial);

    ViewTimerFactory& m_timers;
    QUrl m_cardSource;
    std::unique_ptr<Card> m_current;
    quint64 m_serial = 0;
};

} // namespace brindle
