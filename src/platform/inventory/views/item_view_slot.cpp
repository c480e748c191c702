/*
 * Turns pointer events on a slot into taps, item drags or scrolling. When a drag begins, the slot
 * either lifts its item, shown by a copy of the container's drag view, or hands the drag to the
 * scroll view around it. PutDown ends the carrying and may be called when nothing is carried.
 */
#include "platform/inventory/views/item_view_slot.h"

#include <utility>

#include "platform/inventory/views/item_view_slots_container.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/scroll_view.h"

namespace Veldra {

VELDRA_TYPE(ItemViewSlot);

void ItemViewSlot::Describe(Schema<ItemViewSlot>& schema) {
    schema.Base<Button>();
    schema.Link(VELDRA_MEMBER(ItemViewSlot, itemView)).Required();
}

ItemViewSlotsContainer* ItemViewSlot::Container() const { return container; }

void ItemViewSlot::Assign(ItemViewSlotsContainer* owner, int position) {
    container = owner;
    index = position;
}

void ItemViewSlot::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // A spent press blocks taps only until the next press begins.
    pressIsSpent = false;
    if (container) container->OnSlotPressed.Raise(*this);
}

void ItemViewSlot::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (container) container->OnSlotReleased.Raise(*this);
}

void ItemViewSlot::OnPointerExit(const PointerEvent&) {
    if (container) container->OnSlotReleased.Raise(*this);
}

void ItemViewSlot::OnBeginDrag(const PointerEvent& event) {
    // Ends the press as soon as it becomes a drag, so listeners to OnSlotReleased hear of it
    // before anything is lifted.
    OnPointerUp(event);
    // One finger is carrying already; a second must not replace its item or its view.
    if (carried) return;
    if (!container || !container->DragView() || !Value() || !LiftsItem()) {
        scrolledList = Owner().GetComponentInParent<ScrollView>();
        if (scrolledList) scrolledList->OnBeginDrag(event);
        return;
    }
    carried = Value();
    carryingFinger = event.finger;
    carriedView = &Instantiate(container->DragView(), &Canvas::RootRect(Owner())->Owner());
    carriedView->SetValue(carried);
}

void ItemViewSlot::OnDrag(const PointerEvent& event) {
    if (scrolledList) scrolledList->OnDrag(event);
    // Other fingers may drag on this slot too, and only the one that lifted the item moves it.
    if (carriedView && event.finger == carryingFinger) {
        RectTransform::Of(carriedView->Owner()).SetScreenPosition(event.position);
    }
}

void ItemViewSlot::OnEndDrag(const PointerEvent& event) {
    // The reference is emptied before the call, so the list gets the end of the drag once.
    if (scrolledList) std::exchange(scrolledList, {})->OnEndDrag(event);
    if (event.finger == carryingFinger) PutDown();
}

void ItemViewSlot::OnDrop(const PointerEvent& event) {
    if (container) container->ReceiveDrop(event, this);
}

void ItemViewSlot::OnDisable() {
    Button::OnDisable();
    // The carried view hangs under the canvas root, not under this slot, so it would stay on
    // screen if the slot were disabled during a drag.
    PutDown();
}

void ItemViewSlot::Tapped() {
    if (pressIsSpent) return;
    Button::Tapped();
    if (container) container->SlotTapped(*this);
}

void ItemViewSlot::PutDown() {
    carried = {};
    if (carriedView) Destroy(&std::exchange(carriedView, {})->Owner());
}

}  // namespace Veldra
