#pragma once

#include "browser/page_host.h"

#include <QWebEnginePage>

namespace brindle::test {

// Runs the scripts a page host asks for in a real page and hands back the answers, as the web
// view of the shell does.
inline void answerScriptsFrom(QWebEnginePage& page, PageHost& host)
{
    QObject::connect(&host, &PageHost::scriptRequested, &page, [&page, &host](const QString& source, int worldId, int ticket) {
        page.runJavaScript(source, static_cast<quint32>(worldId),
                           [&host, ticket](const QVariant& result) { host.scriptFinished(ticket, result); });
    });
}

} // namespace brindle::test
