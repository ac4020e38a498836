# Fails when a file under src/ includes from a layer above its own, or from
# another subsystem along an edge not listed below. Layers, bottom up:
# core <- gui <- forms (ui_*.h) <- subsystems <- app <- shell. Core includes
# no Qt header at all. Project headers count in both spellings, "…" and <…>.
# A form beside a folder's classes (src/games/dicepanel.ui) is that folder's
# own: no other folder includes it. The main window's form is for the
# assembler and the tally's view only.
#   cmake -DSOURCE_DIR=<repository>/src -P check.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository>/src -P check.cmake")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(layer_core 0)
set(layer_gui 1)
set(layer_forms 2)
set(subsystems tally calc cat games overlay history skin pk)
foreach(subsystem ${subsystems})
  set(layer_${subsystem} 3)
endforeach()
set(layer_app 4)
set(layer_shell 5)

# Who may include the main window's form (ui_mainwindow.h): folders and files.
set(main_form_users app tally/tallyview.cpp tally/tallyview.h)

# The only includes from one subsystem into another, each with its reason.
set(allowed_edges
  "games -> tally"  # the prize draw pushes its prize through the banner
)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT files)
set(faults "")
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT DEFINED layer_${folder})
    string(APPEND faults "  src/${file}: folder '${folder}' has no layer (name it in tests/layers/check.cmake)\n")
    continue()
  endif()
  set(own ${layer_${folder}})
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "include[ \t]*[\"<]ui_([^\">]*)\\.h[\">]")
      set(form ${CMAKE_MATCH_1})
      if(EXISTS ${SOURCE_DIR}/${folder}/${form}.ui)
        continue()
      endif()
      file(GLOB owners RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*/${form}.ui)
      if(owners)
        string(REGEX MATCH "^[^/]+" owner "${owners}")
        string(APPEND faults "  src/${file}: '${folder}' may not include the form of '${owner}' (src/${owners}): ${line}\n")
        continue()
      endif()
      if(form STREQUAL "mainwindow" AND NOT folder IN_LIST main_form_users AND NOT file IN_LIST main_form_users)
        string(APPEND faults "  src/${file}: the main window's form is for ${main_form_users} only: ${line}\n")
        continue()
      endif()
      set(target forms)
    elseif(line MATCHES "include[ \t]*[\"<]([^\"<>/]+)/")
      set(target ${CMAKE_MATCH_1})
      # <QtCore/QObject>, <sys/types.h>: a library's folder, not one of ours.
      if(line MATCHES "<" AND NOT EXISTS ${SOURCE_DIR}/${target})
        if(folder STREQUAL "core" AND target MATCHES "^Q")
          string(APPEND faults "  src/${file}: core includes no Qt: ${line}\n")
        endif()
        continue()
      endif()
    elseif(folder STREQUAL "core" AND line MATCHES "include[ \t]*<Q")
      string(APPEND faults "  src/${file}: core includes no Qt: ${line}\n")
      continue()
    else()
      continue()
    endif()
    if(NOT DEFINED layer_${target})
      string(APPEND faults "  src/${file}: includes from '${target}', which has no layer: ${line}\n")
    elseif(${layer_${target}} GREATER ${own})
      string(APPEND faults "  src/${file} (${folder}) includes from the higher layer '${target}': ${line}\n")
    elseif(${layer_${target}} EQUAL 3 AND ${own} EQUAL 3 AND NOT target STREQUAL folder
           AND NOT "${folder} -> ${target}" IN_LIST allowed_edges)
      string(APPEND faults "  src/${file}: the subsystem '${folder}' may not include from '${target}' (allowed: ${allowed_edges}): ${line}\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layer order core <- gui <- forms <- subsystems <- app <- shell:\n${faults}")
endif()
list(LENGTH files count)
message(STATUS "Layers hold: ${count} files checked")
