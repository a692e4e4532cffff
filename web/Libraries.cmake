# The page's libraries: static builds from Debian's sources made by
# scripts/web-libs.sh, whose output is the CMAKE_PREFIX_PATH. The targets are
# the ones the desktop build gets from its system packages.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(nlohmann_json 3 CONFIG REQUIRED)
find_package(Threads REQUIRED)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)

# The compiler's standard library lacks C++20's <coroutine> and floating-point
# <charconv>: web/compat fills them in.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
# Exceptions as WebAssembly's own (the C libraries need no flag). Coroutines
# hand over with tail calls; no other call is made one, for this compiler's can
# free the caller's frame while the callee still reads arguments kept there.
add_compile_options(-fwasm-exceptions -mtail-call -fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)
