# cmake -DSOURCE_DIR=<src> -P Layering.cmake
# Fails when a file outside src/app includes an app/ header, or when a
# folder includes another folder's window header (Tfrm*.h): windows reach
# each other only through the connections made in src/app.
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder ${file})
  if(folder STREQUAL "app")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[a-z]+/")
  foreach(line ${includes})
    string(REGEX MATCH "\"([a-z]+)/([^\"]+)\"" quoted "${line}")
    set(target ${CMAKE_MATCH_1})
    set(header ${CMAKE_MATCH_2})
    if(target STREQUAL "app" OR (header MATCHES "^Tfrm" AND NOT target STREQUAL folder))
      string(APPEND faults "\n  ${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that cross the window layering:${faults}")
endif()
