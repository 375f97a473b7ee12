#pragma once

#include <cstdint>

namespace vosk {

class DropItem;

/// Whether automatic hunting wants the drop: by weight, owner, room, the least grades and the hunting settings.
bool IsWorthAutoPickUp(const DropItem& drop, int32_t equipGrade, int32_t otherGrade);

}  // namespace vosk
