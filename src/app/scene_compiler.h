#pragma once

#include <QQmlComponent>

class QQmlEngine;
class QUrl;

namespace brindle {

// Compiles the window's QML on the engine's loader thread while this thread goes on with the rest
// of the start. The modules it imports are set up here first, on this thread: each asks this
// thread to initialise it, and the loader thread would otherwise wait for the load that needs
// the scene. Loading the same address on the engine later takes what is compiled and waits only
// for what is left.
class SceneCompiler {
public:
    SceneCompiler(QQmlEngine* engine, const QUrl& scene);

private:
    QQmlComponent m_imports;
    QQmlComponent m_scene;
};

} // namespace brindle
