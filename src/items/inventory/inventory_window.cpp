/*
 * Fills the inventory tab: it ties the slot containers to the player's inventory and writes the
 * player's stats as text. The stats are read from the models on each redraw and not kept here. One
 * method writes the whole set, and the change events of the models and of the weapon slot all lead
 * to it. The attack figure takes the most work, as it comes from the same calculation that deals
 * with hits.
 */
#include "items/inventory/inventory_window.h"

#include "framework/views/view_controller_base.h"
#include "items/inventory/player_inventory.h"
#include "platform/core/number_format.h"
#include "platform/inventory/views/inventory_grid.h"
#include "platform/inventory/views/tab_control.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "player/damage/combat_models.h"
#include "player/leveling/leveling.h"
#include "player/vitals/vitals.h"

namespace Veldra::Views {
namespace {

using Models::AttackType;

std::string Whole(float value) { return FormatNumber(value, "N0"); }

// A value of 87 out of 100 reads 87/100.
void ShowVital(Label& label, const Models::VitalModel& vital) {
    label.SetText(Whole(vital.Value()) + "/" + Whole(vital.Maximum()));
}

// The category names must match exactly. Whatever is neither of the two counts as melee, so a
// renamed category would change the attack type without an error.
AttackType AttackTypeOf(const Item& weapon) {
    const std::string& category = weapon.Category().Name();
    if (category == "MagicWeapon") return AttackType::Magic;
    return category == "RangedWeapon" ? AttackType::Ranged : AttackType::Melee;
}

/// The damage of an ordinary hit. The calculation rolls for a critical one, which is taken out again.
float WeaponAttack() {
    const Item* weapon = PlayerWeapon();
    const float* attack = weapon ? weapon->Attribute<float>("Attack") : nullptr;
    // Covers both empty hands and a weapon without the attribute. Past this point the weapon is
    // known to exist too, since the attribute was read from it.
    if (!attack) return 0;
    const auto hit = GameModels().playerAttackDamageModel->CalculateDamage(*attack, AttackTypeOf(*weapon));
    // With a multiplier of 1.5, an ordinary hit of 20 may come back as a critical 30, and 30 / 1.5
    // gives 20 again. Without the division the figure would jump from one redraw to the next.
    return hit.isCritical ? hit.damage / GameModels().playerAttackCriticalModel->CriticalMultiplier() : hit.damage;
}

class PlayerInventoryViewController : public ViewControllerBase<PlayerInventoryView> {
    void Show() override {
        Inventory& inventory = PlayerInventory();
        for (ItemViewSlotsContainer* container : View().itemViewSlotsContainers) {
            // The container needs its inventory before it is told to draw.
            container->SetInventory(&inventory);
            container->Draw();
        }
        // The events below report later changes only, so the first figures are written here.
        ShowStats();
        View().inventoryScrollbar->ScrollToStart();

        Models::ModelsHolder& models = GameModels();
        // An amulet changes the attack without a change of weapon.
        Models::PlayerAttackBonusesModel& bonuses = *models.playerAttackBonusesModel;
        // These events carry no arguments, so one list and one handler serve them. A new stat in
        // ShowStats needs its event here, or its label goes stale while the tab is open.
        for (Event<>* change :
             {&models.playerHealthModel->OnChanged, &models.playerFoodModel->OnChanged,
              &models.playerWaterModel->OnChanged, &models.playerStaminaModel->OnChanged,
              &models.playerArmorModel->OnArmorChanged(), &models.playerAttackCriticalModel->OnCriticalChanceChanged(),
              &models.levelingModel->OnLevelChanged, &bonuses.OnMeleeAttackBonusChanged(),
              &bonuses.OnRangeAttackBonusChanged(), &bonuses.OnMagicAttackBonusChanged()}) {
            Listen(*change, this, &PlayerInventoryViewController::ShowStats);
        }
        // The slot collection may be absent, in which case the attack figure follows only the
        // events above. Otherwise changing the weapon updates it at once.
        if (ItemCollection* weapon = inventory.GetSlotCollection(PlayerCollections::EquippedWeapon)) {
            Listen(weapon->OnUpdate, this, &PlayerInventoryViewController::ShowStats);
        }
        Listen(View().OnClose, this, [this] { Close(); });
    }

    void ShowStats() {
        const Models::ModelsHolder& models = GameModels();
        ShowVital(*View().healthText, *models.playerHealthModel);
        ShowVital(*View().foodText, *models.playerFoodModel);
        ShowVital(*View().waterText, *models.playerWaterModel);
        View().attackText->SetText(Whole(WeaponAttack()));
        View().armorText->SetText(Whole(models.playerArmorModel->Armor()));
        // A single number, unlike the vitals above: the full stamina, without the current one.
        View().staminaText->SetText(Whole(models.playerStaminaModel->FullStamina()));
        // The chance is taken as percent already: 15 reads 15%, while a fraction such as 0.15
        // would read 0%.
        View().critChanceText->SetText(Whole(models.playerAttackCriticalModel->CriticalChance()) + "%");
        View().levelText->SetText(FormatNumber(models.levelingModel->PlayerLevel()));
    }
};

}  // namespace

VELDRA_TYPE(PlayerInventoryView);
VELDRA_TYPE(PlayerInventoryViewController);

void PlayerInventoryView::Describe(Schema<PlayerInventoryView>& schema) {
    schema.Base<ClosableViewBase>();
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, itemViewSlotsContainers)).Required();
    schema.Link(VELDRA_MEMBER(PlayerInventoryView, inventoryGrid)).Required();
    schema.Link(VELDRA_MEMBER(PlayerInventoryView, tabControl)).Required();
    // This controller does not use the holder; ActivateHotbarViewController reads it from the view
    // to place the strip.
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, hotbarHolder)).Required();
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, healthText)).Required();
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, foodText)).Required();
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, waterText)).Required();
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, attackText)).Required();
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, armorText)).Required();
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, staminaText)).Required();
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, critChanceText)).Required();
    schema.Field(VELDRA_MEMBER(PlayerInventoryView, levelText)).Required();
    schema.Link(VELDRA_MEMBER(PlayerInventoryView, inventoryScrollbar)).Required();
}

}  // namespace Veldra::Views
