# Roboto and the Material Design icon font are embedded from the Debian font packages at build
# time so that no font file is committed and the look never depends on what the user has installed.
set(BRINDLE_ROBOTO_DIR "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"
    CACHE PATH "Folder holding Roboto-*.ttf")
set(BRINDLE_MATERIAL_ICONS_FONT
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
    CACHE FILEPATH "The Material Design icon font")

set(BRINDLE_ROBOTO_STYLES Regular Medium Bold Light Italic BoldItalic)

# Adds the fonts to TARGET's resources under :/fonts/.
function(brindle_embed_fonts target)
  set(files "")
  foreach(style IN LISTS BRINDLE_ROBOTO_STYLES)
    set(src "${BRINDLE_ROBOTO_DIR}/Roboto-${style}.ttf")
    if(NOT EXISTS "${src}")
      message(FATAL_ERROR "Missing ${src}: run scripts/install-deps.sh")
    endif()
    set_source_files_properties("${src}" PROPERTIES QT_RESOURCE_ALIAS "Roboto-${style}.ttf")
    list(APPEND files "${src}")
  endforeach()
  if(NOT EXISTS "${BRINDLE_MATERIAL_ICONS_FONT}")
    message(FATAL_ERROR "Missing ${BRINDLE_MATERIAL_ICONS_FONT}: run scripts/install-deps.sh")
  endif()
  set_source_files_properties("${BRINDLE_MATERIAL_ICONS_FONT}"
      PROPERTIES QT_RESOURCE_ALIAS "MaterialIcons-Regular.ttf")
  list(APPEND files "${BRINDLE_MATERIAL_ICONS_FONT}")
  qt_add_resources(${target} brindle_fonts PREFIX "/fonts" FILES ${files})
endfunction()
