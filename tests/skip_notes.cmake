# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints why each check skipped in the last CTest run was skipped: the note its script left in the
# folder NOTES (scripts/packages.sh, skip_check).
# Usage: cmake -D NOTES=FOLDER -P skip_notes.cmake (CTestCustom.cmake runs it after the tests)
file(GLOB notes "${NOTES}/*")
foreach(note IN LISTS notes)
    get_filename_component(name "${note}" NAME)
    file(READ "${note}" why)
    string(STRIP "${why}" why)
    message("Skipped ${name}: ${why}")
endforeach()
