#pragma once

#include "framework/views/view_base.h"
#include "framework/widgets/button_views.h"
#include "items/views/item_containers.h"
#include "platform/inventory/views/tab_control.h"

namespace Veldra::Views {

/// The hub's machine tab: the player's bag beside a machine's ingredients, progress and result.
class CraftMachineView : public ClosableViewBase {
public:
    static void Describe(Schema<CraftMachineView>& schema);

    Ref<ItemViewSlotsContainer> playerInventorySlotsContainers, ingredientsInventorySlotsContainers;
    Ref<BlockAddItemsInventoryGrid> resultInventorySlotsContainers;
    /// The category tabs of the player's bag.
    Ref<TabControl> tabControl;
    /// `skipTimeButton` boosts for a video, and `skipAllButton` finishes the batch for coins.
    Ref<ButtonView> recipesButton, skipTimeButton, skipAllButton, takeResultButton;
    Ref<GameObject> craftProcessGO;
    Ref<Image> craftProcessFillImage, resultItemImage, machineIconImage;
    Ref<Label> craftProcessTimerText, skipCoinsPriceText, nameText;
};

}  // namespace Veldra::Views
