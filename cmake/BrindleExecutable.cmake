# The QML module (screens, the look-and-feel kit, their artwork and fonts) as a static library,
# so that tests can load the real screens in-process, and the brindle executable around it.
# Defined from the project root so that qml/ and assets/ keep their paths inside the module.
# Every .qml file under qml/ and every C++ file under src/shell/ (view logic exposed to QML)
# belongs to the module; re-run cmake after adding one.
file(GLOB_RECURSE BRINDLE_QML_FILES RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS qml/*.qml)
file(GLOB BRINDLE_SHELL_SOURCES RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS src/shell/*.cpp src/shell/*.h)
file(GLOB BRINDLE_ARTWORK RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
  assets/bird_loader/*.png assets/branding/*.png)

qt_add_library(brindle_ui STATIC)
qt_add_qml_module(brindle_ui
  URI Brindle
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/Brindle
  QML_FILES ${BRINDLE_QML_FILES}
  SOURCES
    src/app/brindle_application.cpp src/app/brindle_application.h
    src/app/mesh_backdrop_item.cpp src/app/mesh_backdrop_item.h
    src/app/qml_registration.cpp src/app/qml_registration.h
    src/app/ready_watcher.cpp src/app/ready_watcher.h
    src/app/startup_page_reporter.cpp src/app/startup_page_reporter.h
    src/app/startup_timeline.cpp src/app/startup_timeline.h
    ${BRINDLE_SHELL_SOURCES}
)
target_include_directories(brindle_ui PUBLIC src/app src/shell src)
# Qt Test drives the key presses of scripted screenshots (--screenshot-keys).
target_link_libraries(brindle_ui PUBLIC brindle_app Qt6::Qml Qt6::Quick Qt6::QuickControls2 Qt6::Test)
qt_add_resources(brindle_ui brindle_artwork PREFIX "/" FILES ${BRINDLE_ARTWORK})
brindle_embed_fonts(brindle_ui)

add_executable(brindle src/app/main.cpp)
target_compile_definitions(brindle PRIVATE BRINDLE_VERSION="${PROJECT_VERSION}")
target_link_libraries(brindle PRIVATE brindle_ui brindle_uiplugin Qt6::WebEngineQuick)
set_target_properties(brindle PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
