# Compiler settings, and the helpers that every CMakeLists.txt uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# When it optimises, GCC 12 reports overruns inside std::string and std::vector that are not there.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread")
set(KIRU_DEBUG_INFO "-g1" CACHE STRING "Debug information of debug builds; -g adds variables, and is slower")
set(CMAKE_CXX_FLAGS_DEBUG "${KIRU_DEBUG_INFO} -D_GLIBCXX_ASSERTIONS")

# GCC 12 reports overlaps inside std::string that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)

set(KIRU_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(KIRU_SANITIZERS)
  add_compile_options(-fsanitize=${KIRU_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # The instrumentation makes GCC see uninitialised reads inside std::regex.
  add_compile_options(-Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${KIRU_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Every .cpp file under the given folders: a new file needs no entry anywhere.
function(kiru_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Only headers from outside are precompiled, so that no edit of ours makes it happen again.
function(kiru_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <list> <map> <memory> <optional> <ranges> <span> <string>
    <typeindex> <unordered_map> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp> ${ARGN})
endfunction()
