# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake: a 32-bit Windows build.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZELVO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
# Doubles in SSE2 registers, rounded to 64 bits after every operation as on x86_64: the x87
# unit's 80-bit registers would round the effects' geometry differently and move pixels. Every
# Windows from 8 on needs SSE2 anyway.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
