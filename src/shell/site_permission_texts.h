#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// How the prompt and the settings name what a site asks for, so that their QML only binds.
class SitePermissionTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The text key of a feature's name ("Notifications", "Your location", ...) for a feature key
    // of the page host and the database.
    Q_INVOKABLE static QString featureTextKey(const QString& feature);
    // The icon of the Material icon font that stands for the feature.
    Q_INVOKABLE static QString featureIcon(const QString& feature);
};

} // namespace brindle
