#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;

/// A "miss" or "critical" mark. It stays over the point of the world where it appeared; its clip ends it.
class CharacterUIFx : public Component {
    VOSK_COMPONENT(CharacterUIFx, Component)

public:
    void OnStart() override;
    void OnLateUpdate() override;
    /// A mark in a hidden HUD would otherwise wait there, and play when the HUD comes back.
    void OnDisable() override { Finish(); }

    /// Over the actor's top bone, or its feet when it has none.
    void SetCharacter(Character& actor);

private:
    void Finish() { Object().Destroy(); }

    Vec3 _dummyPos{0};
};

}  // namespace vosk
