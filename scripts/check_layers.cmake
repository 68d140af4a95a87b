cmake_minimum_required(VERSION 3.25)
# Fails when a file of the game includes a header from a folder above its own,
# or when the data generator includes a game header other than the tables and
# the replay format. The rules are the table in scripts/layers.cmake.
# Usage: cmake -DROOT=<source dir> -P scripts/check_layers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

if(NOT ROOT)
  message(FATAL_ERROR "check_layers: pass -DROOT=<source dir>")
endif()

set(violations "")
foreach(entry ${VELKARO_LAYER_RULES})
  string(FIND "${entry}" ":" colon)
  string(SUBSTRING "${entry}" 0 ${colon} folder)
  velkaro_layer_allows(${folder} may)
  list(APPEND may ${folder})
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
  foreach(f ${files})
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" path "${line}")
      string(REGEX REPLACE "/.*" "" top "${path}")
      list(FIND VELKARO_GAME_FOLDERS "${top}" known)
      if(known EQUAL -1)
        continue()
      endif()
      # Allowed when the path is an allowed header or lies below an allowed
      # folder.
      set(ok FALSE)
      foreach(allowed ${may})
        string(LENGTH "${allowed}/" n)
        string(SUBSTRING "${path}/" 0 ${n} head)
        if(path STREQUAL allowed OR head STREQUAL "${allowed}/")
          set(ok TRUE)
          break()
        endif()
      endforeach()
      if(NOT ok)
        file(RELATIVE_PATH rel "${ROOT}" "${f}")
        string(APPEND violations "  ${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that reach up a layer (see ARCHITECTURE.md):\n${violations}")
endif()
