/*
 * Measures and places the children of a row or column, and offers the length rules for stacks and
 * cells. Resolve turns a widget's wish into a length on one axis. Line::Lengths applies it to the
 * children, then shrinks or grows them to fit the room; Arrange hands each child a cell of that
 * length. MeasureHeight uses the same Lengths for a row, so that heights are measured for the
 * widths that the children will get. Widths must be settled before heights, since a natural height
 * depends on the width.
 */
#include "widgets/layout/Line.h"

#include "widgets/Widget.h"

namespace vosk {
namespace {

float Margin(const Widget& widget, int axis) { return widget.GetPlacement().margin.Total()[axis]; }

float Natural(Widget& widget, int axis, float width) {
    return axis == 0 ? widget.NaturalWidth() : widget.NaturalHeight(width);
}

/// Text and containers can do with less width than they ask for; a picture cannot.
bool CanShrink(const Widget& widget) {
    const Placement& placement = widget.GetPlacement();
    return placement.size[0].IsAuto() &&
           (placement.stretch != Stretch::kNone || widget.GetArrangement().flow != Flow::kStack);
}

// The first rule that applies wins: a fixed length, a share of the room, the whole room, the
// natural length. A share of 0.5 in a room of 300 gives 150 before the limits. A fixed length is
// taken as it is, without the limits. `width` matters just for a natural height.
float Resolve(Widget& widget, int axis, float available, float width, bool stretches, bool isConfined) {
    const Placement& placement = widget.GetPlacement();
    const Length length = placement.size[axis];
    if (length.IsFixed()) return length.value;
    if (!length.IsAuto()) return placement.Clamp(axis, available * length.value);
    if (stretches) return placement.Clamp(axis, available);
    const float natural = Natural(widget, axis, width);
    // With no room at all the natural width stands, rather than shrinking to nothing.
    const bool shrinks = isConfined && axis == 0 && available > 0 && CanShrink(widget);
    return shrinks ? placement.Clamp(axis, std::min(natural, available)) : natural;
}

// The part of the spare room that goes before the widget. Whatever is neither start nor end, kAuto
// and kStretch included, is centred.
float ShareBefore(Align align) { return align == Align::kStart ? 0 : align == Align::kEnd ? 1 : 0.5f; }

}  // namespace

bool SpreadsInStack(const Widget& widget, int axis) {
    const Placement& placement = widget.GetPlacement();
    // A share of the parent spreads even when the widget has an anchor; an automatic length does
    // so only without one.
    if (!placement.size[axis].IsAuto()) return !placement.size[axis].IsFixed();
    return !placement.anchor && placement.stretch == Stretch::kBoth;
}

float LengthInStack(Widget& widget, int axis, float available, float width) {
    return Resolve(widget, axis, available, width, SpreadsInStack(widget, axis), !widget.GetPlacement().anchor);
}

float LengthInCell(Widget& widget, int axis, float available, float width, Align align) {
    const Stretch stretch = widget.GetPlacement().stretch;
    // An alignment of kStretch overrules the widget's own stretch, kAuto leaves the choice to it,
    // and the others turn stretching off.
    const bool stretches =
        align == Align::kStretch ||
        (align == Align::kAuto && (stretch == Stretch::kBoth || (stretch == Stretch::kWidth && axis == 0)));
    return Resolve(widget, axis, std::max(0.0f, available - Margin(widget, axis)), width, stretches, true);
}

void PlaceInCell(Widget& widget, const Box& cell, Vec2 size, Align horizontal, Align vertical) {
    const Box inner = widget.GetPlacement().margin.Shrink(cell);
    // With y up, the start of the vertical axis is the top, hence the inverted share: a widget 30
    // high in a cell of 100 begins 70 above the bottom. One larger than its cell hangs out, when
    // centred by equal amounts on both sides.
    const Vec2 corner = inner.min + (inner.Size() - size) * Vec2(ShareBefore(horizontal), 1 - ShareBefore(vertical));
    widget.PlaceInFlow(corner, size);
}

Align AlignOf(const Widget& widget, const Arrangement& parent) {
    const Align own = widget.GetPlacement().alignSelf;
    return own == Align::kAuto ? parent.align : own;
}

// The check for an empty line also keeps the unsigned size() - 1 from wrapping round.
float Line::Gaps() const { return _children.empty() ? 0 : _arrangement.gap[_axis] * float(_children.size() - 1); }

float Line::GrowthOf(const Widget& child) const {
    const Placement& placement = child.GetPlacement();
    // An endless line has no fixed room to share out, so nothing grows in it.
    if (_isEndless || placement.size[_axis].IsFixed()) return 0;
    // A child that asks for the full length shares it with its siblings as a growing one, with a
    // weight of at least 1. Smaller shares do not grow; Resolve gives them their part.
    if (placement.size[_axis] == Length::Share(1)) return std::max(placement.grow, 1.0f);
    return placement.size[_axis].IsAuto() ? placement.grow : 0;
}

float Line::WidthInColumn(Widget& child, float available) const {
    return LengthInCell(child, 0, available, 0, AlignOf(child, _arrangement));
}

float Line::MeasureWidth() const {
    float sum = Gaps(), widest = 0, growth = 0, widthPerGrowth = 0;
    for (Widget* child : _children) {
        const float width = child->NaturalWidth();
        widest = std::max(widest, width + Margin(*child, 0));
        sum += Margin(*child, 0);
        // Growing children share their room by weight, so it must be enough for the neediest.
        if (const float own = GrowthOf(*child); own > 0) {
            growth += own;
            // Weights 1 and 2 with natural widths 50 and 60 need 50 and 30 per unit of weight. The
            // larger counts for both, so they ask for 150 together and get 50 and 100.
            widthPerGrowth = std::max(widthPerGrowth, width / own);
        } else {
            sum += width;
        }
    }
    return _arrangement.flow == Flow::kRow ? sum + growth * widthPerGrowth : widest;
}

float Line::MeasureHeight(float width) const {
    const Flow flow = _arrangement.flow;
    // A row settles all its widths together, since each child's depends on what its siblings
    // leave.
    const std::vector<float> widths = flow == Flow::kRow ? Lengths({width, 0}) : std::vector<float>();
    float sum = Gaps(), tallest = 0;
    for (size_t i = 0; i < _children.size(); ++i) {
        Widget& child = *_children[i];
        const float childWidth = flow == Flow::kRow      ? widths[i]
                                 : flow == Flow::kColumn ? WidthInColumn(child, width)
                                                         : LengthInStack(child, 0, width - Margin(child, 0), 0);
        const float height = child.NaturalHeight(childWidth) + Margin(child, 1);
        sum += height;
        tallest = std::max(tallest, height);
    }
    return flow == Flow::kColumn ? sum : tallest;
}

std::vector<float> Line::Lengths(Vec2 room) const {
    std::vector<float> lengths;
    lengths.reserve(_children.size());
    // The gaps come off before shares are taken: half of a room of 300 with gaps of 20 in all is
    // 140.
    const float available = std::max(0.0f, room[_axis] - Gaps());
    float spare = available;
    for (Widget* child : _children) {
        const float width = _axis == 1 ? WidthInColumn(*child, room.x) : 0;
        // Growing children start at 0, so that `spare` still holds all the room that Grow will
        // divide. The others are not confined one by one here, because Shrink spreads a lack of
        // room over all of them.
        lengths.push_back(GrowthOf(*child) > 0 ? 0 : Resolve(*child, _axis, available, width, false, false));
        spare -= lengths.back() + Margin(*child, _axis);
    }
    if (_isEndless) return lengths;
    // Just widths give way; a column that is too high overflows.
    if (spare < 0 && _axis == 0) Shrink(lengths, -spare);
    // This runs even with nothing to spare, since Clamp may still give a growing child its least
    // length.
    Grow(lengths, std::max(spare, 0.0f));
    return lengths;
}

void Line::Grow(std::vector<float>& lengths, float spare) const {
    std::vector<size_t> growing;
    float growth = 0;
    for (size_t i = 0; i < _children.size(); ++i) {
        if (GrowthOf(*_children[i]) <= 0) continue;
        growing.push_back(i);
        growth += GrowthOf(*_children[i]);
    }
    // A child that meets one of its limits keeps that length, and the others share what is left.
    for (size_t at = 0; at < growing.size();) {
        const Widget& child = *_children[growing[at]];
        const float share = std::max(0.0f, spare) * GrowthOf(child) / growth;
        const float length = lengths[growing[at]] = child.GetPlacement().Clamp(_axis, share);
        if (length == share) {
            ++at;
            continue;
        }
        // The shares worked out so far no longer hold, so the round starts again without this
        // child; it ends because each restart removes one. With 300 for three equal weights, a
        // child limited to 50 leaves 125 for each of the others.
        spare -= length;
        growth -= GrowthOf(child);
        growing.erase(growing.begin() + at);
        at = 0;
    }
}

void Line::Shrink(std::vector<float>& lengths, float excess) const {
    const auto slack = [&](size_t i) {
        return CanShrink(*_children[i]) ? std::max(0.0f, lengths[i] - _children[i]->GetPlacement().minSize.x) : 0;
    };
    float total = 0;
    for (size_t i = 0; i < lengths.size(); ++i) total += slack(i);
    if (total <= 0) return;
    // Each child gives in proportion to what it has above its least width. Slacks of 60 and 20
    // with an excess of 40 lose 30 and 10. When the excess is greater than the total, they stop at
    // their least widths and the line overflows.
    for (size_t i = 0; i < lengths.size(); ++i) lengths[i] -= slack(i) * std::min(1.0f, excess / total);
}

void Line::Arrange(const Box& room) const {
    const std::vector<float> lengths = Lengths(room.Size());
    float spare = room.Size()[_axis] - Gaps();
    // What is left after growing and shrinking; it is negative when the children overflow, and
    // then kEnd and kCenter begin before the room's start.
    for (size_t i = 0; i < lengths.size(); ++i) spare -= lengths[i] + Margin(*_children[i], _axis);

    const Justify justify = _arrangement.justify;
    float gap = _arrangement.gap[_axis];
    if (justify == Justify::kBetween && lengths.size() > 1) gap += std::max(0.0f, spare) / float(lengths.size() - 1);
    float at = justify == Justify::kEnd ? spare : justify == Justify::kCenter ? spare / 2 : 0;
    // In an endless line, centred children that overflow begin at the start instead of before it.
    if (_isEndless && justify == Justify::kCenter) at = std::max(at, 0.0f);

    for (size_t i = 0; i < lengths.size(); ++i) {
        Widget& child = *_children[i];
        const Align align = AlignOf(child, _arrangement);
        const float end = at + lengths[i] + Margin(child, _axis);
        if (_axis == 0) {
            PlaceInCell(child, {{room.min.x + at, room.min.y}, {room.min.x + end, room.max.y}},
                        {lengths[i], LengthInCell(child, 1, room.Size().y, lengths[i], align)}, Align::kStart, align);
        } else {
            // A column runs down from the top while y points up, so `at` and `end` are taken off
            // the upper edge: a first child 40 high in a room whose top is 100 gets the cell from
            // 60 to 100.
            PlaceInCell(child, {{room.min.x, room.max.y - end}, {room.max.x, room.max.y - at}},
                        {WidthInColumn(child, room.Size().x), lengths[i]}, align, Align::kStart);
        }
        at = end + gap;
    }
}

}  // namespace vosk
