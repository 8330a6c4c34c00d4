// The Windows side: the session's lock and unlock notifications (WM_WTSSESSION_CHANGE), heard by
// a message-only window of our own, so that no visible window is needed. Qt's event loop
// dispatches the thread's window messages, so the window procedure runs on the event loop.
#include "session_lock_watcher.h"

#include <QMetaObject>

#include <windows.h>
#include <wtsapi32.h>

namespace brindle {
namespace {

constexpr wchar_t kWindowClass[] = L"BrindleBrowserSessionLock";

LRESULT CALLBACK sessionWindowProc(HWND window, UINT message, WPARAM kind, LPARAM data)
{
    if (message == WM_WTSSESSION_CHANGE && (kind == WTS_SESSION_LOCK || kind == WTS_SESSION_UNLOCK)) {
        auto* watcher = reinterpret_cast<QObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (watcher) {
            QMetaObject::invokeMethod(watcher, "handleLockChange", Qt::DirectConnection,
                                      Q_ARG(bool, kind == WTS_SESSION_LOCK));
        }
        return 0;
    }
    return DefWindowProcW(window, message, kind, data);
}

} // namespace

SessionLockWatcher::SessionLockWatcher(const QString&, QObject* parent) : QObject(parent)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = sessionWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass); // fails harmlessly when a second watcher registers it again
    HWND window = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (!window) {
        return;
    }
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<QObject*>(this)));
    if (!WTSRegisterSessionNotification(window, NOTIFY_FOR_THIS_SESSION)) {
        DestroyWindow(window);
        return;
    }
    m_window = window;
    m_listening = true;
}

SessionLockWatcher::~SessionLockWatcher()
{
    if (m_window) {
        HWND window = static_cast<HWND>(m_window);
        WTSUnRegisterSessionNotification(window);
        DestroyWindow(window);
    }
}

} // namespace brindle
