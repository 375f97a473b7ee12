#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class Sprite;

/// The dot of one actor on the minimap. The minimap follows the actor with it each frame, from a record of its own.
class MinimapPoint : public Component {
    VOSK_COMPONENT(MinimapPoint, Component)

public:
    void OnDestroy() override;

    void Set(Character& character);
    void RemoveMinimapPoint();
    /// Has the dot classified anew at the minimap's next update, as after a change of party or guild.
    void Reclassify();

    /// The minimap's list holds it; a dot that has left it is not shown or hidden any more.
    bool isListed = false;
    /// A `MinimapDepth`; 0 until it is classified.
    int PointType = 0;

private:
    friend class MinimapUI;

    void UpdateInfo();
    /// Shows or hides the dot's sprite.
    void ShowSprite(bool shown);
    /// Each gives the dot's picture, empty when it shows none.
    std::string_view ShowPlayer(const Character& actor);
    std::string_view ShowNpc(const Character& actor);

    Ref<Character> ownerCharacter;
    /// Classify it anew at the next update.
    bool isUpdate = false;
    /// The classification gave the sprite a picture.
    bool _hasPicture = false;
    Ref<Sprite> Sprite_Point;
};

}  // namespace vosk
