#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The rules behind the rail, the favourite dialog, the app hand-off question and the media screens, for their views.
class PanelRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString externalAppPromptTitle READ externalAppPromptTitle CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE QString railTabTitle(const QString& title, const QString& url, bool isHome,
                                     const QString& homeLabel) const;
    // {title, url} of the favourite to save, or an empty map when there is nothing to save.
    Q_INVOKABLE QVariantMap favoriteFromDialog(const QString& titleText, const QString& addressText,
                                               const QString& searchTemplate) const;
    QString externalAppPromptTitle() const;
    Q_INVOKABLE QString externalAppPromptText(const QString& address) const;
    // The text key of the brief message shown instead of a media screen (the picker or the
    // quick image panel) when there is nothing to search: the home panel offers no page, and a
    // tab without a page has no media. Empty when the screen may open.
    Q_INVOKABLE QString mediaScreenRefusal(bool showHome, bool hasPage) const;
};

} // namespace brindle
