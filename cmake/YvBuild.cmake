# Build helpers shared by every folder.

set(YV_WARNINGS -Wall -Wextra)
# Known false reports of the compilers, by compiler and version, so that every
# build type builds with warnings as errors:
# - g++ 12 reports a -Wrestrict overlap inside std::string's own inlined
#   copies (fixed in g++ 13); it says nothing about our code.
# - g++ 12 reports out-of-bounds reads and copies of short fixed texts once
#   they are inlined at -O2/-O3 (array-bounds, stringop-overread; fixed in
#   g++ 13); only the optimised build types see them.
# - g++ 12 reports members of std::function inside std::regex's inlined
#   state machine as maybe used uninitialized once it optimises (the
#   sanitizer build's -O1 included); it is libstdc++'s own code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND YV_WARNINGS -Wno-restrict)
  set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  list(APPEND YV_WARNINGS "$<${optimised}:-Wno-array-bounds>" "$<${optimised}:-Wno-stringop-overread>")
  list(APPEND YV_WARNINGS "$<${optimised}:-Wno-maybe-uninitialized>")
  if(YV_SANITIZE)
    list(APPEND YV_WARNINGS -Wno-maybe-uninitialized)
  endif()
endif()
if(YV_WERROR)
  list(APPEND YV_WARNINGS -Werror)
endif()

