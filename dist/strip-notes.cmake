# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged package, after its own strip: removes the
# compiler's version notes that a plain strip leaves in the programs, as
# Debian's own packaging tools do.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program ${programs})
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not strip the notes of ${program}")
  endif()
endforeach()
