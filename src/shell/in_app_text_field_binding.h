#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// Makes a browser text field the target of the in-app keyboard while it has the focus, when
// there is a keyboard scope above it; without one (the desktop) it does nothing and the field
// types with the system keyboard.
class InAppTextFieldBinding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The text input; its "text" property is what the keyboard's submit key sends.
    Q_PROPERTY(QQuickItem* field READ field WRITE setField NOTIFY fieldChanged)

public:
    using QObject::QObject;

    QQuickItem* field() const { return m_field; }
    void setField(QQuickItem* field);

    // Registers the field with the keyboard scope as the current target.
    Q_INVOKABLE void bind();

signals:
    void fieldChanged();
    // The keyboard's submit key was pressed for this field.
    void submitted(const QString& text);

private:
    void onFocusChanged();

    QPointer<QQuickItem> m_field;
    QMetaObject::Connection m_focusConnection;
};

} // namespace brindle
