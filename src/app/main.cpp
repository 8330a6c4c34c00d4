#include "boot_gate.h"
#include "brindle_application.h"
#include "command_line.h"
#include "core/app_config.h"
#include "core/paths.h"
#include "core/platform/reduced_motion_watcher.h"
#include "core/service_endpoint.h"
#include "log.h"
#include "private_windows.h"
#include "qml_registration.h"
#include "quit_on_signal.h"
#include "ready_watcher.h"
#include "scene_compiler.h"
#include "services/desktop_native_side.h"
#include "services/os_browser_integration.h"
#include "services/session_lock_watcher.h"
#include "services/single_instance.h"
#include "services/windows_browser_registration.h"
#include "shell/app_container.h"
#include "software_rendering.h"
#include "startup_timeline.h"
#include "startup_warmup.h"
#include "ut_remote_debug.h"

#include <QIcon>
#include <QLocale>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QTimer>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>
#include <optional>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

int main(int argc, char* argv[])
{
    startup_timeline::begin();
    {
        // Asked for help or the version, the browser answers before the toolkit wants a display.
        QStringList rawArguments;
        for (int i = 0; i < argc; ++i) {
            rawArguments.append(QString::fromLocal8Bit(argv[i]));
        }
        if (const std::optional<CommandLineResult> information = informationRequest(rawArguments)) {
            std::printf("%s", qPrintable(information->text));
            return 0;
        }
    }
    // The engine describes its set-up at every start; a normal start prints only what was asked
    // for. QT_LOGGING_RULES still turns it back on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QtWebEngineQuick::initialize();
    startup_timeline::mark("engine-initialized");
    BrindleApplication app(argc, argv);
    startup_timeline::mark("application");
    BrindleApplication::setApplicationName(QStringLiteral("Brindle"));
    BrindleApplication::setOrganizationName(QStringLiteral("Pell"));
    BrindleApplication::setApplicationVersion(QString::fromLatin1(config::kVersion));
    // Wayland takes the application's id from the desktop file name; X11 desktops match the
    // window to the installed desktop file by it too.
    BrindleApplication::setDesktopFileName(QStringLiteral("brindle"));
    BrindleApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/branding/app_icon_light.png")));
    UtRemoteDebug::installGlobalErrorHandlers();
    quitOnTerminationSignals();
    // The browser ships one formatting locale, whatever the interface language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const CommandLineResult parsed = parseCommandLine(BrindleApplication::arguments());
    switch (parsed.action) {
    case CommandLineResult::Action::ShowHelp:
    case CommandLineResult::Action::ShowVersion:
        std::printf("%s", qPrintable(parsed.text));
        return 0;
    case CommandLineResult::Action::Fail:
        std::fprintf(stderr, "brindle: %s\n", qPrintable(parsed.text));
        return 2;
    case CommandLineResult::Action::Run:
        break;
    }
    const CommandLine& options = parsed.options;
    startup_timeline::setPrinting(options.printReady);
    Paths::setProfile(options.profile);
    if (!options.serviceBase.isEmpty()) {
        ServiceEndpoint::setBase(options.serviceBase);
    }
    // One browser per profile: a later launch hands its address to the running one and ends.
    // Screenshot runs are one-off renders and never hand over.
    SingleInstance instance(Paths::profile().isEmpty() ? Paths::appSupportDir() : Paths::profile());
    if (options.screenshot.isEmpty()) {
        if (instance.handOff(options.startupUrl.toString(),
                             options.privateWindow ? SingleInstance::Window::Private : SingleInstance::Window::Main)) {
            return 0;
        }
        if (!instance.listen()) {
            qCWarning(lcApp, "Another instance could not be reached and the instance socket could not be claimed");
        }
    }
    startup_timeline::mark(preferSoftwareRendering() ? "software-graphics" : "graphics");
    ReducedMotionWatcher reducedMotion;
    AppContainer container({BrindleApplication::systemPaletteIsDark(), reducedMotion.reduceMotion()});
    QObject::connect(&app, &BrindleApplication::systemDarkChanged, &container, &AppContainer::setSystemDark);
    QObject::connect(&reducedMotion, &ReducedMotionWatcher::reduceMotionChanged, &container,
                     &AppContainer::setReduceMotion);
    // Platforms without a settings file to watch are asked again whenever the browser comes back.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &reducedMotion,
                     [&reducedMotion](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive) {
                             reducedMotion.recheck();
                         }
                     });
    // With --private the address is the private window's; the main window starts as it would.
    DesktopNativeSide nativeSide(options.privateWindow ? QString() : options.startupUrl.toString(),
                                 [](const QString& program, const QStringList& arguments) {
                                     return QProcess::startDetached(program, arguments);
                                 });
    OsBrowserIntegration osIntegration(&nativeSide);
