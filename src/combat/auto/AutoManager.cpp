#include "combat/auto/AutoManager.h"

namespace vosk {

void AutoManager::Declare(ClassInfo&) {}

void AutoManager::OnLateUpdate() {}

void AutoManager::SetAuto(bool isAuto) { VOSK_UNBUILT(); }

void AutoManager::ChangeState(AutoState changeState) { VOSK_UNBUILT(); }

}  // namespace vosk
