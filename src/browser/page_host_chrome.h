#pragma once

#include "chrome_auto_hide.h"
#include "page_host_context.h"
#include "page_host_scripts.h"

#include <QColor>
#include <QObject>
#include <QVariant>

namespace brindle {

// What the page tells the browser chrome around it: when to slide away while the page scrolls
// (from the view's own scrolling and the frame scroll and touch bridges), which colour its top
// edge has, and when a field of the page takes or leaves the focus.
class PageChrome : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool chromeVisible READ chromeVisible NOTIFY chromeVisibilityChanged)

public:
    PageChrome(const PageContext& context, PageScripts& scripts, QObject* parent = nullptr);

    bool chromeVisible() const { return m_autoHide.visible(); }
    // Only the phone layout colours its status area after the page; the desktop leaves it off.
    void setSampleTopEdgeColor(bool sample) { m_sampleTopEdgeColor = sample; }

    // The main document's scroll position, from the web view.
    void handleScroll(int y) { m_autoHide.handleScroll(y); }
    // The bridges' reports, each the call's first argument.
    void handleInputFocus(const QVariant& argument);
    void handleFrameScroll(const QVariant& argument);
    void handleTouch(const QVariant& argument);

    void loadStarted() { m_autoHide.loadStarted(); }
    // After a finished load: the page's overflow is measured again, the chrome comes back and,
    // on the next turn, the top edge's colour is sampled.
    void pageLoaded();
    Q_INVOKABLE void revealChrome() { m_autoHide.reveal(); }
    // The view is gone; the next one starts with the chrome shown.
    void viewDetached();

signals:
    void chromeVisibilityChanged(bool visible);
    void topEdgeColor(const QColor& colour);
    void webEditableFocus(bool active, const QString& inputType);

private:
    void measureOverflow();
    void sampleTopEdgeColor();

    const PageContext& m_context;
    PageScripts& m_scripts;
    bool m_sampleTopEdgeColor = false;
    ChromeAutoHide m_autoHide;
};

} // namespace brindle
