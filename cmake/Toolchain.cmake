# How every target is compiled and linked.

option(ZARNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZARNEL_FUZZ "Build the fuzzers, and everything for them; needs clang" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
# A fused multiply-add rounds differently, and the rules truncate products such as 100 x 0.95.
add_compile_options(-ffp-contract=off)

if(ZARNEL_SANITIZE)
    # GCC leaves a float that does not fit its integer out of "undefined", where clang has it. Numbers from data may be
    # anything, and the cast of one that does not fit is undefined: each processor makes of it what it will.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(ZARNEL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_compile_options(-fno-sanitize=function)  # with it, clang 14 cannot assemble a coroutine
endif()

if(EMSCRIPTEN)
    add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
    add_link_options(-fwasm-exceptions)
    # Debian's Emscripten does not find its own Node modules.
    set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to every source file below the folders that follow it.
function(zarnel_glob variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
