# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Build speed.
#
# Precompiled headers. Reading Qt's headers, and instantiating their
# templates, is most of the work of compiling each of the program's files, so
# it is done once per build: the toolkit precompiles the Qt headers the
# windows use and the layers above it, main() included, reuse them; the test programs share one
# set of their own, the same plus Qt Test (numbrel_test_headers and
# numbrel_share_test_headers, below).
# Clang gains most (it reads a precompiled header lazily and, with CMake's
# PCH_INSTANTIATE_TEMPLATES, instantiates their templates once); GCC reads the
# whole file for each source and gains little.
#
# Otherwise only Qt's and the standard library's headers go in: the
# program's own change too often. The one exception is the tests' fixture
# (numbrel_test_headers, below), which nearly every suite includes, and with
# it most of the program's headers: a change there rebuilds the suites anyway.

# The headers the program's own files include, and only those: one that goes
# out of use there leaves this list too.
set(numbrel_qt_headers
    <QAction> <QApplication> <QComboBox> <QFrame> <QGroupBox> <QLabel>
    <QLineEdit> <QListWidget> <QMenu> <QMenuBar> <QMessageBox> <QPushButton>
    <QTimer> <QWidget>
    <functional> <memory>
)

# numbrel_skip_moc_headers(<target>): where moc finds nothing to put in the
# target's own file of moc output (its classes are in its .cpp files), that
# file is empty and compiles faster without the headers than with them.
function(numbrel_skip_moc_headers target)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Whether the programs and the layers above the toolkit can use the
# toolkit's precompiled headers. Not on Windows: Qt's headers define
# QT_NEEDS_QMAIN for programs there, so a library and a program compile them
# differently, and GCC refuses the other's header. There the game's windows,
# the bulk of the code, precompile their own.
if(WIN32)
    set(NUMBREL_SHARED_PCH OFF)
else()
    set(NUMBREL_SHARED_PCH ON)
endif()

target_precompile_headers(numbrel_toolkit PRIVATE ${numbrel_qt_headers})
if(NUMBREL_SHARED_PCH)
    foreach(target numbrel_game numbrel numbrel_app)
        target_precompile_headers(${target} REUSE_FROM numbrel_toolkit)
        numbrel_skip_moc_headers(${target})
    endforeach()
else()
    target_precompile_headers(numbrel_game PRIVATE ${numbrel_qt_headers})
endif()

# moc reads the program's own sources only, none generated at build time:
# it need not wait for the libraries a target uses to be built first.
set_target_properties(numbrel_system numbrel_toolkit numbrel_game numbrel numbrel_app
                      PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)

# numbrel_test_headers(<name> [<header>...]): a target that only precompiles
# the test programs' headers, Qt's and the given ones of the tests' own, for
# them to use with
#     target_precompile_headers(<test> REUSE_FROM <name>)
# Made in the tests' folder, so that it is compiled exactly like them.
# Where the programs cannot share precompiled headers (NUMBREL_SHARED_PCH),
# the tests compile without.
function(numbrel_test_headers name)
    if(NOT NUMBREL_SHARED_PCH)
        return()
    endif()
    # A target needs a file to compile besides the headers.
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "// Carries the precompiled headers.\n")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    # Nothing for Qt's code generators here: without them the headers need
    # not wait for the library to be built.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE numbrel Qt6::Test)
    numbrel_warnings(${name})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_precompile_headers(${name} PRIVATE ${numbrel_qt_headers} <QTest> ${ARGN})
endfunction()

# numbrel_share_test_headers(<test> <headers>): <test> uses the headers
# precompiled by the target <headers> made with numbrel_test_headers.
function(numbrel_share_test_headers test headers)
    if(NOT NUMBREL_SHARED_PCH)
        return()
    endif()
    target_precompile_headers(${test} REUSE_FROM ${headers})
endfunction()

# numbrel_moc_test(<test>): moc for a test program, in place of AUTOMOC. A
# suite's class (a QObject whose private slots are the test functions) is in
# its .cpp file, which includes moc's output as "<file name>.moc". moc needs
# none of the headers to read such a class, and reading them is nearly all
# of its work: without include paths it takes 0.01 s a file instead of 0.7 s,
# and writes the same. So a suite must not hide its test functions behind
# #if on macros that come from headers.
function(numbrel_moc_test test)
    set_target_properties(${test} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${test}_moc)
    get_target_property(sources ${test} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.cpp$")
            get_filename_component(name ${source} NAME_WE)
            get_filename_component(path ${source} ABSOLUTE)
            add_custom_command(OUTPUT ${out}/${name}.moc
                COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                COMMAND Qt6::moc --no-notes ${path} -o ${out}/${name}.moc
                DEPENDS ${path} Qt6::moc
                COMMENT "Running moc on ${name}.cpp" VERBATIM)
            target_sources(${test} PRIVATE ${out}/${name}.moc)
        endif()
    endforeach()
    target_include_directories(${test} PRIVATE ${out})
endfunction()
