#pragma once

#include "page_host_scripts.h"

#include <QObject>
#include <functional>

namespace brindle {

// Editing of the page field the in-app keyboard types into, and handing the keyboard from the
// page back to the shell.
class PageEditing : public QObject {
    Q_OBJECT

public:
    explicit PageEditing(PageScripts& scripts, QObject* parent = nullptr) : QObject(parent), m_scripts(scripts) {}

    // The callbacks get whether the page changed (false without a web view or when the script
    // fails).
    using Done = std::function<void(bool)>;
    void insertTextIntoPage(const QString& text, Done done);
    void backspaceInPage(Done done);
    Q_INVOKABLE void insertTextIntoPage(const QString& text) { insertTextIntoPage(text, Done()); }
    Q_INVOKABLE void backspaceInPage() { backspaceInPage(Done()); }
    Q_INVOKABLE void enterInPage();
    Q_INVOKABLE void revealPageEditable();
    Q_INVOKABLE void blurPageEditable();

    // Blurs the page's focused element and takes the keyboard focus from the web view, so that
    // a field of the shell keeps it; focusCleared follows, also without a web view.
    Q_INVOKABLE void clearFocus();
    // The keyboard was given back to the page: a clearing still waiting for the page's answer
    // must not take it away again once that answer comes.
    Q_INVOKABLE void keepPageFocus() { ++m_focusRound; }

signals:
    void focusCleared();
    // To the web view.
    void keyboardFocusReleaseRequested();

private:
    void runEditing(const QString& operation, const QString& text, PageScripts::Done done);

    PageScripts& m_scripts;
    // Counts the focus decisions; a clearing releases the view only while its own is the last.
    quint64 m_focusRound = 0;
};

} // namespace brindle
