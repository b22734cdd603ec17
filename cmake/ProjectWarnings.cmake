# Project code builds warning-free; third-party headers come in as system includes.
# The dev and tsan presets make warnings errors (CMAKE_COMPILE_WARNING_AS_ERROR).
function(lum_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang reports GCC 12's own std::stable_sort for its deprecated helper
    target_compile_options(${target} PRIVATE -Wno-deprecated-declarations)
  endif()
endfunction()

# A library made of every source below the current folder: files are added by
# creating them, so parallel work never edits the same list. Further arguments
# are the libraries it links to.
function(lum_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  if(sources)
    lum_project_target(${name})
  endif()
  if(ARGN)
    target_link_libraries(${name} ${scope} ${ARGN})
  endif()
endfunction()

# One test program per layer; every source below the current folder but
# those of a "support" folder, which is a library of its own.
function(lum_test_program name label)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/support/")
  if(NOT sources)
    return()  # a layer whose tests are not written yet
  endif()
  add_executable(${name} ${sources})
  lum_project_target(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} lum_testsupport GTest::gmock GTest::gtest_main)
  # From the top of the build, where the compiler ran: under ccache's base
  # folder __FILE__ is relative to it, and tests find their fixtures from it.
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()
