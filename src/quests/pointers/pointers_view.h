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
    /// Where each pin's distance label goes so that none covers another pin's icon or label, nor what the HUD keeps
    /// in `kept`; the pins themselves stay over their goals. `points` are the pins' places on the canvas, the nearest
    /// goal's first, whose labels keep their own place as far as they can; `icon` and `label` are what a pin's icon
    /// and label cover around its place as drawn, and `area` where labels may be. Answers each label's offset from
    /// its pin, in `offsets`, which is cleared first.
    static void LabelsApart(std::span<const Vec2> points, const Rect& icon, const Rect& label, const Rect& area,
                            std::span<const Rect> kept, std::vector<Vec2>& offsets);

    Vec2 point;
    bool isAtEdge = false;
};

/// An icon and a distance that stand over a goal, or at the edge with an arrow while the goal is out of sight.
class PointerView : public Component {
public:
    static void Describe(Schema<PointerView>& schema);

    void PointAt(const PointerSettings& settings, GameObject& position);
    GameObject* PointerPosition() const { return pointerPosition; }

    /// Shows the distance, and answers where on the screen the pointer belongs (in viewport units); none without a
    /// goal or a camera.
    std::optional<PointerPlace> Follow();
    /// Stands at `point`, a viewport point, with its distance at `labelOffset`; at the edge the arrow turns towards
    /// the goal.
    void StandAt(Vec2 point, bool isAtEdge, Vec2 labelOffset);
    /// What the icon and the distance, in its own place, cover around the pointer's place, in canvas units.
    std::pair<Rect, Rect> Covered() const;

    /// Goal metres, for putting the nearest first.
    int Metres() const { return distance.value_or(0); }

private:
    void ShowDistance();

    Ref<Image> icon;
    Ref<Label> distanceText;
    Ref<GameObject> arrowTransform;
    Ref<Image> arrowImage;
    /// x, y, width and height in viewport units: the same share of every shape of screen.
    Vec4 pointerRecRestrictions{0, 0, 1, 1};

    Ref<GameObject> pointerPosition;
    Vec2 canvasSizeDelta{};
    std::optional<int> distance;
    /// Where the distance sits as drawn, below the icon.
    std::optional<Vec2> labelHome;
};

/// The layer of the HUD that holds the pointers.
class PointersView : public ViewBase {
public:
    static void Describe(Schema<PointersView>& schema) {
        schema.Field(VELDRA_MEMBER(PointersView, pointerViewTemplate)).Required();
        schema.Field(VELDRA_MEMBER(PointersView, pointersContainer)).Required();
    }

    /// Puts every pointer over its goal or at the edge, so that none covers another or the HUD. Each frame, and
    /// whenever the screen has changed shape.
    void Place();

    Template<PointerView> pointerViewTemplate;
    Ref<GameObject> pointersContainer;

private:
    struct Shown {
        PointerView* pointer;
        PointerPlace place;
        size_t order;
    };

    /// After the camera has moved, so that no pointer trails its goal.
    void LateUpdate() override { Place(); }

    // Kept from frame to frame, so that placing allocates nothing once they have grown.
    std::vector<PointerView*> pointers;
    std::vector<Shown> shown;
    std::vector<Rect> kept;
    std::vector<Vec2> points, offsets;
};

}  // namespace Veldra::Views
