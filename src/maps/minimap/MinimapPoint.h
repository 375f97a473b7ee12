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
    /// Follows the actor at that many canvas units to the cell; removes the dot when the actor is gone.
    void UpdatePoint(float scale);
    void RemoveMinimapPoint();

    /// Classify it anew at the next update.
    bool isUpdate = false;
    /// The minimap's list holds it; a dot that has left it is not shown or hidden any more.
    bool isListed = false;
    /// A `MinimapDepth`; 0 until it is classified.
    int PointType = 0;

private:
    void UpdateInfo();
    /// Shows or hides the dot's sprite, touching it only when that changes.
    void ShowSprite(bool shown);
    void ShowPlayer(const Character& actor);
    void ShowNpc(const Character& actor);

    Ref<Sprite> Sprite_Point;
    Ref<Character> ownerCharacter;

    // What the dot last showed, so that a frame in which nothing changed reads only the actor and these. Nothing
    // but this dot moves, shows or hides its object and sprite.
    /// The classification gave the sprite a picture.
    bool _hasPicture = false;
    std::optional<bool> _isSpriteShown;
    std::optional<bool> _isShownOnMap;
    std::optional<Vec3> _placedAt;
};

}  // namespace vosk
