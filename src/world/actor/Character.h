#pragma once

#include "engine/scene/Component.h"
#include "wire/CharacterMoveInfo.h"

namespace vosk {

/// One actor: a player, a monster or an NPC.
class Character : public Component {
    VOSK_COMPONENT(Character, Component)

public:
    /// A player's last move record.
    std::optional<CharacterMoveInfo> _characterMoveInfo;
};

}  // namespace vosk
