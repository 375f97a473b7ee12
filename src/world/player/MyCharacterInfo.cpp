#include "world/player/MyCharacterInfo.h"

namespace vosk {

void MyCharacterInfo::Declare(ClassInfo&) {}

void MyCharacterInfo::ResetJoinGuildChannel() { VOSK_UNBUILT(); }

void MyCharacterInfo::Send_C2S_Join_GuildChannel() { VOSK_UNBUILT(); }

void MyCharacterInfo::Send_C2S_ChatWorld_Move(int, Vec3) { VOSK_UNBUILT(); }

}  // namespace vosk
