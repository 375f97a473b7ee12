vosk_library(vosk_content lower FOLDERS content LINKS vosk_widgets)

vosk_library(vosk_sandbox game FOLDERS sandbox LINKS vosk_game)
