# Code takes the palette's colours from content/palette.yaml, where content takes them: the build writes them
# into a header, again whenever the palette changes.
set(palette_source ${PROJECT_SOURCE_DIR}/content/palette.yaml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${palette_source})

set(hex_pair "([0-9a-f][0-9a-f])")
file(STRINGS ${palette_source} palette_lines REGEX "^[a-z]+:")
set(palette_colours "")
foreach(line IN LISTS palette_lines)
    if(NOT line MATCHES "^([a-z]+): \"#${hex_pair}${hex_pair}${hex_pair}${hex_pair}?\"")
        message(FATAL_ERROR "content/palette.yaml: write '${line}' as NAME: \"#rrggbb\" or \"#rrggbbaa\"")
    endif()
    string(SUBSTRING ${CMAKE_MATCH_1} 0 1 initial)
    string(TOUPPER ${initial} initial)
    string(SUBSTRING ${CMAKE_MATCH_1} 1 -1 rest)
    set(alpha 1)
    if(CMAKE_MATCH_5)
        set(alpha "0x${CMAKE_MATCH_5} / 255.f")
    endif()
    string(APPEND palette_colours "inline constexpr Color k${initial}${rest}{0x${CMAKE_MATCH_2} / 255.f, "
                                  "0x${CMAKE_MATCH_3} / 255.f, 0x${CMAKE_MATCH_4} / 255.f, ${alpha}};\n")
endforeach()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/engine/core/palette.h @ONLY CONTENT [[
#pragma once

// The colours of content/palette.yaml, written by the build. Content names them; code takes them from here.

#include "engine/core/math.h"

namespace mibbo::Palette {

@palette_colours@
}  // namespace mibbo::Palette
]])
