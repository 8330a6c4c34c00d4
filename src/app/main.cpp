#include "app_container.h"
#include "boot_gate.h"
#include "brindle_application.h"
#include "command_line.h"
#include "core/paths.h"
#include "core/platform/reduced_motion.h"
#include "core/service_endpoint.h"
#include "qml_registration.h"
#include "ready_watcher.h"
#include "ut_remote_debug.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

void registerEmbeddedFonts()
{
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext()) {
        if (QFontDatabase::addApplicationFont(fonts.next()) < 0) {
            qWarning("Could not load the embedded font %s", qPrintable(fonts.filePath()));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QtWebEngineQuick::initialize();
    BrindleApplication app(argc, argv);
    BrindleApplication::setApplicationName(QStringLiteral("Brindle"));
    BrindleApplication::setOrganizationName(QStringLiteral("Pell"));
    BrindleApplication::setApplicationVersion(QStringLiteral(BRINDLE_VERSION));
    UtRemoteDebug::installGlobalErrorHandlers();
    // The browser ships one formatting locale, whatever the interface language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const CommandLineResult parsed = parseCommandLine(BrindleApplication::arguments());
    switch (parsed.action) {
    case CommandLineResult::Action::ShowHelp:
        std::printf("%s", qPrintable(parsed.text));
        return 0;
    case CommandLineResult::Action::Fail:
        std::fprintf(stderr, "brindle: %s\n", qPrintable(parsed.text));
        return 2;
    case CommandLineResult::Action::Run:
        break;
    }
    const CommandLine& options = parsed.options;
    Paths::setProfile(options.profile);
    if (!options.serviceBase.isEmpty()) {
        ServiceEndpoint::setBase(options.serviceBase);
    }
    registerEmbeddedFonts();

    AppContainer container({BrindleApplication::systemPaletteIsDark(), systemPrefersReducedMotion(), options.startupUrl});
    QObject::connect(&app, &BrindleApplication::systemDarkChanged, &container, &AppContainer::setSystemDark);
    BootGate gate(&container);
    registerQmlSingletons(&container, &gate);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brindle/qml/shell/Main.qml")));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "brindle: the main window could not be created\n");
        return 1;
    }

    ReadyWatcher watcher(&gate, window, options.screenshot, options.printReady);
    gate.start();
    UtRemoteDebug::instance().start();
    const int code = BrindleApplication::exec();
    return code != 0 ? code : watcher.exitCode();
}
