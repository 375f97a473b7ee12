#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;

/// The world around the player.
class WorldManager : public Component {
    VOSK_COMPONENT(WorldManager, Component)

public:
    static inline Ref<WorldManager> Instance;

    Ref<Character> _playerCharacter;
    bool IsGachaScenePlay() const {
        VOSK_UNBUILT();
        return {};
    }
    bool IsHammerScenePlay() const {
        VOSK_UNBUILT();
        return {};
    }
    void ClearAll() { VOSK_UNBUILT(); }
    void CreatePlayerCharacter() { VOSK_UNBUILT(); }
    void SceneLoadCompleate() { VOSK_UNBUILT(); }
};

}  // namespace vosk
