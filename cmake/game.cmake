# The game's subsystems, one library each, listed in the order they stand on
# each other: each links every one before it, and none calls one above it. A
# folder with no sources yet is skipped. Music-pack loading (game/mods) sits
# low because the start-up table loader fills the song library; the mod
# screens (game/mod_screens) stand on the shell.
set(_below engine_ui platform)
foreach(sub state mods data time rules shell mod_screens production save services hub)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/${sub}/*.cpp)
  if(_srcs)
    cc_library(game_${sub} DIRS game/${sub} DEPS ${_below})
    list(APPEND _below game_${sub})
  endif()
endforeach()
cc_library(game DEPS ${_below})
