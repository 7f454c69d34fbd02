# Lets `target` and those who link it include the current top folder by its name ("engine/scene/Node.h"),
# and no other top folder: an include against the direction of the links does not compile.
function(tank_export_folder target)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" folder ${path})
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    if(NOT IS_SYMLINK ${root}/${folder})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Sets `variable` to every .cpp file in and below the given folders.
function(tank_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the standard headers that most files use, and any further library headers given.
function(tank_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional>
        <set> <span> <string> <string_view> <thread> <unordered_map> <vector> ${ARGN})
endfunction()

set(TANK_PROTOBUF_HEADERS
    <google/protobuf/generated_message_reflection.h> <google/protobuf/generated_message_bases.h>
    <google/protobuf/extension_set.h> <google/protobuf/message.h> <google/protobuf/repeated_field.h>)

# Makes every program defined in or below `folder` wait for the resources, which all of them read.
function(tank_programs_need_assets folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            add_dependencies(${target} assets)
        endif()
    endforeach()
    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(child IN LISTS children)
        tank_programs_need_assets(${child})
    endforeach()
endfunction()
