#include "quests/pointers/pointers_view.h"

#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_audit.h"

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

void PointerPlace::Spread(std::vector<Vec2>& points, const Rect& box, const Rect& area, std::span<const Rect> kept) {
    // Steps around a place, nearest first, on a grid fine enough for a pin to slip between two buttons.
    static const std::vector<Vec2> steps = [] {
        constexpr int Cell = 24, Cells = 20;
        std::vector<Vec2> all;
        for (int x = -Cells; x <= Cells; ++x) {
            for (int y = -Cells; y <= Cells; ++y) all.emplace_back(x * Cell, y * Cell);
        }
        std::ranges::sort(all, {}, [](Vec2 step) { return std::tuple(glm::dot(step, step), step.y, step.x); });
        return all;
    }();
    std::vector<Rect> taken(kept.begin(), kept.end());
    const auto isClear = [&](Vec2 point) {
        if (point != glm::clamp(point, area.min, area.max)) return false;
        const Rect covered{point + box.min, point + box.max};
        return std::ranges::none_of(taken, [&](const Rect& other) {
            return covered.min.x < other.max.x && other.min.x < covered.max.x && covered.min.y < other.max.y &&
                   other.min.y < covered.max.y;
        });
    };
    for (Vec2& point : points) {
        // A pin with no room anywhere near stays over its goal.
        const auto step = std::ranges::find_if(steps, [&](Vec2 step) { return isClear(point + step); });
        if (step != steps.end()) point += *step;
        taken.push_back({point + box.min, point + box.max});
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

void PointersView::Place() {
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
    const float scale = Canvas::ScaleFactor();
    // The HUD is drawn over the pointers, so they keep off its plates and buttons.
    std::vector<Rect> kept;
    for (const Rect& painted : PaintedOver(*pointersContainer))
        kept.push_back({painted.min / scale, painted.max / scale});
    std::vector<Vec2> points;
    for (const Shown& one : shown) points.push_back(one.place.point * canvas);
    PointerPlace::Spread(points, box, {area.min * canvas, area.max * canvas}, kept);
    for (size_t index = 0; index < shown.size(); ++index) {
        shown[index].pointer->StandAt(points[index] / canvas, shown[index].place.isAtEdge);
    }
}

VELDRA_TYPE(PointerView);
VELDRA_TYPE(PointersView);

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

VELDRA_TYPE(PointersViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivatePointersViewController : public ViewActivator<Views::ViewConfigID::Pointers> {};

VELDRA_TYPE(ActivatePointersViewController);

}  // namespace Veldra::Controllers
