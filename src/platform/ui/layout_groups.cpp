/*
 * Measures and places the children of rows, columns and grids, on one axis per call. Both entry
 * points first rebuild the shared cells from the arranged children. A subclass then either works
 * out a preferred size from them or writes a start and a size into each, which the base class
 * turns into corners. The X axis has to be finished before Y, because heights are measured with
 * the width that the X pass left in the node.
 */
#include "platform/ui/layout_groups.h"

namespace Veldra {

VELDRA_TYPE(Row);
VELDRA_TYPE(Column);
VELDRA_TYPE(Grid);

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field(VELDRA_MEMBER(LayoutGroup, padding));
    schema.Field(VELDRA_MEMBER(LayoutGroup, spacing));
    schema.Field(VELDRA_MEMBER(LayoutGroup, align));
}

float LayoutGroup::PreferredSize(RectTransform& rect, int axis) {
    CollectCells(rect, axis);
    // The width passed on comes from the last arrangement, so it has no meaning yet while axis 0
    // is measured.
    return MeasureCells(axis, rect.node.size.x - padding.Total().x) + padding.Total()[axis];
}

void LayoutGroup::Arrange(RectTransform& rect, int axis) {
    CollectCells(rect, axis);
    const Vec2 area = glm::max(rect.node.size - padding.Total(), 0.0f);
    PlaceCells(axis, area);
    // The cells run in step with the children, so the test that skips a child here must stay the
    // same as in `CollectCells`.
    auto cell = cells.begin();
    for (RectTransform* child : rect.node.children) {
        if (!child->node.arranged) continue;
        // Starts count from the top on Y, but corners from the bottom: in an area 100 high, a cell
        // with start 10 and size 30 gets 100 - 10 - 30 = 60.
        const float fromCorner = axis == 0 ? cell->start : area.y - cell->start - cell->size;
        child->node.corner[axis] = padding.leftBottom[axis] + fromCorner;
        child->node.size[axis] = cell->size;
        ++cell;
    }
}

void LayoutGroup::CollectCells(const RectTransform& rect, int axis) {
    cells.clear();
    for (const RectTransform* child : rect.node.children) {
        if (!child->node.arranged) continue;
        // A maximum of 0 means no limit.
        const float max = child->maxSize[axis] > 0 ? child->maxSize[axis] : std::numeric_limits<float>::max();
        cells.push_back(
            {child->node.preferredSize[axis], child->flex, child->minSize[axis], max, child->size[axis] > 0});
    }
}

float LayoutGroup::AlignedStart(int axis, float spare) const {
    const Vec2 point = AlignPoint(align);
    // Negative room works too: with -20 spare and a point of 0.5 the content starts at -10 and
    // sticks out equally on both sides.
    return spare * (axis == 0 ? point.x : 1 - point.y);
}

void LinearLayout::Describe(Schema<LinearLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field(VELDRA_MEMBER(LinearLayout, stretch));
}

// The size is unsigned, so without the test for empty, 0 - 1 would wrap to a huge count.
float LinearLayout::Gaps() const { return cells.empty() ? 0 : spacing * static_cast<float>(cells.size() - 1); }

float LinearLayout::MeasureCells(int axis, float) const {
    float sum = 0, largest = 0;
    for (const Cell& cell : cells) {
        sum += cell.preferred;
        largest = std::max(largest, cell.preferred);
    }
    return axis == mainAxis ? sum + Gaps() : largest;
}

void LinearLayout::PlaceCells(int axis, Vec2 area) {
    if (axis == mainAxis) {
        PlaceAlong(area[axis]);
    } else {
        PlaceAcross(axis, area[axis]);
    }
}

