# Shared build settings and the helpers that turn a folder into a library or a test binary.
option(DOMINOES_PCH "Precompile the common standard and third-party headers" ON)
add_library(dominoes_warnings INTERFACE)
target_compile_options(dominoes_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
# Through a precompiled header, GCC 12 reports bounds and overflow faults inside libstdc++'s own
# std::string code (false positives it keeps quiet about without one) at whichever call site inlining
# reaches. The sanitizer build still checks those bounds at run time.
if(DOMINOES_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(dominoes_warnings INTERFACE -Wno-array-bounds -Wno-stringop-overflow
        -Wno-stringop-overread -Wno-restrict)
endif()

if(DOMINOES_FUZZ)
    # Coverage and sanitizers in every library; only the fuzz targets link the fuzzer's main.
    # GCC 12's library marks std::get_temporary_buffer deprecated for clang, inside std::stable_sort.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=all -Wno-deprecated-declarations)
    add_link_options(-fsanitize=address,undefined)
elseif(DOMINOES_SANITIZE)
    add_compile_options(-fsanitize=${DOMINOES_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${DOMINOES_SANITIZE})
    if(DOMINOES_SANITIZE MATCHES "address")
        add_compile_options(-O1)
    endif()
endif()

# The standard and third-party headers nearly every file includes, parsed once per target instead of
# once per file: they are most of what a compile reads, and what a small machine's build waits on.
set(dominoes_common_headers
    <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp>)
function(dominoes_precompile target)
    if(DOMINOES_PCH)
        target_precompile_headers(${target} PRIVATE ${dominoes_common_headers} ${ARGN})
    endif()
endfunction()

# dominoes_library(NAME DIRS dir... [EXCLUDE prefix...] DEPS target...)
# A static library of every .cpp below DIRS, with the repository's include roots.
function(dominoes_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(prefix IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${prefix}")
    endforeach()
    list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PRIVATE dominoes_warnings)
        dominoes_precompile(${name})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope}
        ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Assets/Scripts ${PROJECT_SOURCE_DIR}/Assets)
    target_link_libraries(${name} ${scope} ${ARG_DEPS})
    target_compile_definitions(${name} ${scope}
        DOMINOES_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        DOMINOES_GENERATED_DIR="${CMAKE_BINARY_DIR}/Generated"
        DOMINOES_VERSION="${PROJECT_VERSION}")
endfunction()
