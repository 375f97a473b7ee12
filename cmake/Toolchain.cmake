set(VOSK_SANITIZERS "" CACHE STRING "Value of -fsanitize= for every target")
set(VOSK_ENGINE_OPTIMISATION "" CACHE STRING "Optimisation flag for the lower layers of an unoptimised build")
option(VOSK_FUZZERS "Build the fuzzers" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter -ffp-contract=off -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
else()
    # GCC 12 reports these inside the standard library's own inlined code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()
add_link_options(-fuse-ld=mold)

if(VOSK_SANITIZERS)
    add_compile_options(-fsanitize=${VOSK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VOSK_SANITIZERS})
endif()
