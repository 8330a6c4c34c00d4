#pragma once

#include "browser/page_host.h"

#include <QWebEnginePage>

namespace brindle::test {

// Runs the scripts a page host asks for in a real page and hands back the answers, as the web
// view of the shell does.
inline void answerScriptsFrom(QWebEnginePage& page, PageScripts& pageScripts)
{
    PageScripts* scripts = &pageScripts;
    QObject::connect(scripts, &PageScripts::scriptRequested, &page,
                     [&page, scripts](const QString& source, int worldId, int ticket) {
                         page.runJavaScript(
                             source, static_cast<quint32>(worldId),
                             [scripts, ticket](const QVariant& result) { scripts->scriptFinished(ticket, result); });
                     });
}

inline void answerScriptsFrom(QWebEnginePage& page, PageHost& host) { answerScriptsFrom(page, *host.scripts()); }

// Tells the page host's navigation of the page's load events, as the web view of the shell does
// (without the address and title a view would add, which these pages do not need).
inline void followLoadsOf(QWebEnginePage& page, PageHost& host)
{
    PageNavigation* navigation = host.navigation();
    QObject::connect(&page, &QWebEnginePage::loadStarted, navigation, &PageNavigation::handleLoadStarted);
    QObject::connect(navigation, &PageNavigation::reloadRequested, &page,
                     [&page] { page.triggerAction(QWebEnginePage::Reload); });
    QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, navigation,
                     &PageNavigation::handleRenderProcessTerminated);
    QObject::connect(&page, &QWebEnginePage::renderProcessPidChanged, navigation, &PageNavigation::setRenderProcessPid);
}

} // namespace brindle::test
