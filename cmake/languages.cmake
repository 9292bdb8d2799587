# SPDX-FileCopyrightText: 2027 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# NUMBREL_LANGUAGES: the languages shipped besides English, as po/LINGUAS
# lists them (gettext's own list, which msgfmt reads as well).
file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS NUMBREL_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/po/LINGUAS)
