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

void PointerPlace::Spread(std::vector<Vec2>& points, const Rect& box, const Rect& area) {
    const Vec2 size = box.Size();
    const auto covers = [&](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < size.x && std::abs(a.y - b.y) < size.y; };
    const auto fits = [&](Vec2 point) {
        return point.x + box.min.x >= area.min.x && point.x + box.max.x <= area.max.x &&
               point.y + box.min.y >= area.min.y && point.y + box.max.y <= area.max.y;
    };
    for (size_t index = 1; index < points.size(); ++index) {
        Vec2& point = points[index];
        // Each step clears one earlier pin; a few more than there are pins settles any crowd the screen can hold.
        for (size_t tries = 0; tries < 2 * points.size(); ++tries) {
            const auto other = std::find_if(points.begin(), points.begin() + index,
                                            [&](Vec2 earlier) { return covers(point, earlier); });
            if (other == points.begin() + index) break;
            const Vec2 at = *other;
            Vec2 ways[] = {
                {point.x, at.y + size.y}, {point.x, at.y - size.y}, {at.x + size.x, point.y}, {at.x - size.x, point.y}};
            // The nearer of over and under first, then beside.
            if (point.y < at.y) std::swap(ways[0], ways[1]);
            if (point.x < at.x) std::swap(ways[2], ways[3]);
            const auto way = std::ranges::find_if(ways, fits);
            point = way != std::end(ways) ? *way : ways[0];
        }
    }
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

std::optional<std::pair<PointerPlace, Rect>> PointerView::Follow() {
    if (!pointerPosition || !Camera::Main()) return std::nullopt;
    ShowDistance();
    const Vec2 canvas = Canvas::RootRect(Owner())->Size();
    const Vec3 goal = Camera::Main()->WorldToViewportPoint(pointerPosition->Position());
    const Rect area = PointerPlace::FreeArea(pointerRecRestrictions, canvas);
    return std::pair{PointerPlace::For(goal, area), area};
}

void PointerView::StandAt(Vec2 point, bool isAtEdge) {
    // Anchored to its share of the screen, so that it keeps its place when the screen changes shape.
    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetAnchors(point, point);
    rect.SetAnchoredPosition({});
    arrowTransform->SetActive(isAtEdge);
    if (!isAtEdge) return;
    // The arrow is drawn pointing left, and points from the middle of the screen towards the goal.
    const Vec2 fromCenter = (point - 0.5f) * Canvas::RootRect(Owner())->Size();
    const Quat roll = AngleAxis(SignedAngle(-Axis::Right, Vec3(fromCenter, 0), Axis::Forward), Axis::Forward);
    if (roll != arrowTransform->LocalRotation()) arrowTransform->SetLocalRotation(roll);
}

Rect PointerView::Covered() const {
    const auto part = [](GameObject& object) {
        const RectTransform& rect = RectTransform::Of(object);
        const Vec2 half = rect.Size() / 2.0f;
        return Rect{rect.AnchoredPosition() - half, rect.AnchoredPosition() + half};
    };
    const Rect a = part(icon->Owner()), b = part(distanceText->Owner());
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

void PointerView::ShowDistance() {
    const int metres = CeilToInt(Distance(pointerPosition->Position(), GameModels().playerGO->Position()));
    if (std::exchange(distance, metres) != metres) distanceText->SetText(fmt::format("{}m", metres));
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

private:
    /// After the camera has moved, so that no pointer trails its goal; all at once, so that none covers another.
    void LateUpdate() override;
};

void PointersView::LateUpdate() {
    struct Shown {
        PointerView* pointer;
        PointerPlace place;
        size_t order;
    };
    std::vector<Shown> shown;
    Rect area, box;
    for (PointerView* pointer : pointersContainer->GetComponentsInChildren<PointerView>()) {
        const auto followed = pointer->Follow();
        if (!followed) continue;
        shown.push_back({pointer, followed->first, shown.size()});
        area = followed->second;
        box = pointer->Covered();
    }
    if (shown.empty()) return;
    std::ranges::sort(shown, {}, [](const Shown& one) { return std::pair(one.pointer->Metres(), one.order); });
    const Vec2 canvas = Canvas::RootRect(Owner())->Size();
    std::vector<Vec2> points;
    for (const Shown& one : shown) points.push_back(one.place.point * canvas);
    PointerPlace::Spread(points, box, {area.min * canvas, area.max * canvas});
    for (size_t index = 0; index < shown.size(); ++index) {
        shown[index].pointer->StandAt(points[index] / canvas, shown[index].place.isAtEdge);
    }
}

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
