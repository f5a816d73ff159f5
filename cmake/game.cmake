# The game's subsystems, one library each, listed in the order they stand on
# each other: each links every one before it. A folder with no sources yet is
# skipped. The clock and the stamina rules call each other, hence the one
# back edge at the end. Music-pack loading (game/mods) sits low because the
# start-up table loader fills the song library.
set(_below engine_ui platform)
foreach(sub state mods data time rules shell production save services hub)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/${sub}/*.cpp)
  if(_srcs)
    cc_library(game_${sub} DIRS game/${sub} DEPS ${_below})
    list(APPEND _below game_${sub})
  endif()
endforeach()
if(TARGET game_time AND TARGET game_rules)
  cc_closure_add(game_time game_rules)
endif()
cc_library(game DEPS ${_below})
