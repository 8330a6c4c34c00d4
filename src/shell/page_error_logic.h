#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The text of the page's error panel, for its view.
class PageErrorLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The engine's description of a failed load as plain text, naming the address that failed
    // (see loadErrorText).
    Q_INVOKABLE static QString description(const QString& engineText, const QString& address);
};

} // namespace brindle
