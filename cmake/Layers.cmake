# A target that only builds a precompiled header, for others to reuse.
function(add_precompiled_header name)
    add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE dependencies)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <ranges> <set> <span> <string> <typeindex> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_precompiled_header(common-header ${COMMON_HEADERS})
add_precompiled_header(test-header ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)

# add_layer(name FOLDERS folder... [HEADER target])
#
# A library of the sources below the folders, except those that an earlier layer took and the Main.cpp of
# programs. It is an object library because components register themselves: a linker would drop them from an
# archive. Who may include whom is checked by scripts/check-layers.
function(add_layer name)
    cmake_parse_arguments(layer "" HEADER FOLDERS ${ARGN})
    list(TRANSFORM layer_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    get_property(taken GLOBAL PROPERTY TAKEN_SOURCES)
    list(REMOVE_ITEM sources ${taken} "")
    set_property(GLOBAL APPEND PROPERTY TAKEN_SOURCES ${sources})
    if(NOT sources)
        add_library(${name} INTERFACE)
        return()
    endif()

    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC dependencies)
    if(NOT layer_HEADER)
        set(layer_HEADER common-header)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${layer_HEADER})
endfunction()

# add_program(name main.cpp layer...)
function(add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
