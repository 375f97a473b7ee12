#include "foundation/app/Main.h"

#include "foundation/storage/GameSaveDataManager.h"

namespace vosk {

void Main::Declare(ClassInfo&) {}

void Main::OnCreate() {
    Object().KeepAcrossScenes();
    Object().Add<GameSaveDataManager>();
}

void Main::QuitGame() { VOSK_UNBUILT(); }

}  // namespace vosk
