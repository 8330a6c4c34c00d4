#pragma once

#include "held_request.h"

#include <QObject>
#include <QString>

namespace brindle {

// The page's script dialogs (alert, confirm, prompt and the question before it is left), asked
// in the browser's own dialog over the page. The page waits for the answer: the request is held
// until the user gives it, or until the page goes (a new load, the view's end), which cancels it.
class PageDialogs : public QObject {
    Q_OBJECT
    // What is being asked, or None.
    Q_PROPERTY(Kind kind READ kind NOTIFY questionChanged)
    // The page's own text (plain text from outside), the prompt's preset answer and the host
    // of the page that asks.
    Q_PROPERTY(QString message READ message NOTIFY questionChanged)
    Q_PROPERTY(QString defaultText READ defaultText NOTIFY questionChanged)
    Q_PROPERTY(QString host READ host NOTIFY questionChanged)

public:
    enum class Kind { None, Alert, Confirm, Prompt, LeavePage };
    Q_ENUM(Kind)

    explicit PageDialogs(QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    QString defaultText() const { return m_defaultText; }
    QString host() const { return m_host; }

    // A JavaScriptDialogRequest of the web view.
    void handleRequest(QObject* request);
    // OK, Leave, or the prompt's answer.
    Q_INVOKABLE void accept(const QString& text = QString());
    // Cancel, Stay, or a dismissal.
    Q_INVOKABLE void reject();
    // The page is going: what it asked is cancelled.
    void cancel() { reject(); }

signals:
    void questionChanged();
    // The user chose to stay on the page it was leaving; the page stays as it was, and so must
    // the address the shell shows for it.
    void stayed();

private:
    void clear();

    HeldRequest m_request;
    Kind m_kind = Kind::None;
    QString m_message;
    QString m_defaultText;
    QString m_host;
};

} // namespace brindle
