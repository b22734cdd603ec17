# Precompiled headers. A target's units share one parse of the headers most of
# them include. Under clang the header's inline functions, and the templates it
# instantiates, are also compiled once, into an object of the target's own,
# rather than again in every unit: that repeated code generation was most of a
# sanitized unit's time and size.
option(LUM_PCH "Compile each target's common headers once" ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  option(LUM_PCH_CODEGEN "Compile the precompiled headers' code once per target (clang)" ON)
else()
  set(LUM_PCH_CODEGEN OFF)
endif()
# The shared code is one large unit per target: few at a time keep memory in bounds.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS pch_code_pool=2)
# The shared objects hold every inline function of their headers, used or not,
# some calling what no library defines (the char8_t printers of a test library
# built before C++20): the links keep only what is reached.
if(LUM_PCH AND LUM_PCH_CODEGEN)
  add_link_options(-Wl,--gc-sections)
endif()

# The compiler options that shape generated code, for the shared objects'
# compile, which sees none of a target's flags. Options added with
# lum_codegen_options() also reach every unit.
set(LUM_CODEGEN_OPTIONS "")
macro(lum_codegen_options)
  add_compile_options(${ARGN})
  list(APPEND LUM_CODEGEN_OPTIONS ${ARGN})
endmacro()

# lum_precompile(TARGET [PARSE_ONLY] HEADER...): TARGET's units are compiled
# over HEADER... (project headers by their path from the top, system ones as
# <name>). PARSE_ONLY shares the parse but leaves each unit its own code: for
# headers whose inline code is too much for one unit.
function(lum_precompile target)
  if(NOT LUM_PCH OR NOT TARGET ${target})
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "PARSE_ONLY" "" "")
  set(headers)
  foreach(header ${arg_UNPARSED_ARGUMENTS})
    if(header MATCHES "^<")
      list(APPEND headers ${header})
    else()
      list(APPEND headers ${PROJECT_SOURCE_DIR}/${header})
    endif()
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
  if(NOT LUM_PCH_CODEGEN OR arg_PARSE_ONLY)
    return()
  endif()
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -fmodules-codegen" "SHELL:-Xclang -fmodules-debuginfo")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  add_custom_command(OUTPUT ${dir}/cmake_pch_code.o
                     COMMAND ${LUM_STEP_LAUNCHER} ${CMAKE_CXX_COMPILER} ${flags} ${LUM_CODEGEN_OPTIONS}
                             -std=c++20 -ffunction-sections -c ${dir}/cmake_pch.hxx.pch -o ${dir}/cmake_pch_code.o
                     DEPENDS ${dir}/cmake_pch.hxx.pch
                     COMMENT "Compiling the precompiled header's code of ${target}"
                     JOB_POOL pch_code_pool VERBATIM)
  # Linked, not a source: as a source its compile would hold back every unit of
  # the target, which needs only the header.
  add_custom_target(${target}_pch_code DEPENDS ${dir}/cmake_pch_code.o)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${target} INTERFACE ${dir}/cmake_pch_code.o)
  else()
    target_link_libraries(${target} PRIVATE ${dir}/cmake_pch_code.o)
  endif()
endfunction()
