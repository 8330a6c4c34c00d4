#pragma once

#include <QStringView>

namespace brindle {

// Whether an OpenGL renderer's name is that of a driver that draws on the CPU: Mesa's llvmpipe,
// softpipe and swrast, SwiftShader, and Windows' own software drivers.
bool isSoftwareRasterizer(QStringView renderer);

// Where OpenGL only draws on the CPU (a machine or a virtual machine without a usable graphics
// card, many remote desktops), Qt Quick's own software renderer draws the windows instead.
// It repaints only what changed; OpenGL on such a driver redraws the whole window for every
// frame, compiling its shaders on the first, and every frame's rasterising takes the processor
// cores the pages are loading on. The web engine then composites its pages in software too.
// A renderer chosen in the environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left as it is.
// Called once the application object exists and before the first window and the web engine's
// start; returns whether it chose the software renderer.
bool preferSoftwareRendering();

} // namespace brindle
