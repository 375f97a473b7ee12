#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class Sprite;

/// The dot of one actor on the minimap.
class MinimapPoint : public Component {
    VOSK_COMPONENT(MinimapPoint, Component)

public:
    void Set(Character& character);
    /// Follows the actor; false when that is gone.
    bool UpdatePoint(float scale);
    void RemoveMinimapPoint();

    /// Classify it anew at the next update.
    bool isUpdate = false;
    /// A `MinimapDepth`; 0 until it is classified.
    int PointType = 0;

private:
    void UpdateInfo();
    void ShowPlayer();
    void ShowNpc();

    Ref<Sprite> Sprite_Point;
    Ref<Character> ownerCharacter;
};

}  // namespace vosk
