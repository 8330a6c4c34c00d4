// The anchor of the start-up benchmark: a Qt Quick window with one WebEngineView, printing the
// same ready line as brindle --print-ready once its first frame is on screen.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

int main(int argc, char* argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/startup/BareWindow.qml")));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            std::printf("bare: ready\n");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
