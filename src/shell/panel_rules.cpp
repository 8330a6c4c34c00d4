#include "panel_rules.h"

#include "favorite_draft.h"
#include "panel_texts.h"

namespace brindle {

QString PanelRules::railTabTitle(const QString& title, const QString& url, bool isHome, const QString& homeLabel) const
{
    return brindle::railTabTitle(title, url, isHome, homeLabel);
}

QVariantMap PanelRules::favoriteFromDialog(const QString& titleText, const QString& addressText,
                                           const QString& searchTemplate) const
{
    const auto draft = brindle::favoriteFromDialog(titleText, addressText, searchTemplate);
    if (!draft) {
        return {};
    }
    return {{QStringLiteral("title"), draft->title}, {QStringLiteral("url"), draft->url}};
}

QString PanelRules::externalAppPromptTitle() const { return QString::fromLatin1(kExternalAppPromptTitle); }

QString PanelRules::externalAppPromptText(const QString& address) const
{
    return brindle::externalAppPromptText(QUrl(address));
}

QString PanelRules::mediaScreenRefusal(bool showHome, bool hasPage) const
{
    if (showHome) {
        return QStringLiteral("openPageFirst");
    }
    if (!hasPage) {
        return QStringLiteral("noMediaFound");
    }
    return {};
}

} // namespace brindle
