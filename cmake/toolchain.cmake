# Compiler checks, flags, the compiler cache and the precompiled headers.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Lantern Lane needs Clang 19 or later: GCC 12 frees an aggregate temporary "
                      "inside co_await while it is still in use. Run: cmake --preset default")
endif()

option(LANTERN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
set(LANTERN_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation of the game and the server")
set(LANTERN_PLATFORM_OPTIMISATION -O2 CACHE STRING "Optimisation of the platform layers")

# Fused multiply-add is off so that stats and battles come out the same on every processor.
set(common_flags -std=c++20 -ffp-contract=off -g1 -fPIE -pthread -D_GLIBCXX_ASSERTIONS
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-deprecated-declarations  # raised inside the standard library by every stable_sort
    -fmodules-decluse)  # a layer's includes are checked (CMakeLists.txt), and the headers must agree
add_link_options(-fuse-ld=mold -pthread)
if(LANTERN_SANITIZE)
  # The coverage guides the fuzzer; it must be in every object for the precompiled header to fit.
  list(APPEND common_flags -fsanitize=address,undefined,float-cast-overflow
       -fno-sanitize-recover=all -fno-omit-frame-pointer -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=address,undefined)
endif()
add_compile_options(${common_flags})

# Relative paths, and a checksum that stands in for the precompiled header, let every checkout
# share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Compiles TARGET at LEVEL (such as -O2) with cmake/HEADER.h precompiled.
function(compile_with target header level)
  set(name ${header}${level})
  set(source ${PROJECT_SOURCE_DIR}/cmake/${header}.h)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  if(NOT TARGET ${name})
    set(compile ${CMAKE_CXX_COMPILER} ${common_flags} ${level} -x c++-header ${source})
    add_custom_command(OUTPUT ${output} DEPFILE ${output}.d VERBATIM
      COMMAND ${compile} -fpch-instantiate-templates -MD -MF ${output}.d -o ${output}
      COMMAND ${compile} -E -P -o ${output}.sum
      COMMENT "Precompiling ${name}")
    add_custom_target(${name} DEPENDS ${output})
  endif()
  add_dependencies(${target} ${name})
  target_compile_options(${target} PRIVATE ${level} "SHELL:-include-pch '${output}'")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${output})
endfunction()
