#include "items/inventory/ItemInven.h"

namespace vosk {

void ItemInven::Declare(ClassInfo&) {}

void ItemInven::OnCreate() {}

}  // namespace vosk
