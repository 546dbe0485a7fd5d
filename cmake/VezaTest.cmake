# A clean build compiles all sources of one test program as a single unit (scripts/build turns this
# on): each test file repeats the parsing of the same headers and the instantiation of the same
# assertion templates, which makes up most of its compile time. Off by default, so that editing one
# test file recompiles that file alone.
option(VEZA_UNITY_TESTS "Compile the sources of each test program as one unit" OFF)

# One precompiled header of the test framework and the standard headers, shared by every test:
# parsing them was most of a test file's compile time.
function(veza_test_pch_target)
  if(TARGET veza_test_pch)
    return()
  endif()
  add_library(veza_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/TestPch.cpp)
  target_link_libraries(veza_test_pch PRIVATE GTest::gtest)
  target_compile_options(veza_test_pch PRIVATE -O0 -g0)
  # Tests build as executables: the header must not be built with -fPIC when they use -fPIE.
  set_target_properties(veza_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_precompile_headers(veza_test_pch PRIVATE
    <gtest/gtest.h> <algorithm> <array> <cmath> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <map> <memory> <numbers> <set> <sstream> <string> <vector>)
endfunction()

# The test programs link with lld where there is one: a third of the default linker's time for the
# same program (the libraries and veza keep the default linker).
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VEZA_TESTS_LINK_LLD)
function(veza_test_linker target)
  if(VEZA_TESTS_LINK_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()

# veza_add_gtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]
#                [WHOLE_ONLY <Suite.Test...>] [OPTIMISED])
# OPTIMISED compiles the program's own code at -O1: for tests that compute in header templates of
# their own (Eigen's dense solves), which run fifty times slower at -O0.
# WHOLE_ONLY names tests that run only in the program's whole run, not in a process of their own:
# for the slowest tests whose work is the host's runs in processes of their own, which the whole run
# repeats to the byte.
function(veza_add_gtest name)
  cmake_parse_arguments(T "OPTIMISED" "" "SOURCES;LIBS;LABELS;WHOLE_ONLY" ${ARGN})
  # A test whose sources are not all there yet is skipped with a warning while developing;
  # under CI it is an error.
  foreach(_src ${T_SOURCES})
    if(NOT IS_ABSOLUTE ${_src})
      set(_src ${CMAKE_CURRENT_SOURCE_DIR}/${_src})
    endif()
    if(NOT EXISTS ${_src})
      if(DEFINED ENV{CI})
        message(FATAL_ERROR "test ${name}: missing source ${_src}")
      endif()
      message(WARNING "test ${name} skipped: missing source ${_src}")
      return()
    endif()
  endforeach()
  veza_test_pch_target()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  veza_test_linker(${name})
  # The shared header is built at -O0: a program at -O1 cannot use it.
  if(NOT T_OPTIMISED)
    target_precompile_headers(${name} REUSE_FROM veza_test_pch)
  endif()
  if(VEZA_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    # A fixture in an anonymous namespace is fine in a test file, but looks like a header's to the
    # compiler once the file is included into the unit.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Test bodies are mostly assertion macros: optimising them (even at -O1, about twice the compile
  # time of -O0) or giving them debug info gains nothing; the code under test keeps its own flags.
  if(T_OPTIMISED)
    target_compile_options(${name} PRIVATE -O1 -g0)
  else()
    target_compile_options(${name} PRIVATE -O0 -g0)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  # Each test runs in a process of its own, and the program runs once more whole ("<name>.whole"),
  # as a session runs many commands in one process: state one test leaves behind fails the next.
  # The whole run waits for the program's single tests (they share their scratch folders).
  set(_filter)
  if(T_WHOLE_ONLY)
    list(JOIN T_WHOLE_ONLY ":" _filter)
    set(_filter TEST_FILTER "-${_filter}")
  endif()
  gtest_discover_tests(${name} ${_filter}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "VEZA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ENVIRONMENT_MODIFICATION "VEZA_BIN_DIR=set:${VEZA_BIN_DIR}"
               FIXTURES_REQUIRED ${name}.single LABELS "${T_LABELS}"
    DISCOVERY_TIMEOUT 60)
  add_test(NAME ${name}.whole COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name}.whole PROPERTIES
    ENVIRONMENT "VEZA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ENVIRONMENT_MODIFICATION "VEZA_BIN_DIR=set:${VEZA_BIN_DIR}"
    LABELS "whole;${T_LABELS}" FIXTURES_CLEANUP ${name}.single TIMEOUT 1500)
endfunction()

# Adds every listed subdirectory that exists and has a CMakeLists.txt.
macro(veza_add_subdirs)
  foreach(_d ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/CMakeLists.txt)
      add_subdirectory(${_d})
    endif()
  endforeach()
endmacro()
