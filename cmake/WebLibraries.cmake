# The libraries of the browser build, which are the machine's own, used as headers alone.
#
# The compiler gets a folder of links to them: /usr/include itself would bring the machine's C library along.

set(library_links ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${library_links})
foreach(header fmt/core.h glm/glm.hpp nlohmann/json.hpp stb/stb_vorbis.h)
    cmake_path(GET header PARENT_PATH library)
    find_path(${library}_parent ${header} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${${library}_parent}/${library} ${library_links}/${library} SYMBOLIC)
endforeach()

foreach(target fmt::fmt glm::glm nlohmann_json::nlohmann_json)
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${library_links})
endforeach()

target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

file(CONFIGURE OUTPUT stb.c CONTENT [[
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_vorbis.h>
]])
add_library(stb STATIC ${PROJECT_BINARY_DIR}/stb.c)
target_include_directories(stb SYSTEM PRIVATE ${library_links})
