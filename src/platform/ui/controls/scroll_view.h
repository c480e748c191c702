#pragma once

#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace Veldra {

/// Moves its content after a finger, lets it glide on, and springs back at the ends. It runs while the game is paused.
/// The content's parent is the viewport, and should clip.
class ScrollView : public UiComponent, public IDragHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    RectTransform& Content() const { return *content; }
    /// To the top left.
    void ScrollToStart();
    /// 1 is the top and 0 the bottom. Layout must be up to date, so wait a frame after filling the content.
    void SetVerticalNormalizedPosition(float position);
    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(const RectTransform& item);
    /// Brings a rectangle of the content as near to the middle as the ends allow.
    void CenterOn(const RectTransform& item);
    void ScrollByWheel(float notches);
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    RectTransform& Viewport() const { return *content->ParentRect(); }
    Rect InViewport(const RectTransform& rect) const;
    /// The move that brings the content back between its ends.
    Vec2 Correction() const;
    void Move(Vec2 step);
    void JumpBy(Vec2 step);
    void Glide(float deltaTime);
    void PlaceThumb();

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends.
    bool elastic = true;
    /// Shows in its parent which part of the content is in view.
    Ref<RectTransform> thumb;

    std::optional<int64_t> finger;
    Vec2 draggedThisFrame;
    Vec2 velocity;
};

}  // namespace Veldra
