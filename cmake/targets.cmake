# Everything that can be built without running the baker or compiling a test.
add_custom_target(programs)

function(mibbo_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PRIVATE fmt Threads::Threads)
    target_precompile_headers(${target} REUSE_FROM mibbo_pch)
    # CMake would add a definition of its own to each shared library, which the precompiled header lacks.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

function(mibbo_find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# mibbo_library(NAME FOLDERS folder... [USES layer...] [LINKS library...])
# A shared library of all sources under the folders. It may call only the layers that it USES.
function(mibbo_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;LINKS" ${ARGN})
    list(TRANSFORM ARG_USES PREPEND mibbo_)
    mibbo_find_sources(sources ${ARG_FOLDERS})
    add_library(mibbo_${name} SHARED ${sources} ${PROJECT_BINARY_DIR}/precompiled_header.cpp)
    mibbo_configure(mibbo_${name})
    target_link_libraries(mibbo_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
    add_dependencies(programs mibbo_${name})
endfunction()

# mibbo_program(NAME FOLDER layer...): build/bin/NAME from FOLDER/main.cpp.
function(mibbo_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(NOT main)
        return()
    endif()
    list(TRANSFORM ARGN PREPEND mibbo_ OUTPUT_VARIABLE layers)
    add_executable(${name} ${main})
    mibbo_configure(${name})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${layers})
    add_dependencies(programs ${name})
endfunction()
