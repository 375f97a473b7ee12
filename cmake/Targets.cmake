# Every C++ source below the given folders.
function(vosk_find_sources out)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One precompiled header, compiled once for each set of flags: "lower" layers, "game" code and "test" code.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Empty.cpp CONTENT "")
foreach(kind lower game test)
    add_library(vosk_pch_${kind} OBJECT ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
    target_precompile_headers(vosk_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/src/Precompiled.h)
endforeach()
target_compile_options(vosk_pch_lower PRIVATE ${VOSK_ENGINE_OPTIMISATION})
target_precompile_headers(vosk_pch_test PRIVATE <gtest/gtest.h>)
target_link_libraries(vosk_pch_test PRIVATE GTest::gtest)

function(vosk_configure target kind)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}
                                                 ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PRIVATE PkgConfig::FMT)
    target_precompile_headers(${target} REUSE_FROM vosk_pch_${kind})
    if(kind STREQUAL "lower")
        target_compile_options(${target} PRIVATE ${VOSK_ENGINE_OPTIMISATION})
    endif()
endfunction()

# Writes the source of a function that calls one function for each source that matches `pattern`, named after what
# its first group matches with "/" as "_": vosk_call_each(out sources "^src/(.+)/Feature\\.cpp$" RegisterFeature_
# vosk Registry registry RegisterGameFeatures).
function(vosk_call_each out sources pattern prefix ARG_NAMESPACE ARG_TYPE ARG_PARAMETER ARG_FUNCTION)
    set(declarations "")
    set(calls "")
    foreach(source ${sources})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        if(path MATCHES "${pattern}")
            string(REPLACE "/" "_" name ${CMAKE_MATCH_1})
            string(APPEND declarations "void ${prefix}${name}(${ARG_TYPE}&);\n")
            string(APPEND calls "    ${prefix}${name}(${ARG_PARAMETER});\n")
        endif()
    endforeach()
    set(list ${PROJECT_BINARY_DIR}/generated/${ARG_FUNCTION}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/FeatureList.cpp.in ${list} @ONLY)
    set(${out} ${list} PARENT_SCOPE)
endfunction()

# vosk_library(name kind FOLDERS ... [SOURCES ...] [LINKS ...] [FEATURES Function] [FAMILIES Function])
# A Main.cpp is left to its program. With FEATURES, that function is generated to call the registration function of
# each Feature.cpp: src/items/inventory/Feature.cpp defines VOSK_FEATURE(items_inventory). With FAMILIES, it calls
# the function of each source of sandbox/families: Items.cpp defines VOSK_FAMILY(Items).
function(vosk_library name kind)
    cmake_parse_arguments(ARG "" "FEATURES;FAMILIES" "FOLDERS;SOURCES;LINKS" ${ARGN})
    vosk_find_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/(src/app|sandbox|content/packer|tests/drive)/Main\\.cpp$")
    if(ARG_FEATURES)
        vosk_call_each(list "${sources}" "^src/(.+)/Feature\\.cpp$" RegisterFeature_ vosk Registry registry
                       ${ARG_FEATURES})
        list(APPEND sources ${list})
    endif()
    if(ARG_FAMILIES)
        vosk_call_each(list "${sources}" "^sandbox/families/([^/]+)\\.cpp$" AddFamily_ vosk::sandbox Routes routes
                       ${ARG_FAMILIES})
        list(APPEND sources ${list})
    endif()
    add_library(${name} STATIC ${sources} ${ARG_SOURCES} ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
    vosk_configure(${name} ${kind})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# vosk_program(name kind SOURCES ... LINKS ...)
function(vosk_program name kind)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(VOSK_SANITIZERS MATCHES "address")
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    endif()
    vosk_configure(${name} ${kind})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# Links a system library and lets only this target see its headers.
function(vosk_wrap target)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
