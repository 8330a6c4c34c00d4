#pragma once

#include <QObject>
#include <QWebEngineFullScreenRequest>

namespace brindle {

// The page's own full screen (a video's button, requestFullscreen()): granted at once; while it
// lasts the shell shows the page alone on the whole screen. The page, the user's Esc or F11, or
// the page going away ends it.
class PageFullScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit PageFullScreen(QObject* parent = nullptr);

    bool active() const { return m_active; }

    // The web view's full-screen request, to enter or to leave.
    void handleRequest(QWebEngineFullScreenRequest request);
    // The user leaves full screen: the page is told (its fullscreenchange runs).
    Q_INVOKABLE void exit();
    // The view went; its full screen ended with it.
    void viewDetached() { setActive(false); }

signals:
    void activeChanged();
    // To the web view: end the page's full screen.
    void exitRequested();

private:
    void setActive(bool active);

    bool m_active = false;
};

} // namespace brindle
