# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# numbrel_warnings(<target>): warnings are errors in the program's own code.
# The game's project and the wine tests' project (tests/wine) both use it.
function(numbrel_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    elseif(MSVC)
        target_compile_options(${target} PRIVATE /W4 /WX)
    endif()
endfunction()
