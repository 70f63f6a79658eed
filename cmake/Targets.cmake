# Shared build settings and the helpers that turn a folder into a library or a test binary.
add_library(dominoes_warnings INTERFACE)
target_compile_options(dominoes_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)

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
