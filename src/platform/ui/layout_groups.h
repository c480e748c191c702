#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

namespace Veldra {

/// Places the active children of its object, and tells how large the object would like to be. Axis 0 is X, 1 is Y.
class LayoutGroup : public UiComponent {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    float PreferredSize(RectTransform& rect, int axis);
    void Arrange(RectTransform& rect, int axis);

protected:
    /// One child, on the axis at hand. `start` counts from the left, or from the top, of the padded area.
    struct Cell {
        float preferred, flex, min, max;
        bool hasOwnSize;
        float start = 0, size = 0;
    };

    explicit LayoutGroup(Align align) : align(align) {}
    /// `width` is that of the padded area, and known only when heights are measured.
    virtual float MeasureCells(int axis, float width) const = 0;
    virtual void PlaceCells(int axis, Vec2 area) = 0;
    /// Where something starts that leaves `spare` room.
    float AlignedStart(int axis, float spare) const;

    std::vector<Cell> cells;
    float spacing = 0;

private:
    void CollectCells(const RectTransform& rect, int axis);

    Insets padding;
    Align align;
};

/// Children one after another. Those with `flex` share the spare room; those without a size fill the other axis.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Schema<LinearLayout>& schema);

protected:
    LinearLayout(int mainAxis, Align align) : LayoutGroup(align), mainAxis(mainAxis) {}
    float MeasureCells(int axis, float width) const override;
    void PlaceCells(int axis, Vec2 area) override;

private:
    void PlaceAlong(float length);
    void PlaceAcross(int axis, float breadth);
    float Gaps() const;

    int mainAxis;
    bool stretch = true;
};

class Row : public LinearLayout {
public:
    Row() : LinearLayout(0, Align::Left) {}
};

class Column : public LinearLayout {
public:
    Column() : LinearLayout(1, Align::Top) {}
};

/// Equal cells in rows, from the top left.
class Grid : public LayoutGroup {
public:
    static void Describe(Schema<Grid>& schema);
    Grid() : LayoutGroup(Align::Top) {}

    /// How many columns and whole rows an area holds; at least one of each.
    Int2 CellsWithin(Vec2 area) const;

protected:
    float MeasureCells(int axis, float width) const override;
    void PlaceCells(int axis, Vec2 area) override;

private:
    int ColumnCount(float width) const;
    Vec2 CellSize(float width) const;
    float Span(int count, float cellSize) const;

    /// A width of 0 divides the grid's width among `columns`; a height of 0 makes the cells square.
    Vec2 cell;
    /// 0: as many as fit.
    int columns = 0;
};

}  // namespace Veldra
