#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "framework/views/view_base.h"

namespace Veldra {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
struct ItemInfo;
}  // namespace Veldra

namespace Veldra::Views {

/// One notice that items have arrived. It fades and moves on unscaled time, since windows pause the game.
class AddItemView : public Component {
public:
    static void Describe(Schema<AddItemView>& schema);

private:
    friend class InventoryMonitorView;

    Ref<Image> iconImage;
    Ref<Label> amountText;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;
    RoutineHandle fadeRoutine, moveRoutine;
};

/// The notices, newest at the bottom; the oldest is reused for the next. They show above the windows, and while a
/// window is open the stack steps aside from its words and figures, to where the window shows none.
class InventoryMonitorView : public ViewBase {
public:
    static void Describe(Schema<InventoryMonitorView>& schema);

    void ShowAddItem(const ItemInfo& added);
    /// Puts the stack where it belongs on the screen as it is now; done after every frame.
    void Place();

private:
    void Awake() override { itemViewsQueue.assign(addItemViews.begin(), addItemViews.end()); }
    void OnEnable() override;
    void LateUpdate() override { Place(); }
    void Restack();
    void KeepOffWindowFigures(RectTransform& stack);
    Routine Fade(Ref<CanvasGroup> group);
    Routine Move(Ref<RectTransform> rect, Vec2 target);

    std::vector<Ref<AddItemView>> addItemViews;
    Vec2 startViewPosition;
    Vec2 viewPositionStep{0, 50};
    float fadeUpDuration = 0.1f;
    float showDuration = 3;
    float fadeDownDuration = 0.5f;
    float moveStepTime = 0.2f;

    std::deque<Ref<AddItemView>> itemViewsQueue;
    /// Where the content puts the stack, which it keeps while no window is open.
    std::optional<Vec2> homePosition;
    /// The notices on show and the windows' figures, on the screen. Kept from frame to frame, so that placing the
    /// stack allocates nothing once they have grown.
    std::vector<Rect> shown, words;
};

}  // namespace Veldra::Views
