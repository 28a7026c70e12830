# Common settings of every Echoplan target.

# -Winvalid-pch: a precompiled header that cannot be used is parsed again in
# every unit, silently; say so instead.
set(ECHOPLAN_WARNINGS -Wall -Wextra -Winvalid-pch)

# Libraries register their classes from static initialisers; a program or test
# that links one must load it even when it calls none of its symbols directly
# (Debian's toolchain drops such libraries by default).
add_link_options(LINKER:--no-as-needed)

if(ECHOPLAN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# lld links the hundred test programs in a fraction of GNU ld's time (most in
# the sanitizer build, whose programs carry the sanitizers' runtime and line
# tables); the default linker where it is not installed.
option(ECHOPLAN_LLD "Link with lld where it is installed" ON)
if(ECHOPLAN_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ECHOPLAN_HAVE_LLD)
  if(ECHOPLAN_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# ThreadSanitizer build (preset "tsan", outside CI). Debian's Qt is not
# instrumented, so locks taken inside Qt (QMutex, QRecursiveMutex,
# QReadWriteLock, QSemaphore, QWaitCondition) are invisible to it and code
# they guard shows as racing. The team's lock shim (cmake/tsan, with its
# origin and licence), built here as qt_tsan_shim and linked into every
# target, tells it about them
# (scripts/tsan-suite.sh runs the suite). Accesses made inside the
# uninstrumented libraries (Qt, GLib, Mesa) are not checked
# (ignore_noninstrumented_modules); .ci/tsan.supp drops the few reports that
# lie wholly inside them all the same.
option(ECHOPLAN_TSAN "Build with ThreadSanitizer" OFF)
if(ECHOPLAN_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  set(ECHOPLAN_TSAN_SHIM ${PROJECT_SOURCE_DIR}/cmake/tsan/qt_tsan_shim.cpp CACHE FILEPATH
    "The lock shim that makes Qt's locks visible to ThreadSanitizer")
  if(NOT EXISTS ${ECHOPLAN_TSAN_SHIM})
    message(FATAL_ERROR "ECHOPLAN_TSAN needs Qt's lock shim: set ECHOPLAN_TSAN_SHIM to qt_tsan_shim.cpp "
      "(not found at ${ECHOPLAN_TSAN_SHIM})")
  endif()
  add_library(qt_tsan_shim SHARED ${ECHOPLAN_TSAN_SHIM})
  set_target_properties(qt_tsan_shim PROPERTIES AUTOMOC OFF)
  target_link_libraries(qt_tsan_shim PRIVATE ${CMAKE_DL_LIBS})
  # Linked first into every target rather than preloaded: its wrappers then
  # come before Qt's own functions, and the uninstrumented programs that
  # tests and tools start (rcc, Xvfb) do not get the sanitizer's runtime,
  # which they do not survive.
  link_libraries(qt_tsan_shim)
endif()

# The environment of a tool that runs at build time (COMMAND ${CMAKE_COMMAND}
# -E env ${ECHOPLAN_TOOL_ENV} <tool> ...): it is built with the build's
# sanitizers, so it runs with their settings.
set(ECHOPLAN_TOOL_ENV ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen)
if(ECHOPLAN_TSAN)
  list(APPEND ECHOPLAN_TOOL_ENV
    TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/.ci/tsan.supp:second_deadlock_stack=1:ignore_noninstrumented_modules=1)
endif()

# Precompiled headers: one per layer, built once and reused by every target of
# the layer (REUSE_FROM), so that the Qt, standard-library and leaf-template
# headers are parsed once per build instead of once per unit. A layer's headers
# must be reachable from every target of the layer (its owner links the same
# libraries as the layer's lowest target). ECHOPLAN_PCH=OFF builds without
# them, which shows a header that forgets an include.
option(ECHOPLAN_PCH "Use precompiled headers" ON)
set(ECHOPLAN_PCH_LAYERS core param)

set(ECHOPLAN_PCH_STD
  <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <functional> <limits> <map> <memory>
  <mutex> <set> <string> <type_traits> <utility> <vector>)
set(ECHOPLAN_PCH_QTCORE
  <QtGlobal> <QByteArray> <QCoreApplication> <QDataStream> <QDateTime> <QDir> <QFile> <QFileInfo>
  <QHash> <QIODevice> <QList> <QMap> <QMetaType> <QMutex> <QObject> <QPointer> <QSet>
  <QSharedPointer> <QString> <QStringList> <QVariant> <QVector>)
# Layer "core": the utility, device-control, core-service, enumeration and
# focal-law libraries (Qt Core only).
set(ECHOPLAN_PCH_core_HEADERS ${ECHOPLAN_PCH_STD} ${ECHOPLAN_PCH_QTCORE})
set(ECHOPLAN_PCH_core_LIBS Qt5::Core)
# Layer "param": the parameter system and everything built on it; the leaf
# templates are the heaviest headers of the system.
set(ECHOPLAN_PCH_param_HEADERS ${ECHOPLAN_PCH_core_HEADERS}
  <QColor> <QDomDocument> <QDomElement> <QHostAddress>
  <dorvutils/exception.h> <ylib/logger.h> <enums/catalogue.h> <enums/configenums.h>
  <enums/viewenums.h> <enums/datatype.h> <paramsys/param.h> <paramsys/leaf.h> <paramsys/leaft.h>
  <paramsys/leafoutput.h> <paramsys/leafref.h> <paramsys/transaction.h> <paramsys/paramlist.h>
  <paramsys/paramlistt.h> <paramsys/paramdoc.h> <paramsys/factory.h>)
set(ECHOPLAN_PCH_param_LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Network Eigen3::Eigen)
set(ECHOPLAN_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h> <QBuffer> <QSignalSpy> <QTemporaryDir>)

# Test code is compiled without optimisation in every build: it runs once per
# suite, while optimising its large test functions costs a third of the build.
# The libraries it calls keep their build type's level. (The precompiled
# headers of tests are built the same way: __OPTIMIZE__ must match.)
set(ECHOPLAN_TEST_OPTIONS -O0)
if(ECHOPLAN_SANITIZE)
  # A test's own null, alignment and dynamic-type checks are a third of its
  # compile time in the sanitizer build. The libraries it calls keep every
  # check, and a null dereference in test code still ends the test under
  # AddressSanitizer.
  list(APPEND ECHOPLAN_TEST_OPTIONS -fno-sanitize=null,alignment,vptr)
endif()

# ECHOPLAN_UNITY=ON compiles the sources of each test program in batches (a
# unity build), so that their fixtures' headers are parsed once a batch. It is
# off: in the sanitizer build the test units cost their own code generation,
# not their headers (the precompiled headers hold the heavy ones), and batches
# measured no faster than single sources. The sources allow it all the same:
# two sources of one program define no same name at file scope (anonymous
# namespace, static); one that cannot be batched carries the source property
# SKIP_UNITY_BUILD_INCLUSION.
option(ECHOPLAN_UNITY "Compile the sources of each test program in batches" OFF)
set(ECHOPLAN_UNITY_BATCH 8 CACHE STRING "Sources of a test program per batch")

# The sanitizer build compiles the libraries of the "param" layer without
# optimisation: their leaf-template instances are most of the build, and their
# code is not where the tests spend their time (the focal law calculator and
# the containers, in layer "core", keep their level).
if(ECHOPLAN_SANITIZE)
  set(ECHOPLAN_PCH_param_OPTIONS -O0)
endif()

# The target that owns a layer's header (kind "lib" or "test"), made on first use.
function(echoplan_pch_owner out layer kind)
  set(owner echoplan_pch_${kind}_${layer})
  if(NOT TARGET ${owner})
    set(stub ${CMAKE_BINARY_DIR}/pch/${owner}.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// Owner of a shared precompiled header.\n")
    endif()
    add_library(${owner} OBJECT ${stub})
    target_include_directories(${owner} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/libs)
    target_compile_options(${owner} PRIVATE ${ECHOPLAN_WARNINGS})
    if(kind STREQUAL "lib")
      target_compile_options(${owner} PRIVATE ${ECHOPLAN_PCH_${layer}_OPTIONS})
    endif()
    target_link_libraries(${owner} PRIVATE ${ECHOPLAN_PCH_${layer}_LIBS})
    set(headers ${ECHOPLAN_PCH_${layer}_HEADERS})
    if(kind STREQUAL "test")
      target_compile_options(${owner} PRIVATE ${ECHOPLAN_TEST_OPTIONS})
      target_link_libraries(${owner} PRIVATE Qt5::Test GTest::gmock)
      list(APPEND headers ${ECHOPLAN_PCH_TEST_HEADERS})
    endif()
    # The header is compiled without the compiler cache: a cached one made
    # while a header of the layer was changing (another checkout sharing the
    # cache, a merge during a build) no longer matches its headers, and every
    # unit using it then fails with redefinitions. Four units, built once.
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF CXX_COMPILER_LAUNCHER "")
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

# The layer of a new target: the highest layer of the echoplan targets it links.
function(echoplan_pch_layer_of out)
  set(rank 0)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      get_target_property(layer ${lib} ECHOPLAN_PCH_LAYER)
      if(layer)
        list(FIND ECHOPLAN_PCH_LAYERS ${layer} r)
        if(r GREATER rank)
          set(rank ${r})
        endif()
      endif()
    endif()
  endforeach()
  list(GET ECHOPLAN_PCH_LAYERS ${rank} layer)
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

function(echoplan_use_pch target layer kind)
  set_target_properties(${target} PROPERTIES ECHOPLAN_PCH_LAYER ${layer})
  # The layer's libraries give the definitions and include folders its header
  # was built with; a target that reaches the layer only through private
  # dependencies would otherwise lack them and parse the headers again.
  target_link_libraries(${target} PRIVATE ${ECHOPLAN_PCH_${layer}_LIBS})
  if(ECHOPLAN_PCH)
    echoplan_pch_owner(owner ${layer} ${kind})
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# The libraries named and every Echoplan library below them, public or
# private: what a test (or another white-box user) of those libraries may call
# directly. Outside libraries stay as named (some are imported in one folder).
function(echoplan_libraries_below out)
  set(all ${ARGN})
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      get_target_property(below ${lib} ECHOPLAN_LIBRARIES_BELOW)
      if(below)
        foreach(b IN LISTS below)
          if(TARGET ${b})
            get_target_property(layer ${b} ECHOPLAN_PCH_LAYER)
            if(layer)
              list(APPEND all ${b})
            endif()
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES all)
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Fails the configure when a source under the library's folder is in none of
# its SOURCES: a file that the folder's globs do not reach (a sub-folder the
# list forgets, a folder inside a sub-folder that is globbed flat) would be
# neither built nor checked. Tests, fuzz targets and folders with a build file
# of their own belong to other targets; a program's main (a generator) is
# known by the program that compiles it, checked once every build file has
# been read, not by a line "int main(" (a library source may hold one).
function(echoplan_check_sources_built name)
  string(REGEX MATCH "(^|/)(tests|fuzz)(/|$)" in_tests "${CMAKE_CURRENT_SOURCE_DIR}")
  if(in_tests)
    return()
  endif()
  set(listed)
  foreach(s IN LISTS ARGN)
    get_filename_component(s "${s}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND listed "${s}")
  endforeach()
  file(GLOB_RECURSE present CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(missing)
  foreach(s IN LISTS present)
    if(s MATCHES "(^|/)(tests|fuzz)/" OR "${CMAKE_CURRENT_SOURCE_DIR}/${s}" IN_LIST listed)
      continue()
    endif()
    set(own FALSE)
    get_filename_component(d "${s}" DIRECTORY)
    while(d)
      if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt")
        set(own TRUE)
        break()
      endif()
      get_filename_component(d "${d}" DIRECTORY)
    endwhile()
    if(NOT own)
      set_property(GLOBAL APPEND PROPERTY ECHOPLAN_UNLISTED_SOURCES
        "${name}|${CMAKE_CURRENT_SOURCE_DIR}|${CMAKE_CURRENT_SOURCE_DIR}/${s}")
    endif()
  endforeach()
endfunction()

# The targets of a directory and of every directory below it.
function(echoplan_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    echoplan_targets_below("${d}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Run once the whole tree is read: a source that some library left out fails
# unless a program compiles it.
function(echoplan_check_unlisted_sources)
  get_property(unlisted GLOBAL PROPERTY ECHOPLAN_UNLISTED_SOURCES)
  if(NOT unlisted)
    return()
  endif()
  echoplan_targets_below("${CMAKE_SOURCE_DIR}" targets)
  set(compiled)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(srcs ${t} SOURCES)
    foreach(s IN LISTS srcs)
      get_filename_component(s "${s}" ABSOLUTE BASE_DIR "${dir}")
      list(APPEND compiled "${s}")
    endforeach()
  endforeach()
  set(faults)
  foreach(entry IN LISTS unlisted)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 folder)
    list(GET parts 2 path)
    if(NOT path IN_LIST compiled)
      list(APPEND faults "${name}: no target compiles ${path} in ${folder}: the globs of its CMakeLists.txt do not reach it")
    endif()
  endforeach()
  if(faults)
    string(REPLACE ";" "\n" faults "${faults}")
    message(FATAL_ERROR "${faults}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL echoplan_check_unlisted_sources)

# echoplan_library(<name> SOURCES ... [LIBS ...] [PRIVATE_LIBS ...] [PCH <layer>])
# One folder, one shared library. Shared, not static: classes that register
# themselves from static initialisers would be dropped from an archive.
# Headers are included as "<folder>/<file>.h" from the source root (and
# "dorvutils/..." / "vorl/..." from libs/). LIBS are the libraries its headers
# expose (a user of the library gets them too), PRIVATE_LIBS those only its
# sources use. The precompiled-header layer is the highest of the libraries it
# links unless PCH names one.
function(echoplan_library name)
  cmake_parse_arguments(ARG "" "PCH" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  echoplan_check_sources_built(${name} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/libs>)
  target_compile_options(${name} PRIVATE ${ECHOPLAN_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LIBS})
  echoplan_libraries_below(below ${ARG_LIBS} ${ARG_PRIVATE_LIBS})
  set_target_properties(${name} PROPERTIES ECHOPLAN_LIBRARIES_BELOW "${below}")
  if(NOT ARG_PCH)
    echoplan_pch_layer_of(ARG_PCH ${ARG_LIBS} ${ARG_PRIVATE_LIBS})
  endif()
  target_compile_options(${name} PRIVATE ${ECHOPLAN_PCH_${ARG_PCH}_OPTIONS})
  echoplan_use_pch(${name} ${ARG_PCH} lib)
endfunction()

# echoplan_test_library(<name> SOURCES ... LIBS ... [DEFINITIONS ...])
# Fixtures that several test programs share, compiled once: a shared library
# in a tests/ folder, built as test code (ECHOPLAN_TEST_OPTIONS, the test
# variant of its layer's precompiled header). A fixture's code in a header
# listed in each program was generated again in every unit that used it, and
# its moc code once per program. LIBS are the libraries its headers expose,
# given to its users with GoogleTest and QtTest; its tests/ folder is on their
# include path. DEFINITIONS are its sources' own.
function(echoplan_test_library name)
  if(NOT ECHOPLAN_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/libs
    ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ECHOPLAN_WARNINGS} ${ECHOPLAN_TEST_OPTIONS})
  target_compile_definitions(${name} PRIVATE ECHOPLAN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    ${ARG_DEFINITIONS})
  echoplan_libraries_below(below ${ARG_LIBS})
  target_link_libraries(${name} PUBLIC ${below} Qt5::Test GTest::gmock)
  set_target_properties(${name} PROPERTIES ECHOPLAN_LIBRARIES_BELOW "${below}")
  echoplan_pch_layer_of(layer ${ARG_LIBS})
  echoplan_use_pch(${name} ${layer} test)
endfunction()

# echoplan_test(<name> SOURCES ... [LIBS ...] [GUI|VTK] [SAMPLEDATA] [SHARDS <n>] [LABELS ...])
# A GoogleTest executable; GUI makes a QApplication (offscreen), VTK one for
# the 3D scene (xcb under a display), otherwise a QCoreApplication.
# SAMPLEDATA builds the emulator's sample file first and tells the test its
# folder (SESSION_SAMPLE_DIR). LABELS
# gives the ctest labels. CTest runs the executable whole (or in n shards,
# each a process of its own, for the long ones): one process per test case made the
# start-up of Qt and the sanitizers cost more than the tests themselves. Pick
# single cases with --gtest_filter; only failures are printed.
function(echoplan_test name)
  if(NOT ECHOPLAN_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI;VTK;SAMPLEDATA" "SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_SAMPLEDATA)
    add_dependencies(${name} vorl_sampledata)
    target_compile_definitions(${name} PRIVATE SESSION_SAMPLE_DIR="${CMAKE_BINARY_DIR}/share/dorv")
  endif()
  target_compile_options(${name} PRIVATE ${ECHOPLAN_WARNINGS} ${ECHOPLAN_TEST_OPTIONS})
  set_target_properties(${name} PROPERTIES
    UNITY_BUILD ${ECHOPLAN_UNITY} UNITY_BUILD_BATCH_SIZE ${ECHOPLAN_UNITY_BATCH})
  if(ECHOPLAN_UNITY)
    # A fixture in an anonymous namespace is the base of its TEST_F classes;
    # included into a batch rather than compiled as the main file, GCC warns
    # about every one of them.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ARG_VTK)
    # The 3D scene's main; VTK's factories must be registered in the test.
    target_link_libraries(${name} PRIVATE echoplan_testmain_3d)
    vtk_module_autoinit(TARGETS ${name} MODULES ${VTK_LIBRARIES})
  elseif(ARG_GUI)
    target_link_libraries(${name} PRIVATE echoplan_testmain_gui)
  else()
    target_link_libraries(${name} PRIVATE echoplan_testmain)
  endif()
  # A test may call any library below the ones it names.
  echoplan_libraries_below(below ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${below} Qt5::Test GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ECHOPLAN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  echoplan_pch_layer_of(layer ${ARG_LIBS})
  echoplan_use_pch(${name} ${layer} test)
  set(environment "QT_QPA_PLATFORM=offscreen;TZ=UTC;QT_HASH_SEED=0;LC_ALL=C.UTF-8;GTEST_BRIEF=1")
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    if(ARG_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
  else()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}.${shard} COMMAND ${name})
      set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT
        "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  endif()
endfunction()
