# The desktop chrome views: their rules in C++ and the real components in an offscreen view.
brindle_add_test(test_chrome_logic SOURCES shell/test_chrome_logic.cpp LIBS brindle_ui)
brindle_add_test(test_record_list SOURCES shell/test_record_list.cpp LIBS brindle_ui)
brindle_add_test(test_desktop_home_model SOURCES shell/test_desktop_home_model.cpp LIBS brindle_ui)

add_library(brindle_chrome_test_window STATIC shell/chrome_test_window.cpp)
target_link_libraries(brindle_chrome_test_window PUBLIC brindle_test_support brindle_ui Qt6::Test Qt6::QuickTest Qt6::Quick)
foreach(name desktop_chrome_view desktop_home_view in_app_keyboard)
  brindle_add_test(test_${name} SOURCES shell/test_${name}.cpp
    LIBS brindle_chrome_test_window brindle_ui brindle_uiplugin)
endforeach()

# Outside text is never markup in the chrome, and the chrome never fetches from the network.
brindle_add_test(test_qml_plain_text_rule SOURCES shell/test_qml_plain_text_rule.cpp)
target_compile_definitions(test_qml_plain_text_rule PRIVATE BRINDLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
brindle_add_test(test_plain_text_views SOURCES shell/test_plain_text_views.cpp
  LIBS brindle_chrome_test_window brindle_ui brindle_uiplugin brindle_web_test_support)
