/*
 * Moves the content within its parent, the viewport, by drag, glide, wheel or direct request. Drag
 * events move the content at once and add up in draggedThisFrame; LateUpdate turns that sum into a
 * velocity while a finger holds, and lets Glide use it up after the release. Correction measures
 * how far the content lies past its ends. What goes through JumpBy stops the glide and is then
 * corrected, so callers may ask for moves that are too long.
 */
#include "platform/ui/controls/scroll_view.h"

namespace Veldra {
namespace {

constexpr float WheelStep = 120;
constexpr float PullResistance = 0.35f;
/// How fast, per second, the speed follows the finger, a glide dies down, and an overshoot springs back.
constexpr float FollowSharpness = 25, GlideSharpness = 2.5f, SpringSharpness = 14;
constexpr float RestSpeed = 8;
constexpr float RestDistance = 0.5f;

}  // namespace

VELDRA_TYPE(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field(VELDRA_MEMBER(ScrollView, content)).Required();
    schema.Field(VELDRA_MEMBER(ScrollView, horizontal));
    schema.Field(VELDRA_MEMBER(ScrollView, vertical));
    schema.Field(VELDRA_MEMBER(ScrollView, elastic));
    schema.Field(VELDRA_MEMBER(ScrollView, thumb));
}

Rect ScrollView::InViewport(const RectTransform& rect) const {
    const Rect onScreen = rect.ScreenRect();
    const Affine toScreen = Viewport().ToScreen();
    return {toScreen.Inverse(onScreen.min), toScreen.Inverse(onScreen.max)};
}

Vec2 ScrollView::Correction() const {
    const Rect view = Viewport().LocalRect();
    const Rect shown = InViewport(*content);
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - shown.Size(), 0.0f);
    const Vec2 toMin = view.min + spare * content->Pivot() - shown.min;
    const Vec2 toMax = view.max - spare * (1.0f - content->Pivot()) - shown.max;
    // Zero while the content covers the view. With a view from 0 to 100 and content from -250 to
    // 50, toMin is 250 and toMax 50, so the move is 50. Content smaller than the view makes both
    // equal, which leaves it a single resting place.
    return glm::min(glm::max(Vec2(), toMax), toMin) * Axes();
}

void ScrollView::Move(Vec2 step) { content->SetAnchoredPosition(content->AnchoredPosition() + step * Axes()); }

void ScrollView::JumpBy(Vec2 step) {
    StopMovement();
    Move(step);
    Move(Correction());
}

void ScrollView::ScrollToStart() {
    StopMovement();
    content->SetAnchoredPosition({});
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    const Rect view = Viewport().LocalRect();
    const Rect shown = InViewport(*content);
    // With a view from 0 to 100 and content from -200 to 100, the two ends are 200 and 0, so a
    // position of 0.5 moves it by 100.
    JumpBy({0, std::lerp(view.min.y - shown.min.y, view.max.y - shown.max.y, position)});
}

void ScrollView::Reveal(const RectTransform& item) {
    const Rect view = Viewport().LocalRect();
    const Rect shown = InViewport(item);
    // An item in full view gives zero. One larger than the view gets its top or right edge shown,
    // since the outer minimum wins.
    JumpBy(glm::min(glm::max(Vec2(), view.min - shown.min), view.max - shown.max));
}

void ScrollView::CenterOn(const RectTransform& item) {
    JumpBy(Viewport().LocalRect().Center() - InViewport(item).Center());
}

void ScrollView::ScrollByWheel(float notches) { JumpBy((vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * WheelStep); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    finger = event.finger;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    Vec2 step = Viewport().ScreenToLocal(event.position) - Viewport().ScreenToLocal(event.position - event.delta);
    const Vec2 correction = Correction();
    for (int axis = 0; axis < 2; ++axis) {
        // Opposite signs mean that the finger pulls further past the end: with a correction of 50,
        // a step of -20 shrinks to -7.
        if (correction[axis] * step[axis] < 0 && std::abs(correction[axis]) > RestDistance)
            step[axis] *= PullResistance;
    }
    Move(step);
    if (!elastic) Move(Correction());
    draggedThisFrame += step * Axes();
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger == event.finger) finger.reset();
}

void ScrollView::OnDisable() {
    UiComponent::OnDisable();
    finger.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float deltaTime = std::min(Time::UnscaledDelta(), Time::MaxDelta);
    // A frame without time would divide by zero below.
    if (deltaTime <= 0) return;
    if (finger) {
        // A finger that holds still adds nothing, so the speed dies down and a release then does
        // not fling the content.
        velocity = Lerp(velocity, draggedThisFrame / deltaTime, Damping(FollowSharpness, deltaTime));
    } else {
        Glide(deltaTime);
    }
    draggedThisFrame = {};
    PlaceThumb();
}

void ScrollView::Glide(float deltaTime) {
    // The rest still runs after a stop, because content without speed may have to spring back.
    if (glm::length(velocity) < RestSpeed) StopMovement();
    Move(velocity * deltaTime);
    const Vec2 correction = Correction();
    const bool overshot = glm::length(correction) > RestDistance;
    const float spring = Damping(SpringSharpness, deltaTime);
    if (overshot) Move(elastic ? correction * spring : correction);
    velocity *= 1 - (overshot ? Damping(2 * SpringSharpness, deltaTime) : Damping(GlideSharpness, deltaTime));
}

void ScrollView::PlaceThumb() {
    if (!thumb) return;
    const int axis = vertical ? 1 : 0;
    const Rect view = Viewport().LocalRect();
    const Rect shown = InViewport(*content);
    thumb->Owner().SetActive(shown.Size()[axis] > view.Size()[axis] + RestDistance);
    if (!thumb->Owner().ActiveInHierarchy()) return;
    Rect span{{0, 0}, {1, 1}};
    // With a view from 0 to 100 and content from -200 to 100, the span runs from 0.67 to 1, the
    // top third.
    span.min[axis] = InverseLerp(shown.min[axis], shown.max[axis], view.min[axis]);
    span.max[axis] = InverseLerp(shown.min[axis], shown.max[axis], view.max[axis]);
    thumb->SetAnchors(span.min, span.max);
}

}  // namespace Veldra
