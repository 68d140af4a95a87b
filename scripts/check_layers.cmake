cmake_minimum_required(VERSION 3.25)
# Fails when a file of the game includes a header from a folder above its own.
# Usage: cmake -DROOT=<source dir> -P scripts/check_layers.cmake
#
# The layers, bottom to top (a folder may include its own layer and those
# below):
#   platform
#   world, assets, records      (world <- assets <- records inside the layer)
#   combat, enemies, stages     (enemies above combat; the stage folders,
#                                each stage's own rows and bosses, above both)
#   frontend
#   app
# server/ (the reference score server) is no layer: it includes none of the
# game's folders, and none of them includes it.
# Each entry: folder, then the folders it may include besides itself.
set(allowed
  "platform:"
  "world:platform"
  "assets:platform world"
  "records:platform world assets"
  "combat:platform world assets records"
  "enemies:platform world assets records combat"
  "stages:platform world assets records combat enemies"
  "frontend:platform world assets records"
  "app:platform world assets records combat enemies stages frontend"
  "server:")
set(folders platform world assets records combat enemies stages frontend app server)

if(NOT ROOT)
  message(FATAL_ERROR "check_layers: pass -DROOT=<source dir>")
endif()

set(violations "")
foreach(entry ${allowed})
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 folder)
  set(may "")
  list(LENGTH parts n)
  if(n GREATER 1)
    list(GET parts 1 may)
    string(REPLACE " " ";" may "${may}")
  endif()
  list(APPEND may ${folder})
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
  foreach(f ${files})
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z_]+)/.*" "\\1" target "${line}")
      list(FIND folders "${target}" known)
      list(FIND may "${target}" ok)
      if(known GREATER -1 AND ok EQUAL -1)
        file(RELATIVE_PATH rel "${ROOT}" "${f}")
        string(APPEND violations "  ${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that reach up a layer (see ARCHITECTURE.md):\n${violations}")
endif()
