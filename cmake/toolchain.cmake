find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share results, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor -pipe)
# GCC 12 reports these inside the standard library's own string and vector code when it optimises.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized)

if(TARNWICK_SANITIZE)
    # Instrumented code draws false warnings; the other builds hold the line on those.
    set(TARNWICK_SANITIZER_OPTIONS -Wno-error -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(-O1 ${TARNWICK_SANITIZER_OPTIONS})
    add_link_options(-fsanitize=address,undefined)
    add_library(sanitizer_support STATIC ${CMAKE_CURRENT_LIST_DIR}/sanitizer_support.cpp)
    link_libraries($<LINK_LIBRARY:WHOLE_ARCHIVE,sanitizer_support>)
endif()
