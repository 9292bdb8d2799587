# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's News section is NEWS.md's releases, word for word, each
# release's heading one level deeper.
#   cmake -DNEWS=<NEWS.md> -DREADME=<README.md> -P news_in_readme.cmake
file(READ ${NEWS} news)
file(READ ${README} readme)
string(FIND "${news}" "\n## " start)
if(start EQUAL -1)
    message(FATAL_ERROR "${NEWS} has no release")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${news}" ${start} -1 releases)
string(REGEX REPLACE "(^|\n)## " "\\1### " releases "${releases}")
string(FIND "${readme}" "\n## News\n\n${releases}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "The README's News section is not NEWS.md's releases. It should read:\n"
                        "## News\n\n${releases}")
endif()
