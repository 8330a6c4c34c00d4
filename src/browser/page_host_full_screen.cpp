#include "page_host_full_screen.h"

namespace brindle {

PageFullScreen::PageFullScreen(QObject* parent) : QObject(parent) {}

void PageFullScreen::handleRequest(QWebEngineFullScreenRequest request)
{
    request.accept();
    setActive(request.toggleOn());
}

void PageFullScreen::exit()
{
    if (!m_active) {
        return;
    }
    // The engine answers with a request to leave as well; the shell need not wait for it.
    setActive(false);
    emit exitRequested();
}

void PageFullScreen::setActive(bool active)
{
    if (active != m_active) {
        m_active = active;
        emit activeChanged();
    }
}

} // namespace brindle
