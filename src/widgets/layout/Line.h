#pragma once

#include <span>
#include <vector>

#include "widgets/layout/Placement.h"

namespace vosk {

class Widget;

/// Whether a widget in a stack covers the room on that axis, or a share of it.
bool SpreadsInStack(const Widget& widget, int axis);
/// Its length in a stack. `available` is without its margin; `width` matters only for the height.
float LengthInStack(Widget& widget, int axis, float available, float width);

/// The length of a widget across a row or a column, in a cell that offers `available`, margin included.
float LengthInCell(Widget& widget, int axis, float available, float width, Align align);
/// Places a widget of that size within a cell.
void PlaceInCell(Widget& widget, const Box& cell, Vec2 size, Align horizontal, Align vertical);
/// How a child sits across its parent's flow.
Align AlignOf(const Widget& widget, const Arrangement& parent);

/// The arithmetic of rows and columns, and the measuring of stacks.
class Line {
public:
    /// An endless line, as in a list or a scroll view, neither grows nor shrinks its children.
    Line(std::span<Widget* const> children, const Arrangement& arrangement, bool isEndless = false)
        : _children(children),
          _arrangement(arrangement),
          _axis(arrangement.flow == Flow::kRow ? 0 : 1),
          _isEndless(isEndless) {}

    float MeasureWidth() const;
    float MeasureHeight(float width) const;
    void Arrange(const Box& room) const;

private:
    float Gaps() const;
    float GrowthOf(const Widget& child) const;
    float WidthInColumn(Widget& child, float available) const;
    /// Each child's length along the line, without its margin.
    std::vector<float> Lengths(Vec2 room) const;
    void Grow(std::vector<float>& lengths, float spare) const;
    void Shrink(std::vector<float>& lengths, float excess) const;

    std::span<Widget* const> _children;
    const Arrangement& _arrangement;
    int _axis;
    bool _isEndless;
};

}  // namespace vosk
