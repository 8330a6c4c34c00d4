#include "filter_cosmetics.h"

#include "browser/filters/active_filters.h"
#include "page_host_bridge.h"
#include "page_scripts.h"
#include "providers/bool_setting_controller.h"

#include <QJsonObject>

namespace brindle::FilterCosmetics {

QWebEngineScript documentStartScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("brindlebrowser-filter-lists"));
    script.setSourceCode(pageScript(QStringLiteral("filter_cosmetics")));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

void addHandler(PageHostBridge& bridge, const ActiveFilters& lists, const BoolSettingController& adBlock)
{
    // The address comes from the isolated world's location, which page scripts cannot reach;
    // at worst a page gets the hiding rules of another address, which only changes its own look.
    bridge.addHandler(QStringLiteral("brindleBrowserCosmeticSheet"), [&lists, &adBlock](const QVariant& argument) {
        QJsonObject answer;
        const QUrl page(argument.toMap().value(QStringLiteral("url")).toString());
        if (adBlock.state() && page.isValid()) {
            if (const QString css = lists.cosmeticStyleSheet(page); !css.isEmpty()) {
                answer.insert(QStringLiteral("css"), css);
            }
        }
        return QtFuture::makeReadyFuture(answer);
    });
}

} // namespace brindle::FilterCosmetics
