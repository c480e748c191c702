#include "items/inventory/item_toasts.h"

#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "framework/views/views_system.h"
#include "items/inventory/player_inventory.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_audit.h"

namespace Veldra::Views {
namespace {

constexpr float NearlyOpaque = 0.99f, NearlyClear = 0.01f;
/// Between the notices and the figures they step aside from, and the step of the search for a clear place, in canvas
/// units.
constexpr float WordsGap = 8, SearchStep = 16;

/// Below this size on its shorter side, in canvas units, a shape is a figure: an icon, a bar or a button, rather than
/// a cell or a panel that holds them.
constexpr float FigureSide = 110;

/// Adds to `figures` the boxes, on the screen, of what the open windows and popups show for the player to read: words,
/// icons, bars and buttons. Empty cells and the panels beneath may be covered.
void WindowFigures(std::vector<Rect>& figures) {
    const auto openLayer = [](Views::LayerID id) -> const GameObject* {
        const auto found = GameViews().Layers().find(id);
        if (found == GameViews().Layers().end() || !found->second || !found->second->ActiveInHierarchy())
            return nullptr;
        return &*found->second;
    };
    const std::array layers{openLayer(Views::LayerID::Window), openLayer(Views::LayerID::Popup)};
    const auto isOnOpenLayer = [&](const GameObject& object) {
        return std::ranges::any_of(layers, [&](const GameObject* layer) { return layer && object.IsChildOf(*layer); });
    };
    const float figureSide = FigureSide * Canvas::ScaleFactor();
    for (const UiSystem::Entry& entry : Engine::Get<UiSystem>().Entries()) {
        GameObject& object = entry.rect->Owner();
        if (entry.opacity <= 0 || !isOnOpenLayer(object)) continue;
        const Rect shown = Shown(entry);
        const Vec2 size = shown.Size();
        if (size.x <= 0 || size.y <= 0) continue;
        const Label* label = FirstEnabled<Label>(object);
        const Image* image = FirstEnabled<Image>(object);
        const bool isWords = label && !label->Text().empty() && label->Alpha() > 0;
        const bool isFigure =
            image && image->Alpha() > 0 && (image->GetSprite() || std::min(size.x, size.y) < figureSide);
        if (isWords || isFigure) figures.push_back(shown);
    }
}

/// Announces what reaches the player's bag from outside the player's own inventory.
class InventoryMonitorViewController : public ViewControllerBase<InventoryMonitorView> {
    void Show() override {
        Listen(PlayerInventory().Owner().NamedEvent(OnInventoryAdd), this, &InventoryMonitorViewController::Announce);
    }

