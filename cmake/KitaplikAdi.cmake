# orva_kitaplik_adi(<variable> <library>): the name a program opens the shared
# library <library> (the path of its development link, e.g.
# /usr/lib/x86_64-linux-gnu/libcups.so) by at run time: its soname, read from
# the file the link leads to (libcups.so.2.x.y -> libcups.so.2), which is the
# name the runtime package installs.
function(orva_kitaplik_adi degisken kitaplik)
  get_filename_component(gercek "${kitaplik}" REALPATH)
  get_filename_component(ad "${gercek}" NAME)
  if(NOT ad MATCHES "^(lib[^/]+\\.so\\.[0-9]+)")
    message(FATAL_ERROR "no soname to open ${kitaplik} by (${ad})")
  endif()
  set(${degisken} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
