#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "widgets/Geometry.h"

namespace vosk {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// A width or a height: "auto", a number of units, "fill" or a percentage of the parent.
struct Length {
    enum class Kind { kAuto, kUnits, kShare };

    Kind kind = Kind::kAuto;
    float value = 0;

    /// Negative and non-finite lengths are 0.
    static Length Units(float units);
    static Length Share(float share) { return {Kind::kShare, share}; }
    bool IsAuto() const { return kind == Kind::kAuto; }
    bool IsFixed() const { return kind == Kind::kUnits; }
    bool operator==(const Length&) const = default;
};

enum class Align { kAuto, kStart, kCenter, kEnd, kStretch };
enum class Justify { kStart, kCenter, kEnd, kBetween };
enum class Flow { kStack, kRow, kColumn };
/// How far a widget without a size spreads: not at all, across a column, or over all the room it is offered.
enum class Stretch { kNone, kWidth, kBoth };

/// What a widget asks of its parent.
struct Placement {
    Length size[2];
    Vec2 minSize{0}, maxSize{kUnbounded};
    /// The point of the parent that it keeps to, (0, 0) being the lower left. It then takes no part in the flow.
    std::optional<Vec2> anchor;
    Edges margin;
    float grow = 0;
    Align alignSelf = Align::kAuto;
    Stretch stretch = Stretch::kNone;
    /// Layout never moves it.
    bool isPinned = false;

    float Clamp(int axis, float length) const { return std::max(minSize[axis], std::min(length, maxSize[axis])); }
};

/// How a widget places its children.
struct Arrangement {
    Flow flow = Flow::kStack;
    Vec2 gap{0};
    Edges padding;
    Align align = Align::kAuto;
    Justify justify = Justify::kStart;
};

void ParseValue(std::string_view text, Length& value);
/// One number for all sides, two for vertical and horizontal, or four clockwise from the top.
void ParseValue(std::string_view text, Edges& value);
void ParseValue(std::string_view text, Align& value);
void ParseValue(std::string_view text, Justify& value);
void ParseValue(std::string_view text, Flow& value);
void ParseValue(std::string_view text, Stretch& value);
/// "center", "top", "bottom-left" and so on, or two fractions.
Vec2 ParsePoint(std::string_view text);

}  // namespace vosk
