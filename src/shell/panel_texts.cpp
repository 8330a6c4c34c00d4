#include "panel_texts.h"

#include "core/js_text.h"

namespace brindle {

QString railTabTitle(const QString& title, const QString& url, bool isHome, const QString& homeLabel)
{
    if (!jsTrim(title).isEmpty()) {
        return title;
    }
    return isHome ? homeLabel : url;
}

QString externalAppPromptText(const QUrl& address)
{
    return QStringLiteral("This page wants to open the ") + address.scheme() +
           QStringLiteral(" app. The full callback address will be passed to that app.");
}

} // namespace brindle
