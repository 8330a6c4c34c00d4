#include "scene_compiler.h"

#include <QQmlEngine>
#include <QUrl>

namespace brindle {
namespace {

// Every module the window's QML files import.
constexpr const char* kImports = R"(
import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import QtWebEngine
import QtWebChannel
import Brindle
import Brindle.Core
QtObject {}
)";

} // namespace

SceneCompiler::SceneCompiler(QQmlEngine* engine, const QUrl& scene)
    : m_imports(engine), m_scene(engine)
{
    m_imports.setData(kImports, QUrl(QStringLiteral("qrc:/qt/qml/Brindle/startup_imports.qml")));
    m_scene.loadUrl(scene, QQmlComponent::Asynchronous);
}

} // namespace brindle
