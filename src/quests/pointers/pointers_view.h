#pragma once

#include "framework/views/view_base.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "quests/pointers/pointers_model.h"

namespace Veldra::Views {

/// Where a pointer stands on the screen, in viewport units.
struct PointerPlace {
    /// `goal` is a viewport point, whose z is negative behind the camera. A goal outside `area` goes to its edge.
    static PointerPlace For(Vec3 goal, const Rect& area);
    /// The free middle of a screen of `canvasSize`, given as its x, y, width and height on a 4:3 screen. The HUD hugs
    /// the sides, so a wider screen widens the middle and the side margins keep their width.
    static Rect FreeArea(Vec4 onNarrowest, Vec2 canvasSize);
    /// Moves pins apart so that none covers the icon or the distance of another, nor what the HUD keeps in `kept`.
    /// `points` are the pins' places on the canvas, the nearest goal's first, and earlier ones keep their place as far
    /// as they can; `box` is what a pin covers around its place, and `area` where pins' places may be. A pin in the way
    /// of something moves to the nearest clear place in the area.
    static void Spread(std::vector<Vec2>& points, const Rect& box, const Rect& area, std::span<const Rect> kept = {});

    Vec2 point;
    bool isAtEdge = false;
};

/// An icon and a distance that stand over a goal, or at the edge with an arrow while the goal is out of sight.
class PointerView : public Component {
public:
    static void Describe(Schema<PointerView>& schema);

    void PointAt(const PointerSettings& settings, GameObject& position);
    GameObject* PointerPosition() const { return pointerPosition; }

    /// Shows the distance, and answers where on the screen the pointer belongs (in viewport units) and the area in
    /// which it may stand; none without a goal or a camera.
    std::optional<std::pair<PointerPlace, Rect>> Follow();
    /// Stands at `point`, a viewport point; at the edge the arrow turns towards the goal.
    void StandAt(Vec2 point, bool isAtEdge);
    /// What the icon and the distance cover around the pointer's place, in canvas units.
    Rect Covered() const;

    /// Goal metres, for putting the nearest first.
    int Metres() const { return distance.value_or(0); }

private:
    void ShowDistance();

    Ref<Image> icon;
    Ref<Label> distanceText;
    Ref<GameObject> arrowTransform;
    Ref<Image> arrowImage;
    /// x, y, width and height in viewport units, on a 4:3 screen.
    Vec4 pointerRecRestrictions{0, 0, 1, 1};

    Ref<GameObject> pointerPosition;
    std::optional<int> distance;
};

/// The layer of the HUD that holds the pointers.
class PointersView : public ViewBase {
public:
    static void Describe(Schema<PointersView>& schema) {
        schema.Field("pointerViewTemplate", &PointersView::pointerViewTemplate).Required();
        schema.Field("pointersContainer", &PointersView::pointersContainer).Required();
    }

    /// Puts every pointer over its goal or at the edge, so that none covers another or the HUD. Each frame, and
    /// whenever the screen has changed shape.
    void Place();

    Template<PointerView> pointerViewTemplate;
    Ref<GameObject> pointersContainer;

private:
    /// After the camera has moved, so that no pointer trails its goal.
    void LateUpdate() override { Place(); }
};

}  // namespace Veldra::Views
