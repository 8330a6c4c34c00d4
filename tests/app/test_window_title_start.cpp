// The window's title at start, wired in the program's order: the boot runs before the scene, so
// the shell sends its first title while the window is still being built, before the native side
// has it. The window must carry that title from its first frame.
#include "running_browser.h"
#include "support/temp_profile.h"

#include <QQmlEngineExtensionPlugin>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

class TestWindowTitleStart : public QObject {
    Q_OBJECT

private slots:
    void homeStartShowsTheProductNameFromTheFirstFrame()
    {
        test::TempProfile profile;
        InMemoryKeyStore keyStore;
        AppContainer container{{.keyStore = &keyStore}};
        BootGate gate{&container};
        DesktopNativeSide native{QString(), [](const QString&, const QStringList&) { return true; }};
        OsBrowserIntegration os{&native};
        container.setOsIntegration(&os);
        exposeQmlSingletons(&container, &gate);
        gate.boot();
        QCOMPARE(gate.phase(), BootGate::Phase::Ready);
        QQmlApplicationEngine engine;
        prepareChromeEngine(&engine);
        engine.load(QUrl("qrc:/qt/qml/Brindle/qml/shell/Main.qml"));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        QVERIFY(window);
        native.setWindow(window);
        // No event has been handled yet, so no frame has been drawn.
        QCOMPARE(window->title(), QString("Vesk Browser"));
        LocalDb::close();
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestWindowTitleStart>(argc, argv); }

#include "test_window_title_start.moc"
