/*
 * Draws the pointers that PointersModel asks for, at their goals or at the edge of the allowed
 * area, with distance labels kept from covering one another. The controller takes a PointerView
 * from a pool or makes one, and files it under the id it returns. PointersView::Place then works
 * in two passes: Follow finds every pointer's place, LabelsApart chooses the label offsets for all
 * of them together, and StandAt applies both.
 */
#include "quests/pointers/pointers_view.h"

#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_audit.h"

namespace Veldra::Views {

// Takes a goal in viewport coordinates, 0 to 1 across the screen with depth in z, and answers a
// point within the area and whether it was moved to the edge.
PointerPlace PointerPlace::For(Vec3 goal, const Rect& area) {
    Vec2 point(goal);
    const bool isBehind = goal.z < 0;
    // The depth test is needed because a goal behind the camera can still project into the area.
    if (!isBehind && area.Contains(point)) return {point, false};

    // The farther a goal lies to the side, the nearer its pointer keeps to the middle of that edge.
    const float beyondSide = std::abs(point.x - 0.5f) - 0.5f;
    // For a goal at x = 2, y = 1, beyondSide is 1 and y becomes (1 + 0.5) / 2 = 0.75; farther out
    // it tends to 0.5. The clamp below then brings x back to the edge.
    if (beyondSide > 0) point.y = (point.y + beyondSide / 2) / (beyondSide + 1);
    // Projection mirrors what is behind the camera.
    if (isBehind) point.x = point.x > 0.5f ? 0 : 1;
    return {glm::clamp(point, area.min, area.max), true};
}

// Fills offsets with one entry per point, in the same order. Earlier points choose first and later
// ones give way, so the caller's order is the priority. Points, rectangles and offsets all have to
// be in canvas units.
void PointerPlace::LabelsApart(std::span<const Vec2> points, const Rect& icon, const Rect& label, const Rect& area,
                               std::span<const Rect> kept, std::vector<Vec2>& offsets) {
    // Steps away from a label's own place, nearest first, on a grid fine enough to slip between the icons of a crowd
    // and wide enough to reach past the HUD's column of plates at the screen's edge.
    static const std::vector<Vec2> steps = [] {
        // Reaches 40 * 12 = 480 units each way, 81 * 81 offsets in all, built and sorted once on
        // the first call.
        constexpr int Cell = 12, Cells = 40;
        std::vector<Vec2> all;
        for (int x = -Cells; x <= Cells; ++x) {
            for (int y = -Cells; y <= Cells; ++y) all.emplace_back(x * Cell, y * Cell);
        }
        // Equal distances are settled by the lower y and then the lower x, so the search order is
        // fixed.
        std::ranges::sort(all, {}, [](Vec2 step) { return std::tuple(glm::dot(step, step), step.y, step.x); });
        return all;
    }();
    // Below the icon first, as drawn, then above it, then beside it, then the nearest clear place to its own.
    const Vec2 home = label.Center(), half = label.Size() / 2.0f;
    // Leaves a gap of 4 between icon and label: with an icon reaching 20 to the right and a label
    // 50 wide, aside is 20 + 25 + 4 = 49, and the label starts at 24.
    const float aside = icon.max.x + half.x + 4;
    const std::array<Vec2, 8> firstTries{home,
                                         {home.x, -home.y},
                                         {aside, 0},
                                         {-aside, 0},
                                         {aside, home.y},
                                         {-aside, home.y},
                                         {aside, -home.y},
                                         {-aside, -home.y}};
    const auto iconAt = [&](size_t pin) { return Rect{points[pin] + icon.min, points[pin] + icon.max}; };
    const auto labelAt = [&](size_t pin, Vec2 offset) {
        return Rect{points[pin] + offset - half, points[pin] + offset + half};
    };
    offsets.clear();
    for (size_t index = 0; index < points.size(); ++index) {
        // Clear of the screen's edges, of what the HUD keeps, of the other pins' icons and of the labels placed so far.
        const auto isClear = [&](Vec2 offset) {
            const Rect covered = labelAt(index, offset);
            // A corner that clamping would move lies outside the area.
            if (covered.min != glm::clamp(covered.min, area.min, area.max) ||
                covered.max != glm::clamp(covered.max, area.min, area.max))
                return false;
            if (std::ranges::any_of(kept, [&](const Rect& other) { return covered.Overlaps(other); })) return false;
            for (size_t other = 0; other < points.size(); ++other) {
                // The label's own icon is left out of this test.
                if (other != index && covered.Overlaps(iconAt(other))) return false;
            }
            // Reads only the offsets already pushed, so each round has to push exactly one, even
            // when no clear place was found.
            for (size_t placed = 0; placed < index; ++placed) {
                if (covered.Overlaps(labelAt(placed, offsets[placed]))) return false;
            }
            return true;
        };
        // A label with no clear place keeps its own.
        Vec2 offset = home;
        if (const auto found = std::ranges::find_if(firstTries, isClear); found != firstTries.end()) {
            offset = *found;
        } else if (const auto nearest = std::ranges::find_if(steps, [&](Vec2 step) { return isClear(home + step); });
                   nearest != steps.end()) {
            // The steps are measured from the label's own place, not from the pin.
            offset = home + *nearest;
        }
        offsets.push_back(offset);
    }
}

void PointerView::Describe(Schema<PointerView>& schema) {
    schema.Field(VELDRA_MEMBER(PointerView, icon)).Required();
    schema.Field(VELDRA_MEMBER(PointerView, distanceText)).Required();
    schema.Field(VELDRA_MEMBER(PointerView, arrowTransform)).Required();
    schema.Field(VELDRA_MEMBER(PointerView, arrowImage)).Required();
    schema.Field(VELDRA_MEMBER(PointerView, pointerRecRestrictions));
}

void PointerView::PointAt(const PointerSettings& settings, GameObject& position) {
    icon->SetSprite(settings.icon);
    icon->SetColor(settings.Color);
    arrowImage->SetColor(settings.Color);
    distanceText->SetColor(settings.Color);
    pointerPosition = &position;
}

// Answers nothing without a goal or a main camera, and Place then leaves this pointer out.
std::optional<PointerPlace> PointerView::Follow() {
    if (!pointerPosition || !Camera::Main()) return std::nullopt;
    ShowDistance();
    // Remembered once, before StandAt first moves the label. Read later, it would be an offset
    // chosen for an earlier frame.
    if (!labelHome) labelHome = RectTransform::Of(distanceText->Owner()).AnchoredPosition();
    const Vec3 goal = Camera::Main()->WorldToViewportPoint(pointerPosition->Position());
    const Vec2 corner(pointerRecRestrictions), size(pointerRecRestrictions.z, pointerRecRestrictions.w);
    return PointerPlace::For(goal, {corner, corner + size});
}

void PointerView::StandAt(Vec2 point, bool isAtEdge, Vec2 labelOffset) {
    const Vec2 canvas = Canvas::RootRect(Owner())->Size();
    canvasSizeDelta = canvas;
    // Converts to an offset from the canvas centre: on a 1920 by 1080 canvas, (0.95, 0.5) becomes
    // (1824, 540) - (960, 540) = (864, 0).
    const Vec2 fromCenter = point * canvas - canvas / 2.0f;
    RectTransform::Of(Owner()).SetAnchoredPosition(fromCenter);
    RectTransform& label = RectTransform::Of(distanceText->Owner());
    if (label.AnchoredPosition() != labelOffset) label.SetAnchoredPosition(labelOffset);
    arrowTransform->SetActive(isAtEdge);
    if (!isAtEdge) return;
    // The arrow is drawn pointing left, and points from the middle of the screen towards the goal.
    const Quat roll = AngleAxis(SignedAngle(-Axis::Right, Vec3(fromCenter, 0), Axis::Forward), Axis::Forward);
    if (roll != arrowTransform->LocalRotation()) arrowTransform->SetLocalRotation(roll);
}

// Gives the icon's and the label's rectangles relative to the pin, the label's at its remembered
// home and not where it was last moved to.
std::pair<Rect, Rect> PointerView::Covered() const {
    const auto part = [](GameObject& object, Vec2 at) {
        const Vec2 half = RectTransform::Of(object).Size() / 2.0f;
        return Rect{at - half, at + half};
    };
    return {
        part(icon->Owner(), RectTransform::Of(icon->Owner()).AnchoredPosition()),
        part(distanceText->Owner(), labelHome.value_or(RectTransform::Of(distanceText->Owner()).AnchoredPosition()))};
}

void PointerView::ShowDistance() {
    // Rounds up, so 12.1 reads as 13m. The text is rebuilt only when the whole number changes.
    const int metres = CeilToInt(Distance(pointerPosition->Position(), GameModels().playerGO->Position()));
    if (std::exchange(distance, metres) != metres) distanceText->SetText(fmt::format("{}m", metres));
}

void PointersView::Place() {
    shown.clear();
    Rect icon, label;
    pointersContainer->GetComponentsInChildren(pointers);
    for (PointerView* pointer : pointers) {
        const auto followed = pointer->Follow();
        if (!followed) continue;
        // The size before the push numbers the pointers 0, 1, 2, which settles ties between equal
        // distances in the sort below.
        shown.push_back({pointer, *followed, shown.size()});
        // Overwritten on each round, so the last pointer's measures serve for all; the controller
        // makes them from one template.
        std::tie(icon, label) = pointer->Covered();
    }
    if (shown.empty()) return;
    // The nearest goal's distance keeps its place first.
    std::ranges::sort(shown, {}, [](const Shown& one) { return std::pair(one.pointer->Metres(), one.order); });
    const Vec2 canvas = Canvas::RootRect(Owner())->Size();
    const float scale = Canvas::ScaleFactor();
    // The HUD is drawn over the pointers, so their distances keep off its plates and buttons.
    kept.clear();
    PaintedOver(*pointersContainer, kept);
    // Brings the painted areas to canvas units: at a scale of 2, an edge at 200 becomes 100.
    for (Rect& painted : kept) painted = {painted.min / scale, painted.max / scale};
    points.clear();
    // Filled after the sort, so that points, offsets and shown share one index.
    for (const Shown& one : shown) points.push_back(one.place.point * canvas);
    PointerPlace::LabelsApart(points, icon, label, {{0, 0}, canvas}, kept, offsets);
    for (size_t index = 0; index < shown.size(); ++index) {
        shown[index].pointer->StandAt(shown[index].place.point, shown[index].place.isAtEdge, offsets[index]);
    }
}

VELDRA_TYPE(PointerView);
VELDRA_TYPE(PointersView);

class PointersViewController : public ViewControllerBase<PointersView> {
    void Show() override {
        GameModels().pointersModel->OnShowPointer.Bind(this, &PointersViewController::ShowPointer);
        Listen(GameModels().pointersModel->OnHidePointer, this, &PointersViewController::HidePointer);
    }

    // Once unbound, the model's ShowPointer answers NoPointer.
    void Hide() override { GameModels().pointersModel->OnShowPointer.Unbind(); }

    int ShowPointer(const PointerSettings& settings, GameObject& position) {
        PointerView& pointer = TakePointer();
        // Set up before it is activated, so a pointer from the pool does not appear with its
        // former look and goal.
        pointer.PointAt(settings, position);
        pointer.Owner().SetActive(true);
        activePointers[counter] = &pointer;
        // Ids count up from 0 and are not reused with the pooled pointer, so an old id cannot hide
        // a newer one.
        return counter++;
    }

    PointerView& TakePointer() {
        if (pointersPool.empty()) return Instantiate(View().pointerViewTemplate, View().pointersContainer);
        PointerView& pointer = *pointersPool.back();
        pointersPool.pop_back();
        return pointer;
    }

    void HidePointer(int id) {
        // Takes the entry out of the map in one step. An id that is not there, such as one hidden
        // before, gives an empty result, so no pointer enters the pool twice.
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
