# What every target of the project shares: warnings, sanitizers, and how a folder becomes a library.

set(CORVESSA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(CORVESSA_FUZZ "Build the fuzzers of tests/fuzz, and instrument everything for them" OFF)

add_library(corvessa_warnings INTERFACE)
target_compile_options(corvessa_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
  -Wno-missing-field-initializers)

add_library(corvessa_options INTERFACE)
target_link_libraries(corvessa_options INTERFACE corvessa_warnings)
target_include_directories(corvessa_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Nothing reads errno after a maths function; without this each square root and rounding is a library call.
target_compile_options(corvessa_options INTERFACE -fno-math-errno)
if(CORVESSA_SANITIZERS)
  target_compile_options(corvessa_options INTERFACE -fsanitize=${CORVESSA_SANITIZERS} -fno-sanitize-recover=all)
  target_link_options(corvessa_options INTERFACE -fsanitize=${CORVESSA_SANITIZERS})
endif()
if(CORVESSA_FUZZ)
  # The coverage that guides the fuzzers, in every library; only the fuzzers themselves link libFuzzer.
  target_compile_options(corvessa_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# corvessa_library(<folder> [PUBLIC <library>...] [PRIVATE <library>...] [WITHOUT <subfolder>])
# Makes the library corvessa_<folder> of every source below <folder> but main.cpp.
function(corvessa_library folder)
  cmake_parse_arguments(ARG "" "WITHOUT" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_WITHOUT)
    list(FILTER sources EXCLUDE REGEX "/${folder}/${ARG_WITHOUT}/[^/]+$")
  endif()
  add_library(corvessa_${folder} STATIC ${sources})
  target_link_libraries(corvessa_${folder} PUBLIC corvessa_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# corvessa_program(<name> <main source> <library>...)
function(corvessa_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} corvessa_assets)
  install(TARGETS ${name})
endfunction()
