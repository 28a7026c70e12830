# Common settings of every Echoplan target.

set(ECHOPLAN_WARNINGS -Wall -Wextra)

# Libraries register their classes from static initialisers; a program or test
# that links one must load it even when it calls none of its symbols directly
# (Debian's toolchain drops such libraries by default).
add_link_options(LINKER:--no-as-needed)

if(ECHOPLAN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer build (preset "tsan", outside CI). Debian's Qt is not
# instrumented: run the tests with the Qt lock shim preloaded.
option(ECHOPLAN_TSAN "Build with ThreadSanitizer" OFF)
if(ECHOPLAN_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# echoplan_library(<name> SOURCES ... [LIBS ...])
# One folder, one shared library. Shared, not static: classes that register
# themselves from static initialisers would be dropped from an archive.
# Headers are included as "<folder>/<file>.h" from the source root (and
# "dorvutils/..." / "vorl/..." from libs/).
function(echoplan_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/libs>)
  target_compile_options(${name} PRIVATE ${ECHOPLAN_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# echoplan_test(<name> SOURCES ... [LIBS ...] [GUI])
# A GoogleTest executable; GUI makes a QApplication (offscreen), otherwise a
# QCoreApplication. Tests are discovered when ctest runs, not at build time.
function(echoplan_test name)
  if(NOT ECHOPLAN_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ECHOPLAN_WARNINGS})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE echoplan_testmain_gui)
  else()
    target_link_libraries(${name} PRIVATE echoplan_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ECHOPLAN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;QT_HASH_SEED=0;LC_ALL=C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endfunction()
