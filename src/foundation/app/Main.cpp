#include "foundation/app/Main.h"

namespace vosk {

void Main::Declare(ClassInfo&) {}

void Main::OnCreate() { Object().KeepAcrossScenes(); }

void Main::QuitGame() { VOSK_UNBUILT(); }

}  // namespace vosk