# LLVM's linker links the large test programs in a third of the time of the
# default one; it is used wherever the compiler can call it.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld YV_HAVE_LLD)
if(YV_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(YV_SANITIZE)
  # -O1 keeps the sanitizer build fast enough for the whole suite while
  # keeping frames for the reports; the reports need line tables alone
  # (-g1), which compile and link far faster than full debugging records.
  add_compile_options($<$<CONFIG:Debug>:-O1> $<$<CONFIG:Debug>:-g1>)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz configuration: every object instrumented for libFuzzer's coverage
# and checked by the sanitizers; the fuzz targets alone link libFuzzer.
if(YV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Where the built programs and the installed data live: data/ is copied to
# ${YV_INSTALL_DIR}, the folder beside the binaries.
set(YV_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(YV_INSTALL_DIR ${YV_BIN_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${YV_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${YV_BIN_DIR})

# Apply our warning set and include root to a target of our own.
function(yv_target_defaults target)
  target_compile_options(${target} PRIVATE ${YV_WARNINGS})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# Define the OBJECT library of an engine folder from its *.cpp files.
# Extra link requirements: yv_engine_folder(name LIBS a b c)
function(yv_engine_folder name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target yv_${name})
  if(sources)
    add_library(${target} OBJECT ${sources})
  else()
    add_library(${target} INTERFACE)
  endif()
  if(sources)
    yv_target_defaults(${target})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY YV_ENGINE_TARGETS ${target})
endfunction()

# The one engine library made of every engine folder's objects. The debug
# builds (the normal and the sanitizer configurations) make it a shared
# library: the hundred-odd test, fuzz-replay, tool and benchmark programs
# then share one copy of the engine and its debugging records instead of
# holding one each (the normal build shrinks from about 18 GB to a few, and
# links far faster). The optimised builds keep the static library that the
# benchmarks are measured with.
function(yv_make_engine_library)
  get_property(targets GLOBAL PROPERTY YV_ENGINE_TARGETS)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(kind SHARED)
  else()
    set(kind STATIC)
  endif()
  add_library(yvengine ${kind} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(yvengine PUBLIC ${targets})
  target_include_directories(yvengine PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# The main of every test program (cmake/test_main.cpp) with the guard that
# fails a program whose main was not ours (cmake/test_guard.cpp), and the
# engine's state reset that engine test programs add to it.
function(yv_test_support)
  add_library(yv_test_main OBJECT ${CMAKE_SOURCE_DIR}/cmake/test_main.cpp
                                  ${CMAKE_SOURCE_DIR}/cmake/test_guard.cpp)
  yv_target_defaults(yv_test_main)
  target_link_libraries(yv_test_main PUBLIC GTest::gtest)
  add_library(yv_engine_test_state OBJECT ${CMAKE_SOURCE_DIR}/cmake/engine_test_state.cpp)
  yv_target_defaults(yv_engine_test_state)
  target_link_libraries(yv_engine_test_state PUBLIC GTest::gtest)
endfunction()

# Programs that must fail: one with the test main and no test, one whose own
# main takes the test main's place (as libf2c's would). Each run is checked
# for its failure and its message.
function(yv_test_guard_checks)
  add_executable(check_no_tests ${CMAKE_SOURCE_DIR}/cmake/checks/no_tests.cpp)
  target_link_libraries(check_no_tests PRIVATE yv_test_main GTest::gtest)
  add_executable(check_foreign_main ${CMAKE_SOURCE_DIR}/cmake/checks/foreign_main.cpp
                                    ${CMAKE_SOURCE_DIR}/cmake/test_guard.cpp)
  foreach(target check_no_tests check_foreign_main)
    yv_target_defaults(${target})
  endforeach()
  add_test(NAME test_guard_no_tests
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:check_no_tests> "-DEXPECT=no test ran"
            -P ${CMAKE_SOURCE_DIR}/cmake/expect_failure.cmake)
  add_test(NAME test_guard_foreign_main
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:check_foreign_main>
            "-DEXPECT=its test main never ran" -P ${CMAKE_SOURCE_DIR}/cmake/expect_failure.cmake)
endfunction()

# Tests that show windows on the test display take it in turn (and carry the
# label x11, run again under a window manager by scripts/test): the display,
# its screen and its clipboard are shared, so two suites at once could cover
# each other's windows or take each other's selection. Only those tests wait
# for the display: the suite's test cases of the sources that use it (or a
# test header that does) become an entry <target>_x11 of their own, and the
# suite's entry runs the rest side by side with the other suites.
function(yv_x11_display_lock target)
  set(display_use "YV_TEST_DISPLAY|x11_fixture.h")
  file(GLOB headers ${CMAKE_SOURCE_DIR}/*/tests/*.h)
  foreach(h ${headers})
    file(READ ${h} text)
    if(text MATCHES "${display_use}")
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${h})
      string(REPLACE "." "[.]" rel "${rel}")
      string(APPEND display_use "|${rel}")
    endif()
  endforeach()
  set(patterns)
  foreach(src ${ARGN})
    file(READ ${src} text)
    if(text MATCHES "${display_use}")
      string(REGEX MATCHALL "TEST(_F|_P)?\\(([A-Za-z0-9_]+)" cases "${text}")
      foreach(c ${cases})
        string(REGEX REPLACE "^TEST(_F|_P)?\\(" "" fixture "${c}")
        list(APPEND patterns "*${fixture}.*")
      endforeach()
    endif()
  endforeach()
  if(NOT patterns)
    return()
  endif()
  list(REMOVE_DUPLICATES patterns)
  list(JOIN patterns ":" filter)
  get_test_property(${target} ENVIRONMENT environment)
  get_test_property(${target} WORKING_DIRECTORY directory)
  if(NOT environment)
    set(environment "")
  endif()
  set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-${filter}")
  add_test(NAME ${target}_x11 COMMAND ${target})
  set_tests_properties(${target}_x11 PROPERTIES
    ENVIRONMENT "${environment};GTEST_FILTER=${filter}"
    RESOURCE_LOCK x11_display LABELS x11)
  if(directory)
    set_tests_properties(${target}_x11 PROPERTIES WORKING_DIRECTORY ${directory})
  endif()
endfunction()

# Test executable of a folder: <folder>/tests/*.cpp linked with the engine.
# Extra libraries for a folder's tests: set_property(GLOBAL PROPERTY
# YV_TEST_LIBS_<folder> ...) in the folder's CMakeLists.txt.
function(yv_folder_tests folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  yv_target_defaults(${target})
  get_property(extra GLOBAL PROPERTY YV_TEST_LIBS_${folder})
  target_link_libraries(${target} PRIVATE yv_test_main yv_engine_test_state yvengine ${extra} GTest::gtest
                                          GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    YV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    YV_TEST_DATA="${CMAKE_SOURCE_DIR}/${folder}/tests/data"
    YV_INSTALL_DIR="${YV_INSTALL_DIR}")
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "YV_HEADLESS=1;YV_INSTALL_DIR=${YV_INSTALL_DIR}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  yv_x11_display_lock(${target} ${sources})
  yv_test_shards(${target} ${folder})
  add_dependencies(${target} yv_data)
endfunction()

# A long suite runs as shards side by side (GoogleTest's own sharding): the
# entries <target> (shard 0) and <target>_1 ... Set the count in the folder's
# CMakeLists.txt: set_property(GLOBAL PROPERTY YV_TEST_SHARDS_<folder> N).
function(yv_test_shards target folder)
  get_property(shards GLOBAL PROPERTY YV_TEST_SHARDS_${folder})
  if(NOT shards OR shards LESS 2)
    return()
  endif()
  get_test_property(${target} ENVIRONMENT environment)
  get_test_property(${target} WORKING_DIRECTORY directory)
  math(EXPR last "${shards} - 1")
  foreach(i RANGE 1 ${last})
    add_test(NAME ${target}_${i} COMMAND ${target})
    set_tests_properties(${target}_${i} PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}"
      WORKING_DIRECTORY ${directory})
  endforeach()
  set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT
               "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=0")
endfunction()

# Copy data/ beside the programs on every build.
function(yv_install_data)
  add_custom_target(yv_data ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_SOURCE_DIR}/data -DTO=${YV_INSTALL_DIR}
            -P ${CMAKE_SOURCE_DIR}/cmake/install_data.cmake
    COMMENT "Installing data beside the programs")
  # The DWG converter goes beside the data; node runs it from there.
  add_custom_target(yv_dwg2dxf ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_SOURCE_DIR}/dwg2dxf -DTO=${YV_INSTALL_DIR}/dwg2dxf
            -P ${CMAKE_SOURCE_DIR}/cmake/install_converter.cmake
    COMMENT "Installing the DWG converter beside the programs")
  add_dependencies(yv_data yv_dwg2dxf)
endfunction()
