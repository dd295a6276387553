# Builds a throwaway tree with the project's own rules: a game directly under games/ and one inside a group,
# each one library with everything beneath it, and a game that calls into another, which must not link.
#   cmake -DSOURCE=... -DSCRATCH=... -DCOMPILER=... [-DLAUNCHER=...] -P game_libraries.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SCRATCH})

function(write path content)
    file(WRITE ${SCRATCH}/${path} "${content}")
endfunction()

write(CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(GameLibraries LANGUAGES CXX)
include(${SOURCE}/cmake/compiler.cmake)
find_package(Threads REQUIRED)
include(${SOURCE}/cmake/precompiled_header.cmake)
include(${SOURCE}/cmake/targets.cmake)
add_subdirectory(src)
")
write(src/CMakeLists.txt "
mibbo_library(rewards FOLDERS rewards)
mibbo_games(games games USES rewards)
mibbo_library(app FOLDERS app USES rewards \${games})
file(WRITE \${PROJECT_BINARY_DIR}/games.txt \"\${games}\")
")
write(src/rewards/prizes.h "int PrizeCount();\n")
write(src/rewards/prizes.cpp "#include \"rewards/prizes.h\"\nint PrizeCount() { return 3; }\n")

# One level down. The brush lies beneath it, so it is part of the same library and no game of its own.
write(src/games/colouring/colouring.h "int Colour();\n")
write(src/games/colouring/colouring.cpp "
#include \"games/colouring/colouring.h\"
#include \"games/colouring/brush/brush.h\"
#include \"rewards/prizes.h\"
int Colour() { return BrushSize() + PrizeCount(); }
")
write(src/games/colouring/brush/brush.h "int BrushSize();\n")
write(src/games/colouring/brush/brush.cpp "#include \"games/colouring/brush/brush.h\"\nint BrushSize() { return 2; }\n")

# Two levels down: care holds no sources, only games.
write(src/games/care/notes.md "The games of looking after someone.\n")
write(src/games/care/bath/bath.h "int Wash();\n")
write(src/games/care/bath/bath.cpp "#include \"games/care/bath/bath.h\"\n#include \"rewards/prizes.h\"\nint Wash() { return PrizeCount(); }\n")

write(src/app/app.cpp "
#include \"games/care/bath/bath.h\"
#include \"games/colouring/colouring.h\"
int Play() { return Colour() + Wash(); }
")

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(failed ${failed} PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
endfunction()

set(launcher)
if(LAUNCHER)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run(configure ${CMAKE_COMMAND} -S ${SCRATCH} -B ${SCRATCH}/build -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${COMPILER} ${launcher})
if(failed)
    message(FATAL_ERROR "The scratch tree does not configure:\n${output}")
endif()
file(READ ${SCRATCH}/build/games.txt games)
if(NOT games STREQUAL "bath;colouring")
    message(FATAL_ERROR "The games found are '${games}', not 'bath;colouring'")
endif()
run(build ${CMAKE_COMMAND} --build ${SCRATCH}/build)
if(failed)
    message(FATAL_ERROR "The scratch games do not build:\n${output}")
endif()

# Colouring borrows from the bath. The build notices the new file by itself.
write(src/games/colouring/borrow.cpp "
#include \"games/care/bath/bath.h\"
int Borrow() { return Wash(); }
")
run(build ${CMAKE_COMMAND} --build ${SCRATCH}/build)
if(NOT failed)
    message(FATAL_ERROR "A game that calls another's code was linked")
endif()
if(NOT output MATCHES "undefined symbol: Wash")
    message(FATAL_ERROR "A game that calls another's code failed, but not for the call:\n${output}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
