# Fails when a folder of src/ includes a header of a folder above it. Run by the build (target
# brindle_layers, which every library waits for), so a wrong include stops the build at once and
# names the line. The order, from the bottom: core, dev beside it, services, providers, browser,
# shell, app. Usage: cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.24)

set(allowed_core core)
set(allowed_dev dev core)
set(allowed_services services core)
set(allowed_providers providers services dev core)
set(allowed_browser browser providers services dev core)
set(allowed_shell shell browser providers services dev core)
set(allowed_app app shell browser providers services dev core)
set(layers core dev services providers browser shell app)

set(findings "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z_]+)/.*" "\\1" target "${line}")
      if(target IN_LIST layers AND NOT target IN_LIST allowed_${layer})
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        list(JOIN allowed_${layer} ", " shown_allowed)
        string(APPEND findings "  src/${shown}: ${line} (${layer} may include only: ${shown_allowed})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(findings)
  message(FATAL_ERROR "A layer includes a layer above it:\n${findings}")
endif()
file(TOUCH "${STAMP}")
