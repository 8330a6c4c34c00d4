# What the two programs need to be proper Windows programs. Untried: no Windows build has run
# this yet (see docs/windows.md).
if(NOT WIN32)
  return()
endif()

# Windowed programs: no console opens beside the browser, nor beside the updater it starts
# detached (whose messages then go nowhere; it runs unseen anyway). Qt's entry-point library
# supplies the WinMain that this asks for.
set_target_properties(brindle brindle_updater PROPERTIES WIN32_EXECUTABLE ON)

# The icon and version record of each program, from one template.
foreach(target_and_text IN ITEMS "brindle|Brindle" "brindle_updater|Brindle updater")
  string(REPLACE "|" ";" parts "${target_and_text}")
  list(GET parts 0 target)
  list(GET parts 1 BRINDLE_RC_DESCRIPTION)
  get_target_property(BRINDLE_RC_NAME ${target} OUTPUT_NAME)
  if(NOT BRINDLE_RC_NAME)
    set(BRINDLE_RC_NAME ${target})
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/brindle.rc.in ${PROJECT_BINARY_DIR}/windows/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/windows/${target}.rc)
endforeach()
