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

# add_layer(name FOLDERS folder... [USES layer...] [PRIVATE_USES layer...] [HEADER target])
#
# A library of the sources below the folders, except those that an earlier layer took and the Main.cpp of
# programs. It is an object library because components register themselves: a linker would drop them from an
# archive.
#
# A layer of src/ sees the headers of its own folders and of the layers that it uses, with those that their headers
# use in turn, and no others: an include from a layer that it does not use is "No such file or directory". For that
# each has an include root of its own under include/ of the build, in which its folders are links, named as the
# includes name them. USES are the layers that its headers include, and so its users see them too; PRIVATE_USES
# those that only its sources include. scripts/check-layers reads these lines, and holds headers to USES, also those
# that no source of their layer includes.
function(add_layer name)
    cmake_parse_arguments(layer "" HEADER "FOLDERS;USES;PRIVATE_USES" ${ARGN})
    list(TRANSFORM layer_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]" OUTPUT_VARIABLE folders)
    list(TRANSFORM folders APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    get_property(taken GLOBAL PROPERTY TAKEN_SOURCES)
    list(REMOVE_ITEM sources ${taken} "")
    set_property(GLOBAL APPEND PROPERTY TAKEN_SOURCES ${sources})

    set(root ${CMAKE_BINARY_DIR}/include/${name})
    set(src ${CMAKE_SOURCE_DIR}/src)
    foreach(folder IN LISTS folders)
        cmake_path(IS_PREFIX src ${folder} NORMALIZE in_src)
        if(in_src)
            file(RELATIVE_PATH written ${src} ${folder})
            cmake_path(GET written PARENT_PATH parent)
            file(MAKE_DIRECTORY ${root}/${parent})
            file(CREATE_LINK ${folder} ${root}/${written} SYMBOLIC)
        endif()
    endforeach()
    if(EXISTS ${root})
        set(roots ${root})
    endif()

    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${roots})
        target_link_libraries(${name} INTERFACE dependencies ${layer_USES})
        return()
    endif()

    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${roots})
    target_link_libraries(${name} PUBLIC dependencies ${layer_USES} PRIVATE ${layer_PRIVATE_USES})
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
