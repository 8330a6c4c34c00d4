/*
 * Switches Qt Quick to its software renderer when the shared OpenGL context's renderer name
 * contains that of a known CPU rasteriser. Without a usable context, surface or name the string
 * stays empty and matches nothing, so the graphics API is left alone.
 */
#include "software_rendering.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <array>

namespace brindle {
namespace {

// The context the web engine asked for before the application was created: asking it costs no
// driver start of its own.
QString sharedContextRenderer()
{
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (!shared) {
        return {};
    }
    // OpenGL answers only while the context is current on a surface; this one needs no window.
    QOffscreenSurface surface;
    surface.setFormat(shared->format());
    surface.create();
    if (!surface.isValid() || !shared->makeCurrent(&surface)) {
        return {};
    }
    const auto* name = reinterpret_cast<const char*>(shared->functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    shared->doneCurrent();
    return renderer;
}

} // namespace

bool isSoftwareRasterizer(QStringView renderer)
{
    static constexpr std::array kNames{u"llvmpipe",    u"softpipe",    u"software rasterizer",          u"swrast",
                                       u"swiftshader", u"gdi generic", u"microsoft basic render driver"};
    // A part of the name is enough, in either case: "LLVMpipe (256 bits)" matches llvmpipe.
    for (const char16_t* name : kNames) {
        if (renderer.contains(QStringView(name), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

bool preferSoftwareRendering()
{
    // Evaluated left to right, so the context is made current only when neither variable is set
    // and OpenGL is the chosen API.
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND") ||
        QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL || !isSoftwareRasterizer(sharedContextRenderer())) {
        return false;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

} // namespace brindle