#ifdef Q_OS_WIN
    // The first run (or one from a moved installation) tells Windows that Brindle is a browser;
    // later runs only read the registry. After the first frames, as it is no part of a start.
    QTimer::singleShot(0, &app, [] {
        if (!windows_browser_registration::registerForCurrentUser(BrindleApplication::applicationFilePath())) {
            qWarning("Brindle could not be registered as a web browser");
        }
    });
#endif
    QObject::connect(&instance, &SingleInstance::addressReceived, &osIntegration,
                     [&osIntegration](const QString& address) {
                         osIntegration.handleNativeCall(QStringLiteral("incomingUri"), address);
                     });
    container.setOsIntegration(&osIntegration);
    // The first page of a start loads without the wallpaper's sync and decoding beside it; a page
    // slower than this no longer holds them back.
    container.holdStartupWork(std::chrono::seconds(3));
    BootGate gate(&container);
    // The database opens while this thread sets up the QML modules below.
    gate.begin();
    exposeQmlSingletons(&container, &gate);
    // Compiling the window's QML (the shell and every screen it may open) is the longest single
    // step of a start. Begun here, most of it runs on the QML engine's loader thread while the boot
    // and the web engine start on this one; the load below waits for what is left.
    QQmlApplicationEngine engine;
    prepareChromeEngine(&engine);
    const QUrl mainScene(QStringLiteral("qrc:/qt/qml/Brindle/qml/shell/Main.qml"));
    const SceneCompiler compiling(&engine, mainScene);
    startup_timeline::mark("qml-imports");
    // Begun once the modules are set up (which read the font database themselves); the web engine
    // start below spends most of its time waiting for its helper process, which leaves them room.
    StartupWarmup warmup;
    // Booting takes a few milliseconds; done before the scene, the window is built straight into
    // the browser (or the boot error), and the start-up page begins loading while the scene is
    // still being built instead of a turn and a frame later.
    gate.boot();
    startup_timeline::mark("boot");
    // The web engine starts with the first profile. Started here, its threads and helper
    // processes come up while the scene is built.
    if (gate.phase() == BootGate::Phase::Ready) {
        container.webProfile();
        startup_timeline::mark("web-engine");
    }
    warmup.startLibraries();
    // The scene lays out text from its first objects on.
    warmup.awaitFonts();
    startup_timeline::mark("fonts");
    engine.load(mainScene);
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    startup_timeline::mark("scene");
    if (!window) {
        std::fprintf(stderr, "brindle: the main window could not be created\n");
        return 1;
    }

    if (options.windowSize.isValid()) {
        window->resize(options.windowSize);
    }

    nativeSide.setWindow(window);
    QObject::connect(&instance, &SingleInstance::addressReceived, window, [window] {
        window->show();
        window->raise();
        window->requestActivate();
    });

    // The vault forgets its key while the desktop is locked and opens again (from the key store,
    // where it can) once it is unlocked; a minimised window keeps it as it is.
    // Reaching the bus and the key store waits for them, so it is done once the window is up.
    QTimer::singleShot(0, &container, [&container] {
        container.credentialVault(); // opens itself from the key store where it can
        auto* sessionLock = new SessionLockWatcher(QString(), &container);
        QObject::connect(sessionLock, &SessionLockWatcher::locked, &container,
                         [&container] { container.credentialVault()->lock(); });
        QObject::connect(sessionLock, &SessionLockWatcher::unlocked, &container,
                         [&container] { container.credentialVault()->initialize(); });
    });
    ReadyWatcher watcher(&gate, window, options);
    // Declared after the container, so every private window (and its scope) goes before it.
    PrivateWindows privateWindows(container, options.windowSize);
    // A picture (and its keys) is of the newest window: a private one where one was opened.
    QObject::connect(&privateWindows, &PrivateWindows::opened, &watcher, &ReadyWatcher::followWindow);
    QObject::connect(&instance, &SingleInstance::privateWindowRequested, &privateWindows,
                     [&privateWindows](const QString& address) {
                         if (QQuickWindow* opened = privateWindows.open(address)) {
                             opened->raise();
                             opened->requestActivate();
                         }
                     });
    if (options.privateWindow && gate.phase() == BootGate::Phase::Ready) {
        privateWindows.open(options.startupUrl.toString());
    }
    UtRemoteDebug::instance().start();
    const int code = BrindleApplication::exec();
    return code != 0 ? code : watcher.exitCode();
}
