cmake_minimum_required(VERSION 3.21)
# Builds TARGET in BUILD_DIR and passes when the compiler refuses it, every
# error it gives refusing one of FIELDS (comma-separated) as private and
# every field refused: a kind that names a field of the view core does not
# compile, and nothing else is wrong with the planted source.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled: a view kind can name the fields of the view core")
endif()
string(REPLACE "," ";" fields "${FIELDS}")
string(REGEX MATCHALL "error: [^\n]*" errors "${out}")
if(NOT errors)
  message(FATAL_ERROR "${TARGET} did not build, and no compiler error says why:\n${out}")
endif()
set(refused)
foreach(error IN LISTS errors)
  # GCC: 'ViewRenderData YView::mData' is private within this context;
  # Clang: 'mData' is a private member of 'YView'.
  if(error MATCHES "'([^' ]* )?(YView::)?(m[A-Za-z]+)' is (a )?private")
    list(APPEND refused ${CMAKE_MATCH_3})
  else()
    message(FATAL_ERROR "${TARGET}: an error other than a private field:\n${error}\n\n${out}")
  endif()
endforeach()
foreach(field IN LISTS fields)
  if(NOT field IN_LIST refused)
    message(FATAL_ERROR "${TARGET}: ${field} was not refused:\n${out}")
  endif()
endforeach()
message(STATUS "refused: ${refused}")
