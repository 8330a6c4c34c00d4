#pragma once

#include <QQmlEngine>

namespace brindle {

// A QML singleton that C++ made and keeps: without this, an engine that got it from a static
// create() would take it over and destroy it with itself.
template <typename T> T* cppOwnedSingleton(T* object)
{
    if (object) {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    }
    return object;
}

} // namespace brindle
