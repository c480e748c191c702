#pragma once

#include "framework/views/view_base.h"

namespace Veldra {
class Inventory;
class ItemViewSlotsContainer;
}  // namespace Veldra

namespace Veldra::Views {

/// The strip of quick slots: on the HUD during play, and inside the inventory tab while that is open.
class HotbarView : public ViewBase {
public:
    static void Describe(Schema<HotbarView>& schema);

    Ref<ItemViewSlotsContainer> itemViewSlotsContainer;
};

}  // namespace Veldra::Views

namespace Veldra::Models {

class HotbarViewModel : public Component {
public:
    Inventory* LootInventory() const;
    void ShowLootView(Inventory& inventory);

    Event<> OnShowLootView;

private:
    Ref<Inventory> lootInventory;
};

}  // namespace Veldra::Models
