#pragma once

#include "widgets/Widget.h"

namespace vosk {

/// Makes its widget take touches, and keep them from whatever lies behind. Disabled, it lets them through.
class HitBox : public Component {
    VOSK_COMPONENT(HitBox, Component)

public:
    /// A smaller box also takes the touches that just miss it, up to this size.
    static constexpr float kMinTarget = 44;

    /// In its object's space: the widget's rectangle, unless a size or a centre was set.
    Vec2 Size() const;
    Vec2 Center() const;
    void SetSize(Vec2 size) { _size = size; }
    void SetCenter(Vec2 center) { _center = center; }

    /// As last laid out.
    Box LocalBox() const;

private:
    std::optional<Vec2> _size, _center;
};

}  // namespace vosk
