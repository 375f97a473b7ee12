#include "world/manager/WorldManager.h"

namespace vosk {

void WorldManager::Declare(ClassInfo&) {}

}  // namespace vosk
