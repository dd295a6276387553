if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Mibbo needs clang 19 or later (try: cmake --preset release). Its behaviours are coroutines, and "
        "g++ 12 silently miscompiles lambdas, aggregates and ternaries inside co_await.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_SHARED_LIBRARY_CXX_FLAGS "")

# Libraries and programs share one precompiled header, so they must share -fPIC too.
add_compile_options(-fPIC -pthread -fno-semantic-interposition -Wall -Wextra -Werror
                    -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 uses its own deprecated buffer in std::stable_sort, and clang 19 blames the caller.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL GLM_FORCE_SILENT_WARNINGS)

# Components register themselves, so a library counts even when no symbol of it is named.
add_link_options(-fuse-ld=mold LINKER:--no-as-needed)

if(MIBBO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${sanitizers})
    add_link_options(${sanitizers})
else()
    # This is what refuses a call from a lower layer into a higher one.
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()
