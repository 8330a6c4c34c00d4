#pragma once

#include "page_host_context.h"
#include "page_host_scripts.h"
#include "providers/dev_panel_sessions_controller.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace brindle {

class PageNavigation;

// Page operations of the developer panel: the page's markup, its storage and element tree,
// running an expression the user typed, and the page's console for the panel's log. Without a
// web view the texts are empty and an evaluation fails with "No active webpage". An evaluation
// gets 5 seconds; a page still busy after that is stuck in the script, so its renderer is ended
// and the page loaded again.
class PageDeveloper : public QObject {
    Q_OBJECT

public:
    PageDeveloper(const PageContext& context, PageScripts& scripts, PageNavigation& navigation,
                  DevPanelSessionsController* sessions, QObject* parent = nullptr);

    void setSessions(DevPanelSessionsController* sessions) { m_sessions = sessions; }

    using TextDone = std::function<void(const QString& text)>;
    using EvaluationDone = std::function<void(const QString& result, const QString& error)>;
    void getPageHtml(TextDone done);
    // The first characters of the page's markup (some 32 K), cut between two nodes: far quicker
    // than the whole on a large page. Empty when the page cannot give them apart from the whole.
    void getPageHtmlStart(TextDone done);
    void getStorageSnapshot(TextDone done);
    void getDomSnapshot(TextDone done);
    void evaluateDeveloperJavaScript(const QString& expression, EvaluationDone done);
    static constexpr int kEvaluationTimeoutMs = 5000;

    // level: 0 info, 1 warning, 2 error, as the web view numbers them. Every message is kept
    // (the newest few hundred, masked) from the page's start, whether a panel is open or not.
    Q_INVOKABLE void consoleMessage(int level, const QString& message);
    const QList<DevConsoleEntry>& capturedConsole() const { return m_console; }
    void clearConsole() { m_console.clear(); }

private:
    void runForText(const QString& name, int worldId, TextDone done);
    void runForMarkup(const QString& name, TextDone done);

    const PageContext& m_context;
    PageScripts& m_scripts;
    PageNavigation& m_navigation;
    QPointer<DevPanelSessionsController> m_sessions;
    QList<DevConsoleEntry> m_console;
};

} // namespace brindle
