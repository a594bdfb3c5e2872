# Install step: writes the desktop entries with the installed wizard's path in Exec.
# Expects KT_ENTRY_TEMPLATES and KT_INSTALL_FOLDER; runs with CMAKE_INSTALL_PREFIX set.

set(wizard "${CMAKE_INSTALL_PREFIX}/${KT_INSTALL_FOLDER}/TavrinKT")
# Exec takes the path as one quoted argument: within it \, ", ` and $ are escaped, and a
# backslash doubled once more by the string rules; % is doubled.
string(REPLACE "\\" "\\\\\\\\" KT_WIZARD "${wizard}")
foreach(reserved IN ITEMS "\"" "`" "$")
  string(REPLACE "${reserved}" "\\${reserved}" KT_WIZARD "${KT_WIZARD}")
endforeach()
string(REPLACE "%" "%%" KT_WIZARD "${KT_WIZARD}")

foreach(entry IN ITEMS tavrinkt tavrinkt-practice)
  set(installed "${CMAKE_INSTALL_PREFIX}/share/applications/${entry}.desktop")
  message(STATUS "Installing: ${installed}")
  configure_file("${KT_ENTRY_TEMPLATES}/${entry}.desktop.in" "$ENV{DESTDIR}${installed}" @ONLY)
endforeach()
