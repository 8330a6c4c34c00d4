# Turns the command-line table of README.md into the rows the program's option parser and its
# --help text are built from, so the two can never tell different stories.
#   cmake -DREADME=README.md -DOUTPUT=command_line_table.inc -P CommandLineTable.cmake
# Each row of the table's first column is `--name` or `--name VALUE`; the second is the meaning.
# Read whole and split by hand: a semicolon in the text would otherwise split a line in two.
file(READ "${README}" text)
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(in_section FALSE)
set(rows "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## ")
    if(line STREQUAL "## Command line")
      set(in_section TRUE)
    elseif(in_section)
      break()
    endif()
  elseif(in_section AND line MATCHES "^\\| `--([a-z][a-z-]*)( ([^`]+))?` \\| (.*) \\|$")
    set(name "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_3}")
    set(meaning "${CMAKE_MATCH_4}")
    # Terminal text: the Markdown code marks go, the words stay.
    string(REPLACE "`" "" meaning "${meaning}")
    string(REPLACE "<semicolon>" ";" meaning "${meaning}")
    string(APPEND rows "    {\"${name}\", \"${value}\", R\"table(${meaning})table\"},\n")
  endif()
endforeach()
if(rows STREQUAL "")
  message(FATAL_ERROR "${README} has no command-line table under \"## Command line\"")
endif()
set(content "// Generated from the command-line table of README.md by cmake/CommandLineTable.cmake.\n${rows}")
# Rewritten only when it changed, so an edit elsewhere in the README rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
