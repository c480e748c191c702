#pragma once

#include <optional>
#include <vector>

#include "platform/ui/drawing/affine.h"
#include "platform/ui/ui_component.h"

namespace Veldra {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;

/// Where a rectangle hangs in its parent: on a point (the first nine, as in `Align`), or stretched.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Fill, FillTop, FillMiddle, FillBottom, FillLeft, FillCenter, FillRight
};
// clang-format on

/// The rectangle of an interface object, in canvas units with +Y up and the origin at its pivot. Scale and roll are the
/// object's own; the object's position is not used. What it answers is always up to date: layout runs on demand.
class RectTransform : public UiComponent {
public:
    static void Describe(Schema<RectTransform>& schema);
    /// The object's rectangle. An object that has none gets one that fills its parent.
    static RectTransform& Of(GameObject& object);

    /// From the point between the anchors to the pivot. A row, column or grid overrides it.
    Vec2 AnchoredPosition() const { return Placed().position; }
    void SetAnchoredPosition(Vec2 position) { Change(Placed().position, position); }
    /// The size beyond the span of the anchors. 0 on an axis without span means "as large as the content".
    Vec2 SizeDelta() const { return Placed().sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 AnchorMin() const { return Placed().anchorMin; }
    Vec2 AnchorMax() const { return Placed().anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return Placed().pivot; }
    void SetPivot(Vec2 point) { Change(Placed().pivot, point); }
    void FillParent();

    Vec2 Size() const;
    Rect LocalRect() const;
    RectTransform* ParentRect() const;

    /// Screen points are pixels from the bottom left corner.
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen().Enclose(LocalRect()); }
    Vec2 ScreenCenter() const { return ScreenRect().Center(); }
    /// Where the pivot is.
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    void SetScreenPosition(Vec2 point);
    Vec2 ScreenToLocal(Vec2 point) const { return ToScreen().Inverse(point); }
    bool ContainsScreenPoint(Vec2 point) const { return LocalRect().Contains(ScreenToLocal(point)); }

    /// Multiplies the colours of everything in this rectangle; controls darken themselves with it.
    void SetShade(float brightness) { Change(shade, brightness); }

protected:
    void OnTransformChanged() override { Invalidate(UiChange::Paint); }
    void OnHierarchyChanged() override { Invalidate(UiChange::Structure); }
    void OnChildrenChanged() override { Invalidate(UiChange::Structure); }

private:
    friend class LayoutGroup;
    friend class UiSystem;

    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    };
    /// What the interface system found on and under the object, valid while the object is active.
    struct Node {
        std::vector<RectTransform*> children;
        std::vector<Graphic*> graphics;
        LayoutGroup* layout = nullptr;
        CanvasGroup* group = nullptr;
        Canvas* canvas = nullptr;
        /// Whether the parent's layout places this rectangle.
        bool arranged = false;
        Vec2 preferredSize, size;
        /// When arranged: from the parent's bottom left corner to this one's.
        Vec2 corner;
    };

    Placement& Placed() const;
    Placement PlacementFromContent() const;
    float AnchoredSize(int axis, float parentSize) const;
    Affine ToParent(const Rect& parentRect) const;
    /// Layout runs once for widths and then once for heights, because the height of a text depends on its width.
    void Measure(int axis);
    void Arrange(int axis);

    std::optional<Anchor> anchor;
    std::optional<Vec2> anchorMin, anchorMax, pivot;
    Vec2 at, size, minSize, maxSize;
    Insets margin;
    float flex = 0;
    bool ignoreLayout = false;
    bool clip = false;
    bool blocks = false;

    float shade = 1;
    mutable std::optional<Placement> placement;
    Node node;
};

}  // namespace Veldra
