// The anchor of the start-up and page-load benchmarks: a Qt Quick window with one
// WebEngineView. It prints "bare: ready" once its first frame is on screen, like
// brindle --print-ready. Given an address, it loads it (about:blank otherwise) and prints
// "bare: page loaded <ms>" when that page has loaded, the time taken from the web view's load
// start to its load success, or "bare: page error <text>" when the load fails. Like brindle, it
// marks the phases of its start as "bare: at <ms since main> <phase>" lines, so the benchmark
// can set the two timelines side by side.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWebEngineLoadingInfo>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

namespace {

QElapsedTimer& sinceMain()
{
    static QElapsedTimer timer;
    return timer;
}

void mark(const char* phase)
{
    std::printf("bare: at %.1f %s\n", double(sinceMain().nsecsElapsed()) / 1e6, phase);
    std::fflush(stdout);
}

class PageLoadReporter : public QObject {
    Q_OBJECT

public:
    explicit PageLoadReporter(QObject* webView) : QObject(webView)
    {
        // The web view's class is private to Qt; its signal is reached by name.
        connect(webView, SIGNAL(loadingChanged(QWebEngineLoadingInfo)), this,
                SLOT(onLoadingChanged(QWebEngineLoadingInfo)));
    }

private slots:
    void onLoadingChanged(const QWebEngineLoadingInfo& info)
    {
        if (m_done) {
            return;
        }
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && !m_loadTime.isValid()) {
            m_loadTime.start();
            mark("load-started");
        } else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
            report(m_loadTime.isValid()
                       ? QStringLiteral("loaded %1").arg(double(m_loadTime.nsecsElapsed()) / 1e6, 0, 'f', 1)
                       : QStringLiteral("error load start not seen"));
        } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
            report(QStringLiteral("error %1").arg(info.errorString()));
        }
    }

private:
    void report(const QString& outcome)
    {
        m_done = true;
        mark("page-ended");
        std::printf("bare: page %s\n", qPrintable(outcome));
        std::fflush(stdout);
    }

    QElapsedTimer m_loadTime;
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[])
{
    sinceMain().start();
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    mark("application");
    const QStringList arguments = QGuiApplication::arguments();
    const QUrl address = arguments.size() > 1 ? QUrl::fromUserInput(arguments.at(1)) : QUrl();

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/startup/BareWindow.qml")));
    mark("scene");
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    auto* webView = window ? window->findChild<QQuickItem*>(QStringLiteral("webView")) : nullptr;
    if (!webView) {
        return 1;
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            mark("ready");
            std::printf("bare: ready\n");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    if (address.isEmpty()) {
        webView->setProperty("url", QUrl(QStringLiteral("about:blank")));
    } else {
        new PageLoadReporter(webView);
        webView->setProperty("url", address);
    }
    return QGuiApplication::exec();
}

#include "bare_webengine_window.moc"
