#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// What the page menu shows for each of its entries (named as PageMenu names them): the key of
// its text in the locale bundles and the Material icon beside it.
class PageMenuTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Empty for a name that is no entry's.
    Q_INVOKABLE static QString textKey(const QString& entryName);
    Q_INVOKABLE static QString icon(const QString& entryName);
    // The entry's translated text with the selected text in its place, where it has one.
    Q_INVOKABLE static QString label(const QString& text, const QString& query);
};

} // namespace brindle
