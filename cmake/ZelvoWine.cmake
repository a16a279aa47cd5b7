# A Windows build made on Linux runs its programs under Wine: every test and every build step
# that runs a built program goes through cmake/wine-run.sh, in a Wine prefix of the build's own
# (BUILD/wine-prefix), set up once on first use.
find_program(ZELVO_WINE NAMES wine)
if(NOT ZELVO_WINE)
  message(WARNING "wine not found: the Windows suites are built but cannot run here")
  return()
endif()
set(ZELVO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${ZELVO_WINE_PREFIX})
