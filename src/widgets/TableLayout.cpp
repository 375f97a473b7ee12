/*
 * Lays children out in a grid whose lines follow one another along the table's direction, with
 * lanes side by side across it. MakePlan does the sizing for both measuring and arranging, so the
 * two agree when given the same breadth. ArrangeFlow places the cells and records them with the
 * span of each line; ChildrenWithin later searches those records to pick the children for a clip,
 * so it answers for the last arrangement.
 */
#include "widgets/TableLayout.h"

#include "widgets/layout/Line.h"

namespace vosk {
namespace {

/// The lines that a table gives as those in view are whole blocks of this many.
constexpr size_t kLinesInBlock = 8;

}  // namespace

/// The cells, in lanes that run the way of the table and lines across it.
struct TableLayout::Plan {
    // Cells and sizes share an index, and cell i lies in line i / lanes, lane i % lanes.
    std::vector<Widget*> cells;
    std::vector<Vec2> sizes;
    std::vector<float> lineLengths;
    size_t lanes = 1;
    float laneBreadth = 0;
    Vec2 extent{0};
};

void TableLayout::Declare(ClassInfo& type) {
    type.Attribute("columns", [](Component& table, std::string_view text) {
        // Zero stands for auto: MakePlan then chooses as many lanes as fit. For a table that runs
        // sideways the number counts rows.
        static_cast<TableLayout&>(table).SetColumns(text == "auto" ? 0 : Parsed<int>(text));
    });
    type.Enum("direction", &TableLayout::_direction, {"down", "up", "right", "left"});
    type.Field("sortByName", &TableLayout::_sortsByName);
    type.State(&TableLayout::_columns);
}

TableLayout::TableLayout() { SetDefaults(Stretch::kBoth, Flow::kColumn); }

void TableLayout::Reposition() {
    InvalidateLayout();
    // Lays out at once instead of waiting for a later pass.
    UpdateLayout();
}

void TableLayout::SetColumns(int columns) {
    _columns = std::max(columns, 0);
    InvalidateLayout();
}

void TableLayout::SetDirection(Direction direction) {
    _direction = direction;
    InvalidateLayout();
}

TableLayout::Plan TableLayout::MakePlan(float breadth) const {
    const Arrangement& arrangement = GetArrangement();
    const int along = Axis(), across = 1 - along;
    const float gap = arrangement.gap[across];
    Plan plan{.cells = FlowChildren()};
    // Leaving here keeps the line count below from being 0, where taking 1 from it would wrap
    // around.
    if (plan.cells.empty()) return plan;
    if (_sortsByName) {
        // Stable, so cells with equal names keep their order among the children.
        std::stable_sort(plan.cells.begin(), plan.cells.end(),
                         [](const Widget* a, const Widget* b) { return a->Object().Name() < b->Object().Name(); });
    }

    // Packed lanes are as broad as the broadest cell and leave the rest of the room empty;
    // otherwise the lanes share the whole breadth.
    const bool isPacked = _columns != 1 && arrangement.align == Align::kStart;
    float broadest = 0;
    if (_columns == 0 || isPacked || std::isinf(breadth)) {
        for (Widget* cell : plan.cells) {
            const float natural = across == 0 ? cell->NaturalWidth() : cell->NaturalHeight(cell->NaturalWidth());
            broadest = std::max(broadest, natural + cell->GetPlacement().margin.Total()[across]);
        }
    }
    // From n * broadest + (n - 1) * gap <= breadth. With breadth 350, gap 10 and broadest 100 it
    // is 360.01 / 110 = 3.27, so 3 lanes, each (350 - 20) / 3 = 110 broad when not packed. The
    // 0.01 forgives rounding when the lanes fit exactly, and the lower bound of 1 avoids dividing
    // by zero.
    const float fitting = std::isinf(breadth) ? 1 : (breadth + gap + 0.01f) / std::max(broadest + gap, 1.0f);
    plan.lanes = _columns > 0 ? _columns : std::max(1, SaturatingCast(fitting));
    const float gaps = gap * float(plan.lanes - 1);
    plan.laneBreadth = isPacked || std::isinf(breadth) ? broadest : (breadth - gaps) / float(plan.lanes);
    plan.extent[across] = plan.laneBreadth * float(plan.lanes) + gaps;

    // Rounded up for a last line that is not full: 7 cells in 3 lanes make 3 lines.
    plan.lineLengths.resize((plan.cells.size() + plan.lanes - 1) / plan.lanes);
    for (size_t i = 0; i < plan.cells.size(); ++i) {
        Widget& cell = *plan.cells[i];
        const Align align = AlignOf(cell, arrangement);
        Vec2& size = plan.sizes.emplace_back();
        // Width comes first because the height depends on it.
        size.x = across == 0 ? LengthInCell(cell, 0, plan.laneBreadth, 0, align) : cell.NaturalWidth();
        size.y = across == 1 ? LengthInCell(cell, 1, plan.laneBreadth, size.x, align) : cell.NaturalHeight(size.x);
        float& line = plan.lineLengths[i / plan.lanes];
        // The longest cell, margins included, sets the length of its line.
        line = std::max(line, size[along] + cell.GetPlacement().margin.Total()[along]);
    }
    plan.extent[along] = arrangement.gap[along] * float(plan.lineLengths.size() - 1);
    for (const float length : plan.lineLengths) plan.extent[along] += length;
    return plan;
}

float TableLayout::MeasureWidth() { return MakePlan(kUnbounded).extent.x; }

// A width limits the lanes only when the table runs vertically; a sideways one has its lanes
// across the height, which is still unknown here.
float TableLayout::MeasureHeight(float width) { return MakePlan(Axis() == 1 ? width : kUnbounded).extent.y; }

void TableLayout::ArrangeFlow(const Box& room) {
    const Arrangement& arrangement = GetArrangement();
    const int along = Axis(), across = 1 - along;
    const Plan plan = MakePlan(room.Size()[across]);
    const float spare = room.Size()[along] - plan.extent[along];
    // This position grows along the flow whatever the direction, by negating coordinates when the
    // sign is negative. In a room from 0 to 500 it then starts at -500, and a first line of 50
    // lies from 450 to 500.
    float at = Sign() > 0 ? room.min[along] : -room.max[along];
    if (arrangement.justify == Justify::kCenter) at += std::max(spare, 0.0f) / 2;
    // Spare room may be negative here: content that is too long keeps its end in place and runs
    // out past the start. Centred content that is too long begins at the start instead.
    if (arrangement.justify == Justify::kEnd) at += spare;

    _cells.clear();
    _lines.clear();
    for (const float length : plan.lineLengths) {
        _lines.push_back({at, at + length, _cells.size()});
        for (size_t lane = 0; lane < plan.lanes && _cells.size() < plan.cells.size(); ++lane) {
            Widget& widget = *plan.cells[_cells.size()];
            const float inset = float(lane) * (plan.laneBreadth + arrangement.gap[across]);
            Box cell;
            cell.min[along] = Sign() > 0 ? at : -at - length;
            cell.max[along] = cell.min[along] + length;
            // The first lane is the leftmost, or the topmost when the lanes are rows.
            cell.min[across] = across == 0 ? room.min.x + inset : room.max.y - inset - plan.laneBreadth;
            cell.max[across] = cell.min[across] + plan.laneBreadth;
            const Align align = AlignOf(widget, arrangement);
            PlaceInCell(widget, cell, plan.sizes[_cells.size()], across == 0 ? align : Align::kStart,
                        across == 0 ? Align::kStart : align);
            // The size of _cells is also the index of the current cell, so this comes after its
            // last use.
            _cells.push_back(&widget.Object());
        }
        at += length + arrangement.gap[along];
    }

    _others.clear();
    for (SceneObject* child : Object().Children()) {
        const Widget* widget = Of(*child);
        // Anchored children and those without a widget have no line to be found by, so
        // ChildrenWithin adds them for any clip.
        if (!widget || widget->GetPlacement().anchor) _others.push_back(child);
    }
}

std::span<SceneObject* const> TableLayout::ChildrenWithin(const Box& clip) {
    const float begin = Sign() > 0 ? clip.min[Axis()] : -clip.max[Axis()], end = begin + clip.Size()[Axis()];
    const auto cellAt = [&](auto line) {
        return line == _lines.end() ? _cells.end() : _cells.begin() + line->firstCell;
    };
    // The binary searches rely on lines stored in rising order of position. A line that just
    // touches the clip counts as in view.
    auto first = std::partition_point(_lines.begin(), _lines.end(), [&](const LineSpan& l) { return l.end < begin; });
    auto last = std::partition_point(first, _lines.end(), [&](const LineSpan& l) { return l.begin <= end; });
    // The lines in view, widened to whole blocks of lines, so that a list scrolled by a little chooses the same cells
    // as before and what it keeps of them moves with it. Those beyond the clip show nothing.
    const auto line = [&](auto at) { return static_cast<size_t>(at - _lines.begin()); };
    first = _lines.begin() + static_cast<std::ptrdiff_t>(line(first) / kLinesInBlock * kLinesInBlock);
    last = _lines.begin() + static_cast<std::ptrdiff_t>(std::min(
                                (line(last) + kLinesInBlock - 1) / kLinesInBlock * kLinesInBlock, _lines.size()));
    _inView.assign(cellAt(first), cellAt(last));
    _inView.insert(_inView.end(), _others.begin(), _others.end());
    // The result points into a member that the next call overwrites.
    return _inView;
}

}  // namespace vosk
