#include "page_host_dialogs.h"

#include <QUrl>

namespace brindle {

namespace {

// The web view's JavaScriptDialogRequest.type, in its order.
PageDialogs::Kind kindOf(int type)
{
    switch (type) {
    case 0:
        return PageDialogs::Kind::Alert;
    case 1:
        return PageDialogs::Kind::Confirm;
    case 2:
        return PageDialogs::Kind::Prompt;
    case 3:
        return PageDialogs::Kind::LeavePage;
    default:
        return PageDialogs::Kind::None;
    }
}

} // namespace

PageDialogs::PageDialogs(QObject* parent) : QObject(parent), m_request(this) {}

void PageDialogs::handleRequest(QObject* request)
{
    // The engine asks one dialog at a time per page; an older one still shown is over.
    reject();
    const Kind kind = kindOf(request->property("type").toInt());
    m_request.hold(request);
    if (kind == Kind::None) {
        m_request.answer([](QObject* held) { invokeOn(held, "dialogReject"); });
        return;
    }
    m_kind = kind;
    m_message = request->property("message").toString();
    m_defaultText = request->property("defaultText").toString();
    m_host = request->property("securityOrigin").toUrl().host();
    emit questionChanged();
}

void PageDialogs::accept(const QString& text)
{
    if (!m_request.held()) {
        return;
    }
    const QString answer = m_kind == Kind::Prompt ? text : QString();
    m_request.answer([&answer](QObject* held) { invokeOn(held, "dialogAccept", answer); });
    clear();
}

void PageDialogs::reject()
{
    if (!m_request.held()) {
        return;
    }
    const bool stay = m_kind == Kind::LeavePage;
    m_request.answer([](QObject* held) { invokeOn(held, "dialogReject"); });
    clear();
    if (stay) {
        emit stayed();
    }
}

void PageDialogs::clear()
{
    m_kind = Kind::None;
    m_message.clear();
    m_defaultText.clear();
    m_host.clear();
    emit questionChanged();
}

} // namespace brindle