    void Announce(const ItemInfo& added, const ItemStack& receiver) {
        if (receiver.collection != &PlayerInventory().MainItemCollection()) return;
        if (const ItemCollection* origin = added.collection) {
            const ItemCollectionPurpose purpose = origin->Purpose();
            if (purpose == ItemCollectionPurpose::Loadout || purpose == ItemCollectionPurpose::Hide) return;
            if (added.GetInventory() == receiver.GetInventory()) return;
        }
        View().ShowAddItem(added);
    }
};

}  // namespace

VELDRA_TYPE(AddItemView);
VELDRA_TYPE(InventoryMonitorView);
VELDRA_TYPE(InventoryMonitorViewController);

void AddItemView::Describe(Schema<AddItemView>& schema) {
    schema.Field(VELDRA_MEMBER(AddItemView, iconImage)).Required();
    schema.Link(VELDRA_MEMBER(AddItemView, amountText)).Required();
    schema.Link(VELDRA_MEMBER(AddItemView, canvasGroup)).Required();
    schema.Link(VELDRA_MEMBER(AddItemView, rectTransform)).Required();
}

void InventoryMonitorView::Describe(Schema<InventoryMonitorView>& schema) {
    schema.Field(VELDRA_MEMBER(InventoryMonitorView, addItemViews)).Required();
    schema.Field(VELDRA_MEMBER(InventoryMonitorView, startViewPosition));
    schema.Field(VELDRA_MEMBER(InventoryMonitorView, viewPositionStep));
    schema.Field(VELDRA_MEMBER(InventoryMonitorView, fadeUpDuration));
    schema.Field(VELDRA_MEMBER(InventoryMonitorView, showDuration));
    schema.Field(VELDRA_MEMBER(InventoryMonitorView, fadeDownDuration));
    schema.Field(VELDRA_MEMBER(InventoryMonitorView, moveStepTime));
}

void InventoryMonitorView::ShowAddItem(const ItemInfo& added) {
    if (itemViewsQueue.empty()) return;
    AddItemView& toast = *itemViewsQueue.front();
    itemViewsQueue.pop_front();
    itemViewsQueue.emplace_back(&toast);

    toast.iconImage->SetSprite(added.item->Icon());
    toast.amountText->SetText(fmt::format("+{}", added.amount));
    toast.canvasGroup->SetAlpha(0);
    toast.fadeRoutine.Stop();
    toast.fadeRoutine = StartRoutine(Fade(toast.canvasGroup));
    Restack();
}

void InventoryMonitorView::OnEnable() {
    // A fade that was cut short by hiding would leave its notice standing for ever.
    for (const Ref<AddItemView>& toast : addItemViews) toast->canvasGroup->SetAlpha(0);
}

void InventoryMonitorView::Place() {
    RectTransform& stack = RectTransform::Of(Owner());
    if (!homePosition) homePosition = stack.AnchoredPosition();
    KeepOffWindowFigures(stack);
}

/// While a window is open, the stack takes the place nearest to its own where the notices on show hide the fewest
/// words and figures of the windows below them, and keeps it while it hides none; with no window open it goes back.
void InventoryMonitorView::KeepOffWindowFigures(RectTransform& stack) {
    shown.clear();
    for (const Ref<AddItemView>& toast : addItemViews) {
        if (toast->canvasGroup->Alpha() > 0) shown.push_back(toast->rectTransform->ScreenRect());
    }
    words.clear();
    if (!shown.empty()) WindowFigures(words);
    const float scale = Canvas::ScaleFactor(), gap = WordsGap * scale;
    const auto hidden = [&](Vec2 shift) {
        return std::ranges::count_if(words, [&](const Rect& word) {
            const Rect kept{word.min - gap, word.max + gap};
            return std::ranges::any_of(
                shown, [&](const Rect& toast) { return kept.Overlaps({toast.min + shift, toast.max + shift}); });
        });
    };
    if (words.empty()) {
        stack.SetAnchoredPosition(*homePosition);
        return;
    }
    if (hidden(Vec2()) == 0) return;

    // The search starts from the stack's own place, so that it stays near where the player looks for it.
    const Vec2 away = stack.ScreenPosition();
    stack.SetAnchoredPosition(*homePosition);
    const Vec2 back = stack.ScreenPosition() - away;
    for (Rect& toast : shown) toast = {toast.min + back, toast.max + back};
    Rect area = shown.front();
    for (const Rect& toast : shown) area = {glm::min(area.min, toast.min), glm::max(area.max, toast.max)};

    const Rect screen = RectTransform::Of(*Owner().Parent()).ScreenRect();
    const Vec2 least = screen.min + gap - area.min, most = screen.max - gap - area.max;
    const float step = SearchStep * scale;
    std::ptrdiff_t fewest = hidden(Vec2());
    Vec2 best(0);
    for (float y = least.y; y <= most.y && fewest > 0; y += step) {
        for (float x = least.x; x <= most.x; x += step) {
            const Vec2 shift(x, y);
            const std::ptrdiff_t count = hidden(shift);
            if (count < fewest || (count == fewest && glm::length(shift) < glm::length(best)))
                std::tie(fewest, best) = std::pair(count, shift);
        }
    }
    stack.SetScreenPosition(stack.ScreenPosition() + best);
}

void InventoryMonitorView::Restack() {
    auto stepsUp = std::ssize(itemViewsQueue);
    for (const Ref<AddItemView>& toast : itemViewsQueue) {
        toast->moveRoutine.Stop();
        if (--stepsUp == 0) {
            toast->rectTransform->SetAnchoredPosition(startViewPosition);
        } else {
            const Vec2 target = startViewPosition + viewPositionStep * static_cast<float>(stepsUp);
            toast->moveRoutine = StartRoutine(Move(toast->rectTransform, target));
        }
    }
}

Routine InventoryMonitorView::Fade(Ref<CanvasGroup> group) {
    while (group->Alpha() < NearlyOpaque) {
        group->SetAlpha(group->Alpha() + Time::UnscaledDelta() / fadeUpDuration);
        co_await NextFrame();
    }
    group->SetAlpha(1);
    co_await RealSeconds(showDuration);
    while (group->Alpha() > NearlyClear) {
        group->SetAlpha(group->Alpha() - Time::UnscaledDelta() / fadeDownDuration);
        co_await NextFrame();
    }
    group->SetAlpha(0);
}

Routine InventoryMonitorView::Move(Ref<RectTransform> rect, Vec2 target) {
    while (rect->AnchoredPosition().y < target.y) {
        const float rise = viewPositionStep.y * Time::UnscaledDelta() / moveStepTime;
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, rise));
        co_await NextFrame();
    }
    rect->SetAnchoredPosition(target);
}

}  // namespace Veldra::Views

namespace Veldra::Controllers {
namespace {

class ActivateInventoryMonitorController : public ViewActivator<Views::ViewConfigID::InventoryMonitor> {
    void OnEnable() override { StartRoutine(ShowNextFrame()); }

    Routine ShowNextFrame() {
        co_await NextFrame();
        ViewActivator::OnEnable();
    }
};

}  // namespace

VELDRA_TYPE(ActivateInventoryMonitorController);

}  // namespace Veldra::Controllers
