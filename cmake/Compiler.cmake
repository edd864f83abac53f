# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The game's rules are written for true 32-bit floats, so no fused multiply-adds.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # When optimising, this compiler sees overlapping copies inside std::string where there are none.
    add_compile_options(-Wno-restrict)
endif()
# When it optimises, g++ 12 sees faults that are not there inside std::variant and std::vector. The sanitizers look for
# the real ones.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized;-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-restrict>")

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are made relative, so that every checkout shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiles the library headers that nearly every file uses, and any further ones given.
function(acorn_target target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <set> <span> <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp>
        <glm/geometric.hpp> <glm/common.hpp> ${ARGN})
    # A precompiled header differs from build to build; this file stands for it in the cache's key.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${target} ${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION}")
endfunction()
