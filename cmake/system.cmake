# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The operating system the build is for: system/<NUMBREL_SYSTEM> holds what
# that system does its own way, behind the interfaces in system/.
if(WIN32)
    set(NUMBREL_SYSTEM windows)
else()
    set(NUMBREL_SYSTEM linux)
endif()
