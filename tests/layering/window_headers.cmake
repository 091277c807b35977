# The main window is the shell's: the layers above it read and write what it shows through the
# values of shell/windowvalues.h, never through the window's own headers, so a change to the window
# reaches no gathering, form or file. Run as a script: fails, naming each include, when a source of
# those layers includes a main-window header.
#
# KNOWN lists the sources that still reach the window itself; an entry that no longer does must go,
# so the list only shrinks.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
set(layers quickbooks payroll dispatch federal efile states)
set(window_headers shell/form1bwr.h shell/form6.h shell/programwindow.h)
set(known)

string(REPLACE "." "\\." header_pattern "(${window_headers})")
string(REPLACE ";" "|" header_pattern "${header_pattern}")
set(offences "")
set(still_known "")
set(sources_read 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h")
  foreach(source IN LISTS sources)
    math(EXPR sources_read "${sources_read} + 1")
    file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${header_pattern}[\">]")
    if(NOT includes)
      continue()
    endif()
    if(where IN_LIST known)
      list(APPEND still_known "${where}")
      continue()
    endif()
    foreach(line IN LISTS includes)
      string(STRIP "${line}" line)
      list(APPEND offences "${where}: ${line}")
    endforeach()
  endforeach()
endforeach()
# No sources read means the folders were not found: nothing was checked.
if(sources_read LESS 200)
  message(FATAL_ERROR "only ${sources_read} sources under ${SOURCE_DIR}")
endif()
foreach(entry IN LISTS known)
  if(NOT entry IN_LIST still_known)
    list(APPEND offences "${entry} includes no main-window header any more: take it off the known list")
  endif()
endforeach()
if(offences)
  list(JOIN offences "\n  " listed)
  message(FATAL_ERROR "a source above the shell reaches the main window:\n  ${listed}")
endif()
