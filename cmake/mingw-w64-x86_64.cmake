# Cross-building the Qt-free half (engine, orva-hesap and their tests) for
# 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64). The posix
# thread model gives std::thread and std::mutex with GCC 12; the runtime is
# linked in, so the .exe needs no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVA_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORVA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The tests run here under wine (Debian's package), which CTest puts in front
# of every test program.
find_program(ORVA_WINE wine)
if(ORVA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVA_WINE})
endif()
