# Install step: writes the desktop entries with the installed wizard's path in Exec.
# Expects KT_ENTRY_TEMPLATES, KT_PROGRAM_FOLDER and KT_ENTRIES_FOLDER (relative ones are taken
# under CMAKE_INSTALL_PREFIX); honours DESTDIR.

foreach(folder IN ITEMS KT_PROGRAM_FOLDER KT_ENTRIES_FOLDER)
  if(NOT IS_ABSOLUTE "${${folder}}")
    set(${folder} "${CMAKE_INSTALL_PREFIX}/${${folder}}")
  endif()
endforeach()

set(wizard "${KT_PROGRAM_FOLDER}/TavrinKT")
# Exec takes the path as one quoted argument: within it \, ", ` and $ are escaped, and a
# backslash doubled once more by the string rules; % is doubled.
string(REPLACE "\\" "\\\\\\\\" KT_WIZARD "${wizard}")
foreach(reserved IN ITEMS "\"" "`" "$")
  string(REPLACE "${reserved}" "\\${reserved}" KT_WIZARD "${KT_WIZARD}")
endforeach()
string(REPLACE "%" "%%" KT_WIZARD "${KT_WIZARD}")

foreach(entry IN ITEMS tavrinkt tavrinkt-practice)
  set(installed "${KT_ENTRIES_FOLDER}/${entry}.desktop")
  message(STATUS "Installing: $ENV{DESTDIR}${installed}")
  configure_file("${KT_ENTRY_TEMPLATES}/${entry}.desktop.in" "$ENV{DESTDIR}${installed}" @ONLY)
endforeach()
