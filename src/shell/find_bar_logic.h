#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// What the find bar says about its search, so that its QML only binds.
class FindBarLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The count beside the query: nothing until there is a query the engine has answered for;
    // `noMatches` when it found none; otherwise `format` ("%1 of %2") with the highlighted match
    // and the number of matches.
    Q_INVOKABLE static QString matchText(const QString& format, const QString& noMatches, const QString& query,
                                         bool answered, int activeMatch, int matchCount);
    // The query field is drawn as failing: the engine found nothing for it.
    Q_INVOKABLE static bool notFound(const QString& query, bool answered, int matchCount);
};

} // namespace brindle
