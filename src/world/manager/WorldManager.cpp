#include "world/manager/WorldManager.h"

namespace vosk {

void WorldManager::Declare(ClassInfo& type) { VOSK_FIELDS(CameraFov, CameraTownFov); }
void WorldManager::OnCreate() {}
void WorldManager::OnStart() {}
void WorldManager::OnFixedUpdate() {}
void WorldManager::OnLateUpdate() {}

}  // namespace vosk
