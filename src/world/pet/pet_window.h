#pragma once

#include "framework/views/view_controller_base.h"
#include "platform/inventory/views/inventory_grid.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

/// The hub's Pet tab: the pet's numbers, its switches, and the food in the player's bag.
class PetView : public ViewBase {
public:
    static void Describe(Schema<PetView>& schema);

    void UpdateHealthBar(float fill, bool animate);
    void UpdateExpBar(float fill, bool animate);

    Ref<InventoryGrid> inventoryGrid;
    /// What of the bag the grid shows: what the pet eats.
    ItemInfoFilter itemInfoFilter;
    Ref<Label> levelText, attackText, armorText, healthText, healthBarText;
    Ref<Label> expBarLevelText, expBarExpText, expBarTimerText;
    Ref<Toggle> summonedToggle, aggressiveToggle, gatherToggle;

private:
    Ref<Image> healthFill, expFill;
    Color normalHealthFillColor, changeHealthFillColor, normalExpFillColor, changeExpFillColor;
};

class PetViewController : public ViewControllerBase<PetView> {
protected:
    void Show() override;
    void Update() override;

private:
    void SetupView(bool animate);
    void UpdateTimerText();
};

}  // namespace Veldra::Views
