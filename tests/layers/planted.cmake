# The layer check must refuse each planted include: a copy of src/ gets one
# line more, and the check run on the copy must fail naming it.
#   cmake -DSOURCE_DIR=<repository>/src -DWORK_DIR=<scratch folder> -P planted.cmake
cmake_minimum_required(VERSION 3.20)
set(plants
  # file | line planted | what the check must say
  "tally/banner.cpp|#include \"history/tallyundo.h\"|the subsystem 'tally' may not include from 'history'"
  "overlay/overlayserver.cpp|#include <tally/banner.h>|the subsystem 'overlay' may not include from 'tally'"
  "gui/controls.cpp|#include <tally/banner.h>|includes from the higher layer 'tally'"
  "core/text.cpp|#include <QString>|core includes no Qt"
  "skin/skinpage.cpp|#include \"ui_dicepanel.h\"|'skin' may not include the form of 'games'"
  "tally/banner.cpp|#include <ui_mainwindow.h>|the main window's form is for"
)
set(failures "")
foreach(plant ${plants})
  string(REPLACE "|" ";" parts "${plant}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  file(REMOVE_RECURSE ${WORK_DIR}/src)
  file(COPY ${SOURCE_DIR}/ DESTINATION ${WORK_DIR}/src)
  file(APPEND ${WORK_DIR}/src/${file} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR}/src -P ${CMAKE_CURRENT_LIST_DIR}/check.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(result EQUAL 0)
    string(APPEND failures "  ${line} in src/${file} passed the check\n")
  elseif(NOT out MATCHES "src/${file}")
    string(APPEND failures "  ${line} in src/${file}: the check failed without naming the file:\n${out}\n")
  elseif(NOT out MATCHES "${expected}")
    string(APPEND failures "  ${line} in src/${file}: expected \"${expected}\" in:\n${out}\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR}/src)
if(failures)
  message(FATAL_ERROR "The layer check let these through:\n${failures}")
endif()
message(STATUS "The layer check refused every planted include")
