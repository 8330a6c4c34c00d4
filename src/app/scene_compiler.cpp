#include "scene_compiler.h"

#include <QQmlEngine>
#include <QUrl>

namespace brindle {
namespace {

// Every module the window's QML files import, and those the controls' own files import (set up on
// this thread here, none holds up the compilation below). The file dialog's module is not among
// them: the dialog is built on first use, by its address.
constexpr const char* kImports = R"(
import QtQuick
import QtQuick.Window
import QtQuick.Templates
import QtQuick.Controls.impl
import QtQuick.Controls.Basic
import QtQuick.Controls.Basic.impl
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
