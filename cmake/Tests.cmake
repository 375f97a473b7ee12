enable_testing()

# tests/support is the harness for the lower layers; tests/support/game adds the whole client and its peers.
vosk_find_sources(engine_support tests/support)
list(FILTER engine_support EXCLUDE REGEX "/tests/support/game/")
add_library(vosk_support STATIC ${engine_support})
vosk_configure(vosk_support test)
target_link_libraries(vosk_support PUBLIC vosk_widgets GTest::gtest)
vosk_library(vosk_game_support test FOLDERS tests/support/game LINKS vosk_support vosk_app vosk_sandbox)
vosk_program(vosk-drive test SOURCES tests/drive/Main.cpp LINKS vosk_game_support)

function(vosk_test_program name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS PREPEND tests/)
    vosk_find_sources(sources ${ARG_FOLDERS})
    vosk_program(${name} test SOURCES tests/Main.cpp ${sources} LINKS ${ARG_LINKS})
    add_dependencies(${name} content)
    add_test(NAME ${name} COMMAND ${name})
endfunction()

vosk_test_program(engine_tests FOLDERS platform engine widgets content LINKS vosk_support vosk_content)
vosk_test_program(game_tests FOLDERS wire ${VOSK_GAME_FOLDERS} app sandbox LINKS vosk_game_support)

add_test(NAME protocol_generator COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/wire/generator_test.py)

if(VOSK_FUZZERS)
    add_custom_target(fuzzers)
    file(GLOB fuzzers CONFIGURE_DEPENDS tests/fuzz/*Fuzzer.cpp)
    foreach(source ${fuzzers})
        get_filename_component(name ${source} NAME_WE)
        vosk_program(${name} test SOURCES ${source} LINKS vosk_game_support)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers ${name})
    endforeach()
endif()

vosk_find_sources(benchmarks benchmarks)
vosk_program(vosk-bench test SOURCES ${benchmarks} LINKS vosk_game_support benchmark::benchmark)
# The table benchmark's baseline is a bare parse.
vosk_wrap(vosk-bench pugixml)
