# The brindle executable and its QML module. Defined from the project root so that the QML
# files under qml/ and the artwork under assets/ keep their paths inside the module.
add_executable(brindle
  src/app/main.cpp
  src/app/brindle_application.cpp
  src/app/qml_registration.cpp
  src/app/ready_watcher.cpp
  src/app/mesh_backdrop_item.cpp
)
target_compile_definitions(brindle PRIVATE BRINDLE_VERSION="${PROJECT_VERSION}")
target_include_directories(brindle PRIVATE src/app)
target_link_libraries(brindle PRIVATE
  brindle_app Qt6::Qml Qt6::Quick Qt6::QuickControls2 Qt6::WebEngineQuick)
set_target_properties(brindle PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

qt_add_qml_module(brindle
  URI Brindle
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  QML_FILES
    qml/shell/Main.qml
    qml/shell/BootGatePage.qml
    qml/shell/BrindleBrowserApp.qml
    qml/shell/ShellComingPage.qml
    qml/pell_ui/BirdLoader.qml
    qml/pell_ui/PellMeshAtmosphere.qml
    qml/pell_ui/SettingsAboutHero.qml
)

qt_add_resources(brindle brindle_artwork PREFIX "/" FILES
  assets/bird_loader/bird_loader_wing_left.png
  assets/bird_loader/bird_loader_body.png
  assets/bird_loader/bird_loader_wing_right.png
)
brindle_embed_fonts(brindle)
