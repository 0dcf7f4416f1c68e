# Helpers that turn one source folder into one library or test target.

# An ignored [[nodiscard]] result (a save or write whose failure would go unnoticed) fails the build.
set(MARVEK_WARNINGS -Wall -Wextra -Wpedantic -Werror=unused-result)

# Every target gets an include root of its own that shows its own folder and nothing else: a
# directory in the build tree holding one symbolic link, named by the folder's path under src/
# (or under the project root for app/ and tests/), to the folder. Linking a target passes its root
# on, so a target sees exactly its own folder and the folders of what it links; an include of any
# other folder fails to compile. scripts/check-layers checks the same rule on the sources (it also
# catches relative includes, which the compiler resolves next to the including file).
set(MARVEK_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include_roots)

# marvek_include_root(TARGET DIR SCOPE): adds TARGET's root, showing DIR (relative to the current
# source folder) by its path under src/ (or under the project root when DIR is outside src/), as
# an include directory of the given scope.
function(marvek_include_root name dir scope)
  get_filename_component(folder ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR}/src ${folder})
  if(shown MATCHES "^\\.\\.")
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${folder})
  endif()
  set(root ${MARVEK_INCLUDE_ROOTS}/${name})
  get_filename_component(parent ${root}/${shown} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${folder} ${root}/${shown} SYMBOLIC)
  target_include_directories(${name} ${scope} ${root})
endfunction()

# marvek_library(NAME DIR [DEPS ...]): a static library from every .cpp file in DIR (recursively
# for back-end subfolders). It sees DIR and its DEPS, and passes both on to what links it.
function(marvek_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    marvek_include_root(${name} ${dir} PUBLIC)
    target_compile_options(${name} PRIVATE ${MARVEK_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder with headers only (or none yet) still takes part in the dependency chain.
    add_library(${name} INTERFACE)
    marvek_include_root(${name} ${dir} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# marvek_tests(NAME DIR [DEPS ...]): one GoogleTest executable from the .cpp files in tests/DIR,
# linked with the targets it tests (DEPS). Test helpers are included by their path under tests/,
# so a test may use another folder's fixtures.
function(marvek_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${MARVEK_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    MARVEK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" MARVEK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