void LinearLayout::PlaceAlong(float length) {
    float spare = length - Gaps();
    float totalFlex = 0, squeezable = 0;
    for (Cell& cell : cells) {
        // Flexible cells start from their minimum and grow from there; their preferred size plays
        // no part along this axis.
        cell.size = cell.flex > 0 ? cell.min : cell.preferred;
        spare -= cell.size;
        totalFlex += cell.flex;
        if (!cell.hasOwnSize) squeezable += cell.size - cell.min;
    }
    // When room is short, what is sized by its content gives way: texts wrap or shrink.
    const float squeeze = spare < 0 && squeezable > 0 ? Clamp01(-spare / squeezable) : 0;
    float used = Gaps();
    for (Cell& cell : cells) {
        // With 80 to spare, cells of flex 1 and 3 grow by 20 and 60. What a cell cannot take
        // because of its maximum is not offered to the others; it ends up in the alignment below.
        if (cell.flex > 0 && spare > 0) cell.size = std::min(cell.size + spare * cell.flex / totalFlex, cell.max);
        // With 30 missing and 60 squeezable, the factor is 0.5, and each such cell gives up half
        // of what it has above its minimum. At 1 they stand at their minimum, and any remaining
        // excess runs over the area.
        if (!cell.hasOwnSize) cell.size -= (cell.size - cell.min) * squeeze;
        used += cell.size;
    }
    float next = AlignedStart(mainAxis, length - used);
    for (Cell& cell : cells) {
        cell.start = next;
        next += cell.size + spacing;
    }
}

void LinearLayout::PlaceAcross(int axis, float breadth) {
    for (Cell& cell : cells) {
        const float room = std::min(breadth, stretch ? cell.max : cell.preferred);
        // A size of its own is kept even where it exceeds the breadth; other cells are cut to it.
        cell.size = cell.hasOwnSize ? cell.preferred : room;
        cell.start = AlignedStart(axis, breadth - cell.size);
    }
}

void Grid::Describe(Schema<Grid>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field(VELDRA_MEMBER(Grid, cell));
    schema.Field(VELDRA_MEMBER(Grid, columns));
}

int Grid::ColumnCount(float width) const {
    constexpr float Slack = 0.01f;
    if (columns > 0) return columns;
    // A row of n cells has n - 1 gaps, so one more spacing is added before dividing: (320 + 10) /
    // (100 + 10) gives 3 columns. The slack keeps a rounding error just below 3 from losing a
    // column.
    return cell.x > 0 ? std::max(FloorToInt((width + spacing + Slack) / (cell.x + spacing)), 1) : 1;
}

Int2 Grid::CellsWithin(Vec2 area) const {
    // At least 1, so that the division below never meets a row height of 0.
    const float rowHeight = std::max(CellSize(area.x).y + spacing, 1.0f);
    return {ColumnCount(area.x), std::max(FloorToInt((area.y + spacing) / rowHeight), 1)};
}

Vec2 Grid::CellSize(float width) const {
    const float shared = (width + spacing) / static_cast<float>(ColumnCount(width)) - spacing;
    const float cellWidth = cell.x > 0 ? cell.x : std::max(shared, 0.0f);
    return {cellWidth, cell.y > 0 ? cell.y : cellWidth};
}

float Grid::Span(int count, float cellSize) const {
    return std::max(static_cast<float>(count) * (cellSize + spacing) - spacing, 0.0f);
}

float Grid::MeasureCells(int axis, float width) const {
    const int count = static_cast<int>(cells.size());
    // The width is still unknown here, so without fixed columns the grid asks for room for all its
    // cells in one row.
    if (axis == 0) return Span(columns > 0 ? columns : count, cell.x);
    const int perRow = ColumnCount(width);
    // Rounds up to count an unfinished row: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows.
    return Span((count + perRow - 1) / perRow, CellSize(width).y);
}

void Grid::PlaceCells(int axis, Vec2 area) {
    const int perRow = ColumnCount(area.x);
    const float size = CellSize(area.x)[axis];
    // The width is that of a full row, so an unfinished row keeps to the same columns instead of
    // being aligned by itself.
    const float used = axis == 0 ? Span(perRow, size) : MeasureCells(axis, area.x);
    const float first = AlignedStart(axis, area[axis] - used);
    for (int index = 0; index < std::ssize(cells); ++index) {
        const int place = axis == 0 ? index % perRow : index / perRow;
        cells[index].start = first + static_cast<float>(place) * (size + spacing);
        cells[index].size = size;
    }
}

}  // namespace Veldra
