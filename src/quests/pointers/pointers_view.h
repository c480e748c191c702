#pragma once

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

    Vec2 point;
    bool isAtEdge = false;
};

/// An icon and a distance that stand over a goal, or at the edge with an arrow while the goal is out of sight.
class PointerView : public Component {
public:
    static void Describe(Schema<PointerView>& schema);

    void PointAt(const PointerSettings& settings, GameObject& position);
    GameObject* PointerPosition() const { return pointerPosition; }

private:
    /// After the camera has moved, so that the pointer does not trail its goal.
    void LateUpdate() override;
    void ShowDistance();
    void ShowPlace();

    Ref<Image> icon;
    Ref<Label> distanceText;
    Ref<GameObject> arrowTransform;
    Ref<Image> arrowImage;
    /// x, y, width and height in viewport units, on a 4:3 screen.
    Vec4 pointerRecRestrictions{0, 0, 1, 1};

    Ref<GameObject> pointerPosition;
    std::optional<int> distance;
};

}  // namespace Veldra::Views
