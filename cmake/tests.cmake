# SPDX-License-Identifier: GPL-3.0-or-later
# The play driver, the benchmarks, the unit tests and the journeys.

include(GoogleTest)

add_layer(driver LEVEL ${game_level} FOLDERS tests/driver/commands)
target_sources(driver PRIVATE tests/support/folders.cpp)
list(APPEND taken_sources ${PROJECT_SOURCE_DIR}/tests/support/folders.cpp)
add_program(lantern-lane-play tests/driver/play_main.cpp ${all_layers} driver)

add_layer(benchmarks LEVEL ${game_level} PRIVATE PkgConfig::client_libraries FOLDERS bench/cases)
add_program(lantern-lane-bench bench/bench_main.cpp ${all_layers} driver benchmarks benchmark::benchmark)

# The load tool, which plays many clients against a server over HTTP.
add_layer(load_tool LEVEL ${game_level} BELOW platform records FOLDERS bench/load)
add_program(lantern-lane-load bench/load_main.cpp platform_data platform records load_tool)

# What the kill test loads before the server, so that it can play a kill as a power cut. It
# stands in front of the C library's calls, and goes without the sanitizers.
add_library(lantern-lane-unsynced MODULE tests/scripts/lib/unsynced_writes.cpp)
set_target_properties(lantern-lane-unsynced PROPERTIES PREFIX "")
target_compile_options(lantern-lane-unsynced PRIVATE -O2 -fPIC -fno-sanitize=all)
target_link_libraries(lantern-lane-unsynced PRIVATE ${CMAKE_DL_LIBS})

list(APPEND taken_sources ${PROJECT_SOURCE_DIR}/tests/driver/play_main.cpp
     ${PROJECT_SOURCE_DIR}/tests/fuzz/server_request_fuzz.cpp
     ${PROJECT_SOURCE_DIR}/tests/scripts/lib/unsynced_writes.cpp)
add_layer(test_cases LEVEL -O0 HEADER test_headers PRIVATE PkgConfig::client_libraries FOLDERS tests)
add_executable(lantern-lane-tests)
target_link_libraries(lantern-lane-tests PRIVATE ${all_layers} driver test_cases GTest::gmock)
add_dependencies(lantern-lane-tests programs content lantern-lane-unsynced)
# These may reach every layer, so they see all of src.
foreach(target driver benchmarks load_tool test_cases lantern-lane-play lantern-lane-bench
        lantern-lane-load)
  target_include_directories(${target} PRIVATE src tests)
endforeach()

# Tests find their fixtures through this link, beside the test program.
file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/source SYMBOLIC)

# Under the sanitizers the leak check would blame us for what the graphics driver keeps when it is
# unloaded, so every test draws in software there. The discovered tests take properties of one value
# each, hence one variable in ENVIRONMENT and the other in ENVIRONMENT_MODIFICATION.
set(test_environment)
if(LANTERN_SANITIZE)
  set(test_environment ENVIRONMENT SDL_RENDER_DRIVER=software
      ENVIRONMENT_MODIFICATION SDL_FRAMEBUFFER_ACCELERATION=set:0)
endif()

# A case is named as the test program names it, never by its parameter's printed bytes, so that
# every name stays the same from run to run.
gtest_discover_tests(lantern-lane-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
  PROPERTIES TIMEOUT 300 ${test_environment})

# Each test above runs in a process of its own. Once more, all of them share one process in an
# order drawn afresh, so that none leans on another's leftovers; the seed is in the output.
add_test(NAME tests.shuffled COMMAND lantern-lane-tests --gtest_shuffle --gtest_random_seed=0
  --gtest_brief=1)
# The longest run of all, so it starts first.
set_tests_properties(tests.shuffled PROPERTIES TIMEOUT 1500 COST 100000 ${test_environment})

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.play)
foreach(journey ${journeys})
  cmake_path(GET journey STEM name)
  add_test(NAME journey.${name} COMMAND lantern-lane-play ${journey})
  set_tests_properties(journey.${name} PROPERTIES TIMEOUT 900 ${test_environment})
endforeach()

# Checks that need real processes. Each script gets the build folder, and exits with 77 when it
# finds nothing to check against, as a run by hand without the test cluster. A script whose head
# has a line "# engines: sqlite postgresql" runs once on each, with the engine's name after the
# folder: script.NAME.sqlite and script.NAME.postgresql.
file(GLOB scripts CONFIGURE_DEPENDS tests/scripts/*.sh)
foreach(script ${scripts})
  cmake_path(GET script STEM name)
  file(STRINGS ${script} engines LIMIT_COUNT 1 REGEX "^# engines: ")
  string(REGEX REPLACE "^# engines: " "" engines "${engines}")
  separate_arguments(engines)
  set(runs)
  foreach(engine ${engines})
    add_test(NAME script.${name}.${engine} COMMAND bash ${script} ${PROJECT_BINARY_DIR} ${engine})
    list(APPEND runs script.${name}.${engine})
  endforeach()
  if(NOT runs)
    add_test(NAME script.${name} COMMAND bash ${script} ${PROJECT_BINARY_DIR})
    set(runs script.${name})
  endif()
  set_tests_properties(${runs} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 ${test_environment})
endforeach()
# Both install from this build folder, which keeps one list of what the last install put in place.
set_tests_properties(script.install script.package PROPERTIES RESOURCE_LOCK installing)

# The fuzzer of the server's request function. Under the sanitize preset everything is built with
# coverage, so that it follows the branches it reaches; elsewhere it mutates its seeds blindly. Its
# one file goes without the precompiled header, whose flags differ.
add_executable(lantern-lane-fuzz tests/fuzz/server_request_fuzz.cpp)
target_link_libraries(lantern-lane-fuzz PRIVATE ${server_layers})
target_compile_options(lantern-lane-fuzz PRIVATE -O1 -fsanitize=fuzzer)
target_link_options(lantern-lane-fuzz PRIVATE -fsanitize=fuzzer)
add_dependencies(lantern-lane-fuzz content)
add_dependencies(lantern-lane-tests lantern-lane-fuzz)

# A short run from the seeds; tools/fuzz runs longer ones.
set(fuzz_work ${PROJECT_BINARY_DIR}/fuzz)
file(MAKE_DIRECTORY ${fuzz_work}/found)
add_test(NAME fuzz.server_requests COMMAND lantern-lane-fuzz -seed=1 -runs=4000 -max_len=2048
  -artifact_prefix=${fuzz_work}/ ${fuzz_work}/found ${PROJECT_SOURCE_DIR}/tests/fuzz/seeds)
set_tests_properties(fuzz.server_requests PROPERTIES TIMEOUT 300 ${test_environment})
