#pragma once

#include "platform/inventory/views/item_view.h"
#include "platform/ui/controls/button.h"

namespace Veldra {

class ItemViewSlotsContainer;

/// A button that shows an item entry. In a container its item can be dragged; a drag that carries nothing scrolls the
/// list around it.
class ItemViewSlot : public Button, public IDragHandler, public IDropHandler {
public:
    static void Describe(Schema<ItemViewSlot>& schema);

    ItemView& View() const { return *itemView; }
    const ItemInfo& Value() const { return itemView->Value(); }
    void SetValue(const ItemInfo& info) { itemView->SetValue(info); }

    int Index() const { return index; }
    /// None for a slot that stands alone, such as an ingredient of a recipe.
    ItemViewSlotsContainer* Container() const;
    void Assign(ItemViewSlotsContainer* owner, int position);

    /// What a finger is carrying away from this slot; an empty entry otherwise.
    const ItemInfo& Carried() const { return carried; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

    /// Keeps the press that is under way from counting as a tap, after it has served as a long press.
    void SpendPress() { pressIsSpent = true; }

protected:
    void OnDisable() override;
    void Tapped() override;
    /// Whether the drag that is beginning lifts the item.
    virtual bool LiftsItem() const { return true; }

private:
    void PutDown();

    Ref<ItemView> itemView;

    Ref<ItemViewSlotsContainer> container;
    int index = 0;
    bool pressIsSpent = false;
    ItemInfo carried;
    int64_t carryingFinger = 0;
    Ref<ItemView> carriedView;
    Ref<IDragHandler> scrolledList;
};

}  // namespace Veldra
