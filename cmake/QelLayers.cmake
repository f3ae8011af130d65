# qel_layer(NAME DIRS dir... DEPS target...)
# One static library per layer. Sources are the .cpp files directly in each listed folder,
# so adding a file needs no CMake edit. The first folder is the layer's own; further ones
# group its units by role. A subfolder not listed is a layer of its own. scripts/check-layers
# reads these calls, so keep each one a plain list of folders and targets.
function(qel_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(stub "${CMAKE_BINARY_DIR}/stubs/${name}.cpp")
    if(NOT EXISTS "${stub}")
      file(WRITE "${stub}" "// Placeholder: the layer has no sources yet.\n")
    endif()
    set(sources "${stub}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  qel_layer_unity(${name})
endfunction()

# qel_layer_unity(target)
# A layer's files are compiled a few at a time as one unit, as the test programs are: a game
# file spends most of its time parsing the headers it shares with its neighbours and
# instantiating the same templates again. The files are joined in the order qel_layer lists
# them, so within a layer (not just a batch, which shifts as files come and go):
# - file-local names (anonymous-namespace helpers, constants, aliases, statics) must differ;
#   a helper copied into several files belongs in a header once;
# - a macro defined in a .cpp is #undef'd at its end, and a file-scope `using namespace`
#   reaches the files after it in the unit;
# - the static initialisers of a unit run in file order, and a static registration is kept
#   whenever its unit is (a static library drops only an object no one references), so a
#   registration must not rely on being dropped or on another file's initialiser.
# A file that cannot be joined sets SKIP_UNITY_BUILD_INCLUSION (see CMakeLists.txt).
# QEL_UNITY_LIBS=OFF compiles every file alone again, which also shows an include that a
# file lacks but its neighbour supplied.
function(qel_layer_unity target)
  qel_join_units(${target} ${QEL_UNITY_LIBS} ${QEL_UNITY_LIB_BATCH})
endfunction()

# qel_join_units(target enabled batch)
# What the layers and the test programs share: the unity build, and -Wno-subobject-linkage,
# since a type from a file's anonymous namespace in a member of a class defined there is sound
# in one file, but joined, g++ takes the file for a header and warns.
function(qel_join_units target enabled batch)
  if(enabled)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# qel_tests(folder [folder...] [AS id] DEPS target... [EXCLUDE subfolder...])
# tests/<folder>/**/*.cpp form one executable per label: files ending in _itest.cpp are
# integration tests, _guitest.cpp GUI tests, the rest unit tests. Several folders that test one
# target share its executables (each one more link of that target), named test_<id> and so on;
# id defaults to the first folder with / as _.
function(qel_tests folder)
  cmake_parse_arguments(T "" "AS" "DEPS;EXCLUDE" ${ARGN})
  set(all "")
  foreach(dir IN LISTS folder T_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    # Subfolders that are test folders of their own layers.
    foreach(sub IN LISTS T_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "/${dir}/${sub}/")
    endforeach()
    list(APPEND all ${found})
  endforeach()
  if(T_AS)
    set(id "${T_AS}")
  else()
    string(REPLACE "/" "_" id "${folder}")
  endif()
  set(unit "")
  set(integ "")
  set(gui "")
  foreach(f IN LISTS all)
    if(f MATCHES "_itest\\.cpp$")
      list(APPEND integ ${f})
    elseif(f MATCHES "_guitest\\.cpp$")
      list(APPEND gui ${f})
    else()
      list(APPEND unit ${f})
    endif()
  endforeach()
  foreach(kind unit integration gui)
    if(kind STREQUAL "unit")
      set(files ${unit})
      set(exe test_${id})
    elseif(kind STREQUAL "integration")
      set(files ${integ})
      set(exe itest_${id})
    else()
      set(files ${gui})
      set(exe guitest_${id})
    endif()
    if(files)
      add_executable(${exe} ${files})
      target_link_libraries(${exe} PRIVATE ${T_DEPS} qel_testsupport GTest::gmock GTest::gtest_main)
      target_include_directories(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
      qel_test_build(${exe})
      qel_test_unity(${exe})
      gtest_discover_tests(${exe}
        WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
        PROPERTIES LABELS ${kind}
        DISCOVERY_TIMEOUT 120)
    endif()
  endforeach()
endfunction()

# qel_test_build(target)
# Test code is compiled for building, not for running: at -O0 (the game code it calls keeps
# its own level, and the sanitizers stay on), with one precompiled header of the test
# libraries, made by the support library and shared by every test target. ccache caches a
# unit built with a precompiled header only with these sloppiness settings.
function(qel_test_build target)
  target_compile_options(${target} PRIVATE -O0)
  if(target STREQUAL "qel_testsupport")
    target_link_libraries(${target} PUBLIC GTest::gmock nlohmann_json::nlohmann_json)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)
  else()
    target_precompile_headers(${target} REUSE_FROM qel_testsupport)
  endif()
  if(CCACHE_PROGRAM)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CCACHE_PROGRAM}")
  endif()
endfunction()

# qel_test_unity(target)
# A test program's files are compiled a few at a time as one unit: most of a test unit's time
# is spent reading the game headers it shares with its neighbours. The files of one program
# are joined in their folder order, so their file-local names (anonymous-namespace helpers,
# constants, aliases) must differ across the program; a file that cannot be joined sets
# SKIP_UNITY_BUILD_INCLUSION. QEL_UNITY_TESTS=OFF compiles every file alone again, which
# also shows an include that a file lacks but its neighbour supplied.
function(qel_test_unity target)
  qel_join_units(${target} ${QEL_UNITY_TESTS} ${QEL_UNITY_TEST_BATCH})
endfunction()
