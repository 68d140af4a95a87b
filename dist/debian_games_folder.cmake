# CPack script run on the package's tree before it is packed: the game's
# executable moves from usr/bin to usr/games, where Debian keeps games.
file(GLOB_RECURSE executables "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/velkaro")
foreach(executable ${executables})
  get_filename_component(bin "${executable}" DIRECTORY)
  get_filename_component(usr "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${executable}" "${usr}/games/velkaro")
endforeach()
if(NOT executables)
  message(FATAL_ERROR "no bin/velkaro below ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
