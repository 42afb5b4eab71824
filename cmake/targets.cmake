# What every target is built with. Vectors start at zero and quaternions at identity.
add_library(common INTERFACE)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_compile_options(common INTERFACE -pthread)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)

# Only library headers are precompiled, so that no change of ours invalidates them.
set(TARNWICK_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

# Makes a target whose only job is to hold a precompiled header for other targets to reuse.
function(tarnwick_precompiled name)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

tarnwick_precompiled(precompiled ${TARNWICK_PRECOMPILED})
if(TARNWICK_SANITIZE)
    tarnwick_precompiled(unoptimised_precompiled ${TARNWICK_PRECOMPILED})
    target_compile_options(unoptimised_precompiled PRIVATE -O0)
endif()

# Optimising instrumented code is slow, and pays only in the engine, where a frame spends its time.
function(tarnwick_compile name)
    if(TARNWICK_SANITIZE AND NOT name STREQUAL engine)
        target_compile_options(${name} PRIVATE -O0)
        target_precompile_headers(${name} REUSE_FROM unoptimised_precompiled)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# Collects the sources below the given folders, leaving out programs' entry points.
function(tarnwick_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(tarnwick_library name)
    tarnwick_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC common)
    tarnwick_compile(${name})
endfunction()

function(tarnwick_executable name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE common)
    tarnwick_compile(${name})
endfunction()
