#include "world/actor/Character.h"

namespace vosk {

void Character::Declare(ClassInfo&) {}

void Character::OnCreate() {}
void Character::OnUpdate() {}
void Character::OnFixedUpdate() {}
void Character::OnDestroy() {}

}  // namespace vosk
