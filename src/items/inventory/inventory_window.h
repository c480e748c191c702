#pragma once

#include <vector>

#include "framework/views/view_base.h"

namespace Veldra {
class InventoryGrid;
class ItemViewSlotsContainer;
class Label;
class ScrollView;
class TabControl;
}  // namespace Veldra

namespace Veldra::Views {

/// The hub's inventory tab: the bag, what is worn and held, and the player's stats.
class PlayerInventoryView : public ClosableViewBase {
public:
    static void Describe(Schema<PlayerInventoryView>& schema);

    std::vector<Ref<ItemViewSlotsContainer>> itemViewSlotsContainers;
    Ref<InventoryGrid> inventoryGrid;
    Ref<TabControl> tabControl;
    /// Where the hotbar goes while this view is shown.
    Ref<GameObject> hotbarHolder;
    Ref<Label> healthText, foodText, waterText, attackText, armorText, staminaText, critChanceText, levelText;
    Ref<ScrollView> inventoryScrollbar;
};

}  // namespace Veldra::Views
