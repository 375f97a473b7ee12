#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;

/// The summoned doll that walks beside its owner.
class MagicDollCharacter : public Component {
    VOSK_COMPONENT(MagicDollCharacter, Component)

public:
    void SetMagicDoll(int32_t magicDollTableID, Character& ownerCharacter, bool showAppearEffect) { VOSK_UNBUILT(); }
    void SetPosition(Vec3 pos) { VOSK_UNBUILT(); }
    void Move(Vec3 pos) { VOSK_UNBUILT(); }
    void SetMoveSpeed(float speed) { VOSK_UNBUILT(); }
    void DestoryMagicDoll() { VOSK_UNBUILT(); }
    Vec3 CurPos() const {
        VOSK_UNBUILT();
        return {};
    }
};

inline void MagicDollCharacter::Declare(ClassInfo&) {}

}  // namespace vosk
