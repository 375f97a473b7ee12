vosk_library(vosk_content lower FOLDERS content LINKS vosk_widgets)
vosk_wrap(vosk_content PkgConfig::THEME)

vosk_library(vosk_sandbox game FOLDERS sandbox LINKS vosk_game FAMILIES AddFamilyRoutes)
vosk_wrap(vosk_sandbox PkgConfig::HTTPLIB)
vosk_program(vosk-sandbox game SOURCES sandbox/Main.cpp LINKS vosk_sandbox)

option(VOSK_LENIENT_CONTENT "Let the packer warn of dangling references instead of refusing them" OFF)

vosk_program(vosk-pack game SOURCES content/packer/Main.cpp LINKS vosk_content)
set_source_files_properties(content/packer/Main.cpp PROPERTIES COMPILE_DEFINITIONS
                            "VOSK_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";VOSK_BUILD_DIR=\"${PROJECT_BINARY_DIR}\"")

# The packer itself knows what is out of date.
add_custom_target(content ALL COMMAND vosk-pack $<$<BOOL:${VOSK_LENIENT_CONTENT}>:--lenient> COMMENT "Packing the content")
