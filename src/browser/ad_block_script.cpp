#include "ad_block_script.h"

#include "page_scripts.h"

namespace brindle::AdBlock {

QString pageScriptSource() { return pageScript(QStringLiteral("ad_block")); }

QWebEngineScript documentStartScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("brindlebrowser-adblock"));
    script.setSourceCode(pageScriptSource());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

} // namespace brindle::AdBlock
