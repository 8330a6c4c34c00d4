// The anchor of the start-up and page-load benchmarks: a Qt Quick window with one
// WebEngineView. It prints "bare: ready" once its first frame is on screen, like
// brindle --print-ready. Given an address, it loads it (about:blank otherwise) and prints
// "bare: page loaded <ms>" when that page has loaded, the time taken from the web view's load
// start to its load success, or "bare: page error <text>" when the load fails.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWebEngineLoadingInfo>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

namespace {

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
        std::printf("bare: page %s\n", qPrintable(outcome));
        std::fflush(stdout);
    }

    QElapsedTimer m_loadTime;
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QUrl address = arguments.size() > 1 ? QUrl::fromUserInput(arguments.at(1)) : QUrl();

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/startup/BareWindow.qml")));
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
