set(VOSK_GAME_FOLDERS foundation network world ui items combat maps quests upgrades companions social guild trade tools)
list(TRANSFORM VOSK_GAME_FOLDERS PREPEND src/ OUTPUT_VARIABLE game_folders)

vosk_library(vosk_platform lower FOLDERS src/platform)
vosk_wrap(vosk_platform PkgConfig::PLATFORM Threads::Threads)

vosk_library(vosk_engine lower FOLDERS src/engine LINKS vosk_platform FEATURES RegisterEngineFeatures)
vosk_wrap(vosk_engine PkgConfig::ENGINE Recast Detour)

vosk_library(vosk_widgets lower FOLDERS src/widgets LINKS vosk_engine FEATURES RegisterWidgetFeatures)

vosk_library(vosk_wire game FOLDERS src/wire SOURCES ${VOSK_PROTOCOL_SOURCES} LINKS vosk_engine)

vosk_library(vosk_game game FOLDERS ${game_folders} LINKS vosk_widgets vosk_wire FEATURES RegisterGameFeatures)

vosk_library(vosk_app game FOLDERS src/app LINKS vosk_game)
vosk_program(vosk game SOURCES src/app/Main.cpp LINKS vosk_app)
