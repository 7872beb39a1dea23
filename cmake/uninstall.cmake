# SPDX-License-Identifier: GPL-3.0-or-later
# Removes each file that MANIFEST lists, and then those of the game's OWN_FOLDERS (below the
# prefix) that are left empty. Folders that others share, such as share/icons, stay.
# usage: cmake -D MANIFEST=FILE -D OWN_FOLDERS=FOLDER;... -P uninstall.cmake

if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing, so nothing was installed "
                      "from this build folder.")
endif()
file(STRINGS "${MANIFEST}" files)
set(prefix)
foreach(file ${files})
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()

# The prefix is where the manifest's first file of a folder of ours begins.
foreach(folder ${OWN_FOLDERS})
  foreach(file ${files})
    string(FIND "${file}" "/${folder}/" at)
    if(at GREATER -1)
      string(SUBSTRING "${file}" 0 ${at} prefix)
      file(GLOB_RECURSE left "${prefix}/${folder}/*")
      if(NOT left AND IS_DIRECTORY "${prefix}/${folder}")
        message(STATUS "Removing ${prefix}/${folder}")
        file(REMOVE_RECURSE "${prefix}/${folder}")
      endif()
      break()
    endif()
  endforeach()
endforeach()
