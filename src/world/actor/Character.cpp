#include "world/actor/Character.h"

namespace vosk {

void Character::Declare(ClassInfo&) {}

}  // namespace vosk
