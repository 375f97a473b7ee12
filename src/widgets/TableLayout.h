#pragma once

#include "widgets/Widget.h"

namespace vosk {

/// Lays its active children out as a list or a grid, by itself whenever they change. Only the lines in view cost
/// anything per frame.
class TableLayout : public Widget {
    VOSK_COMPONENT(TableLayout, Widget)

public:
    enum class Direction { kDown, kUp, kRight, kLeft };

    TableLayout();

    /// Lays out now, for code that reads the children's positions next, or has renamed them.
    void Reposition();
    /// Cells side by side: columns, or rows when it runs sideways. 0 takes as many as fit.
    void SetColumns(int columns);
    void SetDirection(Direction direction);

    std::span<SceneObject* const> ChildrenWithin(const Box& clip) override;

protected:
    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void ArrangeFlow(const Box& room) override;
    /// Its cells depend on one another.
    bool PlacesChildrenApart() const override { return false; }

private:
    struct Plan;
    struct LineSpan {
        /// Along the direction of the table, in its own space.
        float begin, end;
        size_t firstCell;
    };

    int Axis() const { return _direction == Direction::kDown || _direction == Direction::kUp ? 1 : 0; }
    /// 1 when later lines have greater coordinates, else -1.
    float Sign() const { return _direction == Direction::kUp || _direction == Direction::kRight ? 1 : -1; }
    Plan MakePlan(float breadth) const;

    int _columns = 1;
    Direction _direction = Direction::kDown;
    bool _sortsByName = false;

    std::vector<SceneObject*> _cells, _others, _inView;
    std::vector<LineSpan> _lines;
};

}  // namespace vosk
