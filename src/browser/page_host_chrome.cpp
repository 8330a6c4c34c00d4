#include "page_host_chrome.h"

#include "bridge_payloads.h"
#include "page_signals.h"

#include <QTimer>
#include <QWebEngineScript>

namespace brindle {

PageChrome::PageChrome(const PageContext& context, PageScripts& scripts, QObject* parent)
    : QObject(parent), m_context(context), m_scripts(scripts),
      m_autoHide([this](bool visible) { emit chromeVisibilityChanged(visible); },
                 [this] {
                     QTimer::singleShot(ChromeAutoHide::kProbeDelayMs, this, [this] {
                         m_autoHide.probeDue();
                         measureOverflow();
                     });
                 })
{
}

void PageChrome::handleInputFocus(const QVariant& argument)
{
    const InputFocus focus = readInputFocus(argument);
    // After the current frame, so a report never changes the layout mid-frame.
    QTimer::singleShot(0, this, [this, focus] {
        if (m_context.shown) {
            emit webEditableFocus(focus.active, focus.inputType);
        }
    });
}

void PageChrome::handleFrameScroll(const QVariant& argument)
{
    const int delta = readScrollDelta(argument);
    if (delta != 0) {
        QTimer::singleShot(0, this, [this, delta] {
            if (m_context.shown) {
                m_autoHide.handleIframeScrollDelta(delta);
            }
        });
    }
}

void PageChrome::handleTouch(const QVariant& argument)
{
    if (m_context.shown) {
        m_autoHide.setTouchActive(readTouch(argument));
    }
}

void PageChrome::pageLoaded()
{
    measureOverflow();
    m_scripts.run(QStringLiteral("frame_scroll_bridge"), QWebEngineScript::ApplicationWorld);
    m_scripts.run(QStringLiteral("chrome_touch_bridge"), QWebEngineScript::ApplicationWorld);
    m_autoHide.reveal();
    if (m_sampleTopEdgeColor) {
        QTimer::singleShot(0, this, [this] {
            if (m_context.shown) {
                sampleTopEdgeColor();
            }
        });
    }
}

void PageChrome::viewDetached()
{
    m_autoHide.reveal();
    m_autoHide.setTouchActive(false);
    m_autoHide.loadStarted();
}

void PageChrome::measureOverflow()
{
    m_scripts.run(QStringLiteral("page_overflow"), QWebEngineScript::ApplicationWorld, [this](const QVariant& result) {
        if (result.isValid() && !result.isNull()) {
            if (const std::optional<int> overflow = parseOverflowResult(result.toString())) {
                m_autoHide.overflowMeasured(*overflow);
            }
        }
    });
}

void PageChrome::sampleTopEdgeColor()
{
    m_scripts.run(QStringLiteral("top_edge_color"), QWebEngineScript::ApplicationWorld, [this](const QVariant& result) {
        const std::optional<QColor> colour = parseCssColor(result);
        if (colour && m_context.shown) {
            emit topEdgeColor(*colour);
        }
    });
}

} // namespace brindle
