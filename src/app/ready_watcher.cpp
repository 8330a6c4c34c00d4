#include "ready_watcher.h"

#include "boot_gate.h"
#include "command_line.h"
#include "startup_page_reporter.h"
#include "startup_timeline.h"
#include "synthetic_keys.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>
#include <cstdio>

namespace brindle {
namespace {

// Frames to let pass after the boot finished before the window counts as ready: the first
// builds the new page, the second shows its pictures.
constexpr int kSettleFrames = 2;

// Time for what the keys opened to finish animating before the picture.
constexpr int kAfterKeysMs = 600;

} // namespace

ReadyWatcher::ReadyWatcher(BootGate* gate, QQuickWindow* window, const CommandLine& options, QObject* parent)
    : QObject(parent), m_gate(gate), m_window(window), m_screenshotPath(options.screenshot),
      m_screenshotDelayMs(options.screenshotDelayMs), m_screenshotKeys(options.screenshotKeys),
      m_printReady(options.printReady), m_readyFile(options.readyFile)
{
    connect(m_window, &QQuickWindow::frameSwapped, this, &ReadyWatcher::onFrame, Qt::QueuedConnection);
    connect(m_gate, &BootGate::phaseChanged, m_window, &QQuickWindow::update);
    if (m_printReady && !options.startupUrl.isEmpty()) {
        new StartupPageReporter(m_gate, m_window, this);
    }
}

void ReadyWatcher::onFrame()
{
    if (m_done || m_gate->phase() == BootGate::Phase::Booting) {
        return;
    }
    if (++m_framesSinceBoot < kSettleFrames) {
        m_window->update();
        return;
    }
    m_done = true;
    startup_timeline::mark("ready");
    if (m_printReady) {
        std::printf("brindle: ready %s\n", m_gate->phase() == BootGate::Phase::Ready ? "app" : "error");
        std::fflush(stdout);
    }
    if (!m_readyFile.isEmpty()) {
        writeReadyFile();
    }
    if (m_screenshotPath.isEmpty()) {
        return;
    }
    if (!m_screenshotKeys.isEmpty()) {
        QTimer::singleShot(m_screenshotDelayMs, this, &ReadyWatcher::pressScreenshotKeys);
    } else if (m_screenshotDelayMs > 0) {
        QTimer::singleShot(m_screenshotDelayMs, this, &ReadyWatcher::writeScreenshot);
    } else {
        writeScreenshot();
    }
}

void ReadyWatcher::followWindow(QQuickWindow* window) { m_followed = window; }

void ReadyWatcher::pressScreenshotKeys()
{
    pressSyntheticKeys(m_followed ? m_followed.data() : m_window, m_screenshotKeys);
    QTimer::singleShot(kAfterKeysMs, this, &ReadyWatcher::writeScreenshot);
}

// The updater polls for the file, so it must never see it half written: QSaveFile writes a
// temporary name and renames it into place.
void ReadyWatcher::writeReadyFile() const
{
    QSaveFile file(m_readyFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(QCoreApplication::applicationPid())) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "brindle: could not write the ready file %s\n", qPrintable(m_readyFile));
    }
}

void ReadyWatcher::writeScreenshot()
{
    const QImage picture = (m_followed ? m_followed.data() : m_window)->grabWindow();
    if (picture.isNull() || !picture.save(m_screenshotPath, "PNG")) {
        std::fprintf(stderr, "brindle: could not write the screenshot to %s\n", qPrintable(m_screenshotPath));
        m_exitCode = 1;
    }
    QCoreApplication::exit(m_exitCode);
}

} // namespace brindle
