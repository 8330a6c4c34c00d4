#include "held_request.h"

#include "log.h"

#include <QJSEngine>

namespace brindle {

void HeldRequest::hold(QObject* request)
{
    drop();
    if (!request) {
        return;
    }
    request->setProperty("accepted", true);
    QJSEngine::setObjectOwnership(request, QJSEngine::CppOwnership);
    request->setParent(m_owner);
    m_request = request;
}

void HeldRequest::answer(const std::function<void(QObject*)>& answer)
{
    if (!m_request) {
        return;
    }
    QObject* request = m_request;
    m_request = nullptr;
    answer(request);
    request->deleteLater();
}

void HeldRequest::drop()
{
    if (m_request) {
        m_request->deleteLater();
        m_request = nullptr;
    }
}

namespace {

void reportFailure(bool invoked, const char* method)
{
    if (!invoked) {
        qCWarning(lcBrowser, "The web view's request has no method %s", method);
    }
}

} // namespace

void invokeOn(QObject* request, const char* method)
{
    reportFailure(QMetaObject::invokeMethod(request, method), method);
}

void invokeOn(QObject* request, const char* method, const QString& text)
{
    reportFailure(QMetaObject::invokeMethod(request, method, Q_ARG(QString, text)), method);
}

void invokeOn(QObject* request, const char* method, const QString& first, const QString& second)
{
    reportFailure(QMetaObject::invokeMethod(request, method, Q_ARG(QString, first), Q_ARG(QString, second)), method);
}

void invokeOn(QObject* request, const char* method, const QStringList& list)
{
    reportFailure(QMetaObject::invokeMethod(request, method, Q_ARG(QStringList, list)), method);
}

} // namespace brindle
