#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

namespace brindle {

// One question object that the web view hands over in a signal (a script dialog, a file chooser,
// a sign-in) and that is answered later, once the user has decided. The view makes such objects
// for QML's garbage collector and shows the engine's own dialog unless the object is marked as
// taken before the signal returns; held here, it is taken at once and kept from the collector
// until it is answered or dropped.
class HeldRequest {
public:
    explicit HeldRequest(QObject* owner) : m_owner(owner) {}
    HeldRequest(const HeldRequest&) = delete;
    HeldRequest& operator=(const HeldRequest&) = delete;
    ~HeldRequest() { drop(); }

    // Takes `request`; the part answers one it held before first.
    void hold(QObject* request);
    bool held() const { return !m_request.isNull(); }
    QVariant property(const char* name) const { return m_request ? m_request->property(name) : QVariant(); }
    // Calls the request's answering method (`answer` gets the object) and lets it go; nothing
    // when none is held.
    void answer(const std::function<void(QObject*)>& answer);

private:
    // Lets the request object go; its owner answers it first.
    void drop();

    QObject* m_owner;
    QPointer<QObject> m_request;
};

// The answer methods a request offers, called through its meta-object (the classes are private
// to Qt WebEngine).
void invokeOn(QObject* request, const char* method);
void invokeOn(QObject* request, const char* method, const QString& text);
void invokeOn(QObject* request, const char* method, const QString& first, const QString& second);
void invokeOn(QObject* request, const char* method, const QStringList& list);

} // namespace brindle
