#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace vosk {

class Label;
class Widget;

enum RepositionPvtType {
    RepositionPvt_None,
    RepositionPvt_LeftTop,
    RepositionPvt_Top,
    RepositionPvt_RightTop,
    RepositionPvt_LeftCenter,
    RepositionPvt_Center,
    RepositionPvt_RightCenter,
    RepositionPvt_LeftBottom,
    RepositionPvt_Bottom,
    RepositionPvt_RightBottom,
    RepositionPvt_End,
};

class FunctionManager {
public:
    static constexpr float HourSeconds = 3600;
    static constexpr float DaySeconds = 86400;

    /// Sizes a background to its label's text plus `AddSize`, in whole units.
    static void ResizeSpriteByLabel(Widget& sprite, Label& label, Vec2 AddSize);
    /// Where a bubble around the label goes, from the point that it belongs to.
    static Vec2 RepositionSpriteAndLabel(Label& label, RepositionPvtType eType, Vec2 CustomPos = {});

    /// Whether a moment, in seconds since 1970, is more than `Standardtime` seconds from now: either way, or only
    /// ahead.
    static bool DateTimeNowDiff(int64_t value, float Standardtime, bool IsAbs = true);
};

}  // namespace vosk
