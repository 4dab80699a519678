# LINKS: what the engine library links; none of it may be Cairo, Pango, fontconfig or SDL.
foreach(l ${LINKS})
  string(TOLOWER "${l}" lower)
  if(lower MATCHES "cairo|pango|fontconfig|sdl")
    message(FATAL_ERROR "the headless engine library links ${l}")
  endif()
endforeach()
message(STATUS "engine links: ${LINKS}")
