#include "page_host_sign_in.h"

#include <QUrl>

namespace brindle {

namespace {

// AuthenticationDialogRequest.type of a proxy's request.
constexpr int kProxyAuthentication = 1;

} // namespace

PageSignIn::PageSignIn(QObject* parent) : QObject(parent), m_request(this) {}

void PageSignIn::handleRequest(QObject* request)
{
    // Several resources of a page may ask at once; the latest is shown, an older one cancelled.
    cancel();
    m_request.hold(request);
    m_proxy = request->property("type").toInt() == kProxyAuthentication;
    m_host = m_proxy ? request->property("proxyHost").toString() : request->property("url").toUrl().host();
    m_realm = request->property("realm").toString();
    emit questionChanged();
}

void PageSignIn::signIn(const QString& userName, const QString& password)
{
    if (!m_request.held()) {
        return;
    }
    m_request.answer([&](QObject* held) { invokeOn(held, "dialogAccept", userName, password); });
    emit questionChanged();
}

void PageSignIn::cancel()
{
    if (!m_request.held()) {
        return;
    }
    m_request.answer([](QObject* held) { invokeOn(held, "dialogReject"); });
    emit questionChanged();
}

} // namespace brindle
