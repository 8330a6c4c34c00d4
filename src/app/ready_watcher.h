#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QQuickWindow;

namespace brindle {

class BootGate;
struct CommandLine;

// Waits until the window has drawn the outcome of the boot (the root application or the
// gate's error), then prints the ready line and/or writes the screenshot and quits.
class ReadyWatcher : public QObject {
    Q_OBJECT

public:
    ReadyWatcher(BootGate* gate, QQuickWindow* window, const CommandLine& options, QObject* parent = nullptr);

    // Exit code for the screenshot run: 0 when the picture was written.
    int exitCode() const { return m_exitCode; }
    // The screenshot keys go to `window` and the picture is of it (readiness is still the main
    // window's); a window that closes before gives them back to the main one.
    void followWindow(QQuickWindow* window);

private:
    void onFrame();
    void pressScreenshotKeys();
    void writeScreenshot();
    void writeReadyFile() const;

    BootGate* m_gate;
    QQuickWindow* m_window;
    QPointer<QQuickWindow> m_followed;
    QString m_screenshotPath;
    int m_screenshotDelayMs;
    QStringList m_screenshotKeys;
    bool m_printReady;
    QString m_readyFile;
    int m_framesSinceBoot = 0;
    bool m_done = false;
    int m_exitCode = 0;
};

} // namespace brindle
