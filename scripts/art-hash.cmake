# Writes a header holding a hash of the sources that paint the game's art, so that pictures
# painted by other sources are never taken from the sprite cache:
#   cmake -DOUT=header -DSOURCES="a;b;..." -P art-hash.cmake
set(all "")
foreach(source ${SOURCES})
    file(SHA256 ${source} one)
    string(APPEND all ${one})
endforeach()
string(SHA256 hash "${all}")
string(SUBSTRING ${hash} 0 16 hash)
set(text "#pragma once\n// Made by the build from the art's sources.\n#define TESSERA_ART_SOURCE_HASH \"${hash}\"\n")
if(EXISTS ${OUT})
    file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
    file(WRITE ${OUT} "${text}")
endif()
