# The game's subsystems, one library each, listed in the order they stand on
# each other: each links every one before it. A folder with no sources yet is
# skipped. The clock and the stamina rules call each other, hence the one
# back edge at the end. Music-pack loading (game/mods) sits low because the
# start-up table loader fills the song library; the mod screens
# (game/mods/screens) stand on the shell, so they are a library of their own
# above it, and game_mods leaves their folder out.
set(_below engine_ui platform)
foreach(sub state mods data time rules shell mods/screens production save services hub)
  string(REPLACE "/" "_" _name game_${sub})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/${sub}/*.cpp)
  if(_srcs)
    cc_library(${_name} DIRS game/${sub} DEPS ${_below})
    list(APPEND _below ${_name})
  endif()
endforeach()
if(TARGET game_mods_screens)
  get_target_property(_srcs game_mods SOURCES)
  list(FILTER _srcs EXCLUDE REGEX "/game/mods/screens/")
  set_property(TARGET game_mods PROPERTY SOURCES ${_srcs})
endif()
if(TARGET game_time AND TARGET game_rules)
  cc_closure_add(game_time game_rules)
endif()
cc_library(game DEPS ${_below})
