# The QML module (screens, the look-and-feel kit, their artwork and fonts) as a static library,
# so that tests can load the real screens in-process, and the brindle executable around it.
# Defined from the project root so that qml/ and assets/ keep their paths inside the module.
qt_add_library(brindle_ui STATIC)
qt_add_qml_module(brindle_ui
  URI Brindle
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/Brindle
  QML_FILES
    qml/shell/Main.qml
    qml/shell/BootGatePage.qml
    qml/shell/BrindleBrowserApp.qml
    qml/shell/ShellComingPage.qml
    qml/pell_ui/BirdLoader.qml
    qml/pell_ui/PellMeshAtmosphere.qml
    qml/pell_ui/SettingsAboutHero.qml
  SOURCES
    src/app/brindle_application.cpp src/app/brindle_application.h
    src/app/mesh_backdrop_item.cpp src/app/mesh_backdrop_item.h
    src/app/qml_registration.cpp src/app/qml_registration.h
    src/app/ready_watcher.cpp src/app/ready_watcher.h
)
target_include_directories(brindle_ui PUBLIC src/app)
target_link_libraries(brindle_ui PUBLIC brindle_app Qt6::Qml Qt6::Quick Qt6::QuickControls2)
qt_add_resources(brindle_ui brindle_artwork PREFIX "/" FILES
  assets/bird_loader/bird_loader_wing_left.png
  assets/bird_loader/bird_loader_body.png
  assets/bird_loader/bird_loader_wing_right.png
)
brindle_embed_fonts(brindle_ui)

add_executable(brindle src/app/main.cpp)
target_compile_definitions(brindle PRIVATE BRINDLE_VERSION="${PROJECT_VERSION}")
target_link_libraries(brindle PRIVATE brindle_ui brindle_uiplugin Qt6::WebEngineQuick)
set_target_properties(brindle PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
