#pragma once

#include <cstdint>
#include <string_view>

namespace vosk {

class Character;

/// The spark of a plain attack. The player's own shows in front of the target; anyone else's sits on it.
void ShowHitEffect(Character& target, std::string_view effectID, int64_t attackerUID);

}  // namespace vosk
