#pragma once

#include <deque>
#include <span>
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

/// A panel that the notices don't draw over: while one is shown across them, they are put away and their time stands
/// still, and they come back as it goes.
class NoticeCover : public Component {
public:
    static void Describe(Schema<NoticeCover>&) {}
    /// Those that are shown now. One may read as empty: an engine that ends frees its objects without disabling them.
    static std::span<const Ref<NoticeCover>> Shown() { return shown; }

private:
    void OnEnable() override { shown.emplace_back(this); }
    void OnDisable() override {
        std::erase_if(shown, [this](const Ref<NoticeCover>& cover) { return !cover || cover == this; });
    }

    static inline std::vector<Ref<NoticeCover>> shown;
};

/// The notices, newest at the bottom; the oldest is reused for the next.
class InventoryMonitorView : public ViewBase {
public:
    static void Describe(Schema<InventoryMonitorView>& schema);

    void ShowAddItem(const ItemInfo& added);

private:
    void Awake() override { itemViewsQueue.assign(addItemViews.begin(), addItemViews.end()); }
    void OnEnable() override;
    void Update() override;
    bool IsCovered() const;
    void Restack();
    Routine Fade(Ref<CanvasGroup> group);
    Routine Move(Ref<RectTransform> rect, Vec2 target);

    std::vector<Ref<AddItemView>> addItemViews;
    /// Puts them all away at once.
    Ref<CanvasGroup> canvasGroup;
    Vec2 startViewPosition;
    Vec2 viewPositionStep{0, 50};
    float fadeUpDuration = 0.1f;
    float showDuration = 3;
    float fadeDownDuration = 0.5f;
    float moveStepTime = 0.2f;

    std::deque<Ref<AddItemView>> itemViewsQueue;
    bool isHeld = false;
};

}  // namespace Veldra::Views
