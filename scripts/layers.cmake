# The layers of the game's folders: which folders (or files) each may include
# besides its own. The layer check (scripts/check_layers.cmake) refuses any
# other include, and the build links each folder's library to exactly the
# folders listed here (CMakeLists.txt), so that the link graph and the include
# rule are one table.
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
# game's folders, and none of them includes it. tools/datagen (the data
# generator) includes only the tables it shares with the game and the pure
# replay format, and links only those.
#
# Each entry: folder, then what it may include besides itself: a game folder
# by name, or a path below one (a folder of it, or a single header).
set(VELKARO_LAYER_RULES
  "platform:"
  "world:platform"
  "assets:platform world"
  "records:platform world assets"
  "combat:platform world assets records"
  "enemies:platform world assets records combat"
  "stages:platform world assets records combat enemies"
  "frontend:platform world assets records"
  "app:platform world assets records combat enemies stages frontend"
  "server:"
  "tools/datagen:assets/tables records/replay/replay_record.h")
# The game's folders: an include that starts with one of them is checked.
set(VELKARO_GAME_FOLDERS platform world assets records combat enemies stages frontend app server)

# Sets `out` to the list of what `folder` may include besides itself.
function(velkaro_layer_allows folder out)
  foreach(entry ${VELKARO_LAYER_RULES})
    string(FIND "${entry}" ":" colon)
    string(SUBSTRING "${entry}" 0 ${colon} name)
    if(name STREQUAL folder)
      math(EXPR start "${colon} + 1")
      string(SUBSTRING "${entry}" ${start} -1 may)
      string(REPLACE " " ";" may "${may}")
      set(${out} ${may} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "layers: no rule for ${folder}")
endfunction()
