#include "scene_compiler.h"

#include <QQmlEngine>
#include <QUrl>

namespace brindle {
namespace {

// Every module the start's QML files import, set up on this thread here so that none holds up
// the compilation below. The controls' modules are not among them: only what opens over the
// browser (its menu, screens and dialogs) and the tips and menus of its buttons and fields are
// made of controls, and those are loaded once they are first wanted. Nor is the shapes module
// (about 3 ms): only the tab sheet, the phone settings and the download badge draw with it.
constexpr const char* kImports = R"(
import QtQuick
import QtQuick.Window
import QtWebEngine
import QtWebChannel
import Brindle
import Brindle.Boot
QtObject {}
)";

} // namespace

SceneCompiler::SceneCompiler(QQmlEngine* engine, const QUrl& scene) : m_imports(engine), m_scene(engine)
{
    m_imports.setData(kImports, QUrl(QStringLiteral("qrc:/qt/qml/Brindle/startup_imports.qml")));
    m_scene.loadUrl(scene, QQmlComponent::Asynchronous);
}

} // namespace brindle
