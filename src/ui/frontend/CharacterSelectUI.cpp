#include "ui/frontend/CharacterSelectUI.h"

namespace vosk {

void CharacterSelectUI::Declare(ClassInfo&) {}

void CharacterSelectUI::ClearCharacterInfoList() { VOSK_UNBUILT(); }

void CharacterSelectUI::AddCharacterInfo(const LightUserCharacterInfo&) { VOSK_UNBUILT(); }

}  // namespace vosk
