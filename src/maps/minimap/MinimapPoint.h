#pragma once

#include <limits>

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
    /// Each gives the dot's picture, empty when it shows none.
    std::string_view ShowPlayer(const Character& actor);
    std::string_view ShowNpc(const Character& actor);

    // What a frame reads comes first, within the object's first two cache lines. The rest is what the dot last
    // showed, so that a frame in which nothing changed reads only the actor and these: nothing but this dot moves,
    // shows or hides its object and sprite.
    Ref<Character> ownerCharacter;
    /// Where the dot was put last; no spot at first, as a NaN equals nothing.
    Vec3 _placedAt{std::numeric_limits<float>::quiet_NaN()};
    /// The classification gave the sprite a picture.
    bool _hasPicture = false;
    bool _isSpriteShown = false;
    std::optional<bool> _isShownOnMap;
    Ref<Sprite> Sprite_Point;
};

}  // namespace vosk
