#include "quests/pointers/pointers_view.h"

#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Veldra::Views {

PointerPlace PointerPlace::For(Vec3 goal, const Rect& area) {
    Vec2 point(goal);
    const bool isBehind = goal.z < 0;
    if (!isBehind && area.Contains(point)) return {point, false};

    // The farther a goal lies to the side, the nearer its pointer keeps to the middle of that edge.
    const float beyondSide = std::abs(point.x - 0.5f) - 0.5f;
    if (beyondSide > 0) point.y = (point.y + beyondSide / 2) / (beyondSide + 1);
    // Projection mirrors what is behind the camera.
    if (isBehind) point.x = point.x > 0.5f ? 0 : 1;
    return {glm::clamp(point, area.min, area.max), true};
}

Rect PointerPlace::FreeArea(Vec4 onNarrowest, Vec2 canvasSize) {
    constexpr float Narrowest = 4.0f / 3;
    if (canvasSize.y <= 0 || canvasSize.x <= canvasSize.y * Narrowest) {
        return {Vec2(onNarrowest), Vec2(onNarrowest) + Vec2(onNarrowest.z, onNarrowest.w)};
    }
    const float share = canvasSize.y * Narrowest / canvasSize.x;
    const float left = onNarrowest.x * share, right = (1 - onNarrowest.x - onNarrowest.z) * share;
    return {{left, onNarrowest.y}, {1 - right, onNarrowest.y + onNarrowest.w}};
}

void PointerView::Describe(Schema<PointerView>& schema) {
    schema.Field("icon", &PointerView::icon).Required();
    schema.Field("distanceText", &PointerView::distanceText).Required();
    schema.Field("arrowTransform", &PointerView::arrowTransform).Required();
    schema.Field("arrowImage", &PointerView::arrowImage).Required();
    schema.Field("pointerRecRestrictions", &PointerView::pointerRecRestrictions);
}

void PointerView::PointAt(const PointerSettings& settings, GameObject& position) {
    icon->SetSprite(settings.icon);
    icon->SetColor(settings.Color);
    arrowImage->SetColor(settings.Color);
    distanceText->SetColor(settings.Color);
    pointerPosition = &position;
}

void PointerView::LateUpdate() {
    if (!pointerPosition || !Camera::Main()) return;
    ShowDistance();
    ShowPlace();
}

void PointerView::ShowDistance() {
    const int metres = CeilToInt(Distance(pointerPosition->Position(), GameModels().playerGO->Position()));
    if (std::exchange(distance, metres) != metres) distanceText->SetText(fmt::format("{}m", metres));
}

void PointerView::ShowPlace() {
    const Vec2 canvas = Canvas::RootRect(Owner())->Size();
    const Vec3 goal = Camera::Main()->WorldToViewportPoint(pointerPosition->Position());
    // Within the middle of the narrowest screen the interface is laid out for, the pointer and its distance stay on
    // the screen even in the frame in which the screen changes shape.
    const float reach = (Canvas::ReferenceSize.x - RectTransform::Of(distanceText->Owner()).Size().x) / 2 / canvas.x;
    Rect area = PointerPlace::FreeArea(pointerRecRestrictions, canvas);
    area.min.x = std::max(area.min.x, 0.5f - reach);
    area.max.x = std::min(area.max.x, 0.5f + reach);
    const PointerPlace place = PointerPlace::For(goal, area);

    const Vec2 fromCenter = (place.point - 0.5f) * canvas;
    RectTransform::Of(Owner()).SetAnchoredPosition(fromCenter);
    arrowTransform->SetActive(place.isAtEdge);
    if (!place.isAtEdge) return;
    // The arrow is drawn pointing left.
    const Quat roll = AngleAxis(SignedAngle(-Axis::Right, Vec3(fromCenter, 0), Axis::Forward), Axis::Forward);
    if (roll != arrowTransform->LocalRotation()) arrowTransform->SetLocalRotation(roll);
}

/// The layer of the HUD that holds the pointers.
class PointersView : public ViewBase {
public:
    static void Describe(Schema<PointersView>& schema) {
        schema.Field("pointerViewTemplate", &PointersView::pointerViewTemplate).Required();
        schema.Field("pointersContainer", &PointersView::pointersContainer).Required();
    }

    Template<PointerView> pointerViewTemplate;
    Ref<GameObject> pointersContainer;
};

class PointersViewController : public ViewControllerBase<PointersView> {
    void Show() override {
        GameModels().pointersModel->OnShowPointer.Bind(this, &PointersViewController::ShowPointer);
        Listen(GameModels().pointersModel->OnHidePointer, this, &PointersViewController::HidePointer);
    }

    void Hide() override { GameModels().pointersModel->OnShowPointer.Unbind(); }

    int ShowPointer(const PointerSettings& settings, GameObject& position) {
        PointerView& pointer = TakePointer();
        pointer.PointAt(settings, position);
        pointer.Owner().SetActive(true);
        activePointers[counter] = &pointer;
        return counter++;
    }

    PointerView& TakePointer() {
        if (pointersPool.empty()) return Instantiate(View().pointerViewTemplate, View().pointersContainer);
        PointerView& pointer = *pointersPool.back();
        pointersPool.pop_back();
        return pointer;
    }

    void HidePointer(int id) {
        const auto entry = activePointers.extract(id);
        if (!entry) return;
        entry.mapped()->Owner().SetActive(false);
        pointersPool.push_back(entry.mapped());
    }

    int counter = 0;
    std::vector<Ref<PointerView>> pointersPool;
    std::map<int, Ref<PointerView>> activePointers;
};

VELDRA_TYPE(PointerView);
VELDRA_TYPE(PointersView);
VELDRA_TYPE(PointersViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivatePointersViewController : public ViewActivator<Views::ViewConfigID::Pointers> {};

VELDRA_TYPE(ActivatePointersViewController);

}  // namespace Veldra::Controllers
