# The shell's panels: vertical tab rail, toasts, dialogs and the page host's own views.
brindle_add_test(test_rail_hover_state SOURCES shell/test_rail_hover_state.cpp LIBS brindle_ui)
brindle_add_test(test_load_bar_state SOURCES shell/test_load_bar_state.cpp LIBS brindle_ui)
brindle_add_test(test_panel_rules SOURCES shell/test_panel_rules.cpp LIBS brindle_ui)

add_library(brindle_panel_test_window STATIC shell/panel_test_window.cpp)
target_link_libraries(brindle_panel_test_window PUBLIC brindle_test_support brindle_ui Qt6::Test)
foreach(name app_toast panel_dialogs vertical_tab_rail page_views)
  brindle_add_test(test_${name} SOURCES shell/test_${name}.cpp
    LIBS brindle_panel_test_window brindle_ui brindle_uiplugin)
endforeach()
