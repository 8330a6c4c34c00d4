#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;
class QWebEngineLoadingInfo;

namespace brindle {

class BootGate;

// For --print-ready with a start-up address: prints how long that first page took to load in
// the page host, from the web view's load start to its load success. The duration is taken in
// the process, so benchmarks can compare page loading without the cost of start-up.
class StartupPageReporter : public QObject {
    Q_OBJECT

public:
    StartupPageReporter(BootGate* gate, QQuickWindow* window, QObject* parent = nullptr);

private slots:
    void onLoadingChanged(const QWebEngineLoadingInfo& info);

private:
    void watchShell();
    void watchWebView();
    void report(const QString& outcome);

    BootGate* m_gate;
    QQuickWindow* m_window;
    QMetaObject::Connection m_shellWatch;
    QPointer<QQuickItem> m_webView;
    QElapsedTimer m_loadTime;
    bool m_done = false;
};

} // namespace brindle
