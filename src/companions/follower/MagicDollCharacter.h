#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;

/// The summoned doll that walks beside its owner.
class MagicDollCharacter : public Component {
    VOSK_COMPONENT(MagicDollCharacter, Component)

public:
    void SetMagicDoll(int32_t magicDollTableID, Character& ownerCharacter, bool showAppearEffect) { VOSK_UNBUILT(); }
    /// Sets it down on a cell at once: on the ground in its middle when there is ground within reach.
    void SetPosition(Vec3 pos);
    void Move(Vec3 pos) { VOSK_UNBUILT(); }
    void SetMoveSpeed(float speed) { VOSK_UNBUILT(); }
    void DestoryMagicDoll() { VOSK_UNBUILT(); }
    /// The cell it was last set down on or sent to.
    Vec3 CurPos() const { return _curPos; }

private:
    Vec3 _curPos{0};
};

inline void MagicDollCharacter::Declare(ClassInfo&) {}

}  // namespace vosk
