# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The icon of numbrel.exe and of its setup program, put together from the
# pictures that tools/drawpictures draws into resources/:
#   cmake -DCONVERT=<ImageMagick's convert> -DICOTOOL=<icoutils' icotool>
#         -DRESOURCES=<resources folder> -DSCRATCH=<folder> -DOUTPUT=<file.ico>
#         -P windows-icon.cmake
# Windows asks for 16, 20, 24, 32, 40, 48, 64 and 256 pixels (20 and 40 at
# 125% of the small and large sizes). Each is pixel art, never smoothed:
# 20 is the 22 of the icon theme without its outer ring, which is plain
# background; 40 is that 20 with each pixel doubled. The others are the
# theme's own. All but 256 are stored as 32-bit bitmaps; 256 as a 32-bit
# PNG, as Windows wants it.
foreach(variable CONVERT ICOTOOL RESOURCES SCRATCH OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "windows-icon.cmake: ${variable} is not set")
    endif()
endforeach()
file(MAKE_DIRECTORY ${SCRATCH})

# convert ARG...: ImageMagick, writing a PNG without the times it would
# otherwise keep in it.
function(convert)
    execute_process(COMMAND ${CONVERT} ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
set(plain -strip -define png:exclude-chunks=date,time)
convert(${RESOURCES}/icon22.png -crop 20x20+1+1 +repage ${plain} PNG32:${SCRATCH}/icon20.png)
convert(${SCRATCH}/icon20.png -sample 200% ${plain} PNG32:${SCRATCH}/icon40.png)
convert(${RESOURCES}/icon256.png ${plain} PNG32:${SCRATCH}/icon256.png)

execute_process(
    COMMAND ${ICOTOOL} --create --bit-depth=32 --output=${OUTPUT}
            ${RESOURCES}/icon16.png ${SCRATCH}/icon20.png ${RESOURCES}/icon24.png
            ${RESOURCES}/icon.png ${SCRATCH}/icon40.png ${RESOURCES}/icon48.png
            ${RESOURCES}/icon64.png --raw=${SCRATCH}/icon256.png
    COMMAND_ERROR_IS_FATAL ANY)
