#pragma once

#include "os_browser_integration.h"

#include <QPointer>
#include <QString>

class QWindow;

namespace brindle {

// Our own native side of the OS integration channel: the start-up address comes from the
// command line, later ones from a second launch (SingleInstance), the title goes to the main
// window, and the default-browser request goes to the desktop's own tool (xdg-settings on
// Linux). Windows lets only the user choose the default browser: the request opens Brindle's
// page of the default-apps settings (it is listed there once windows_browser_registration has
// run), and the settings request falls back to the client's default-apps page.
class DesktopNativeSide : public OsBrowserChannel {
public:
    using ProcessStarter = OsBrowserIntegration::ProcessStarter;

    DesktopNativeSide(QString startupAddress, ProcessStarter startProcess);

    // The window the title goes to. A title asked for before there was a window (the shell sends
    // its first one while the scene is still being built) is given to it now, before its first
    // frame.
    void setWindow(QWindow* window);
    QVariant invoke(const QString& method, const QVariant& argument) override;

    // The desktop entry name under which Brindle registers as a web browser.
    static constexpr const char* kDesktopEntry = "brindle.desktop";
    // Windows' default-apps page for one registered application (Windows 11; Windows 10 shows
    // the whole list).
    static constexpr const char* kWindowsDefaultAppsPage = "ms-settings:defaultapps?registeredAppUser=Brindle";

private:
    QString m_startupAddress;
    ProcessStarter m_startProcess;
    QPointer<QWindow> m_window;
    QString m_pendingTitle;
};

} // namespace brindle
