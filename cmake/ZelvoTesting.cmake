# zelvo_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# Builds one GoogleTest executable and registers each of its tests with CTest.
# Qt runs headless in every test (no display is assumed).
# ZELVO_TEST_DATA_DIR and ZELVO_BIN_DIR are compiled into every test.
# A Windows build compiles GoogleTest itself from the sources of Debian's googletest package
# with the cross compiler, and runs the suites under Wine (cmake/ZelvoWine.cmake).
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(ZELVO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZELVO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(lib gtest gtest_main)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(zelvo_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # Fixture helpers shared by the suites (the scratch folder).
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  # Fixture files committed under tests/data, and the folder of the program's binaries
  # (the decoder library and the executables live there).
  target_compile_definitions(${name} PRIVATE
    ZELVO_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    ZELVO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 600)
endfunction()
