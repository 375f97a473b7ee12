#include "world/player/MyCharacterInfo.h"

namespace vosk {

void MyCharacterInfo::Declare(ClassInfo&) {}

void MyCharacterInfo::OnCreate() { _characterGuildInfo._guildUID = -1; }

}  // namespace vosk
