/*
 * Boots a minimal scene in which a sword lies in a plain equipped collection, then raises the
 * events that could wear equipment down. The sword's bonus must reach the combat models, while its
 * durability and its place in the inventory stay as they were. Events are raised directly on the
 * models, so no real fight or death is needed.
 */
#include "items/inventory/player_inventory.h"
#include "platform/inventory/item_collection.h"
#include "player/damage/combat_models.h"
#include "player/damage/player_damageable.h"
#include "player/death/player_death_model.h"
#include "player/equipment/equipment_damage.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

/// A player whose inventory has no armour at all and holds its weapon in a plain collection, not in slots.
class EquipmentWithoutSlotsTest : public EngineTest {
protected:
    void SetUp() override {
        BootWithShippedContent(R"({"scenes": [{"name": "Bare Equipment", "buildIndex": 90, "children": [
            {"ModelsHolder": {"playerGO": "Player"}, "PlayerHealthModel": {"key": "Health", "fullHealth": 100},
             "PlayerManaModel": {"key": "Mana"}, "PlayerWaterModel": {"key": "Water"}, "PlayerFoodModel": {"key": "Food"},
             "PlayerStaminaModel": {"key": "Stamina"}, "PlayerArmorModel": {}, "PlayerAttackBonusesModel": {},
             "PlayerAttackCriticalModel": {}, "EquipmentDamageModel": {"equipmentDamage": 1},
             "PlayerDeathModel": {"key": "Death", "restartPlayerPosition": [0, 0, 0]}, "GeneralSoundsModel": {}},
            {"name": "Player", "Inventory": {"collections": [{"name": "Default", "purpose": "Main"},
                                                           {"name": "EquippedWeapon", "purpose": "Equipped"}]},
             "children": [{"name": "HitBox", "PlayerDamageable": {}}]},
            {"name": "Controllers", "active": false, "EquipmentBonusesController": {}, "EquipmentDamageController": {}}]}]})",
                               90);
        Step();
        sword =
            PlayerInventory().GetItemCollection("EquippedWeapon")->AddItem(*ItemDefinition::Find("Sword Iron")).item;
        // The scene lists the controllers as inactive, so they first wake with the sword already
        // in its collection. The step after this lets them run before a test reads the models.
        FindObject("Controllers").SetActive(true);
        Step();
    }

    ItemPtr sword;
};

TEST_F(EquipmentWithoutSlotsTest, BonusesStillCountAndNothingWears) {
    // The iron sword's 8 on the usual 5.
    EXPECT_EQ(GameModels().playerAttackCriticalModel->CriticalChance(), 13);
    EXPECT_EQ(GameModels().playerArmorModel->Armor(), 0);

    // Three occasions follow one another: damage taken, a weapon used and a restart after death.
    // None may touch an item that sits outside of slots.
    PlayerDamageable::OfPlayer().OnTakeDamage.Raise(10, nullptr);
    GameModels().equipmentDamageModel->FPItemUsed(&sword->Definition());
    GameModels().playerDeathModel->OnRestart.Raise();
    // The fallback of 0 differs from the expected 450, so a sword without the attribute fails here
    // too.
    EXPECT_EQ(sword->AttributeOr("Durability", 0.0f), 450);
    EXPECT_EQ(PlayerInventory().GetItemAmount(sword->Definition()), 1);
}

}  // namespace
}  // namespace Veldra
