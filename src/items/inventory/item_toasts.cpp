#include "items/inventory/item_toasts.h"

#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "items/inventory/player_inventory.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Views {
namespace {

constexpr float NearlyOpaque = 0.99f, NearlyClear = 0.01f;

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
    schema.Field("iconImage", &AddItemView::iconImage).Required();
    schema.Link("amountText", &AddItemView::amountText).Required();
    schema.Link("canvasGroup", &AddItemView::canvasGroup).Required();
    schema.Link("rectTransform", &AddItemView::rectTransform).Required();
}

void InventoryMonitorView::Describe(Schema<InventoryMonitorView>& schema) {
    schema.Field("addItemViews", &InventoryMonitorView::addItemViews).Required();
    schema.Field("startViewPosition", &InventoryMonitorView::startViewPosition);
    schema.Field("viewPositionStep", &InventoryMonitorView::viewPositionStep);
    schema.Field("fadeUpDuration", &InventoryMonitorView::fadeUpDuration);
    schema.Field("showDuration", &InventoryMonitorView::showDuration);
    schema.Field("fadeDownDuration", &InventoryMonitorView::fadeDownDuration);
    schema.Field("moveStepTime", &InventoryMonitorView::moveStepTime);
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
