/*
 * Plays scenes of gathering, crafting, looting, wear, armour, shooting and healing through the
 * interface, then checks the outcome in the game's models and the bag. A scene equips or places
 * the player, lets game time pass with RunFor or RunUntil, and reads the result afterwards, so the
 * waits are part of the logic.
 */
#include "items/inventory/items_weight_model.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "player/controls/controls_models.h"
#include "player/damage/combat_models.h"
#include "player/damage/player_damageable.h"
#include "player/leveling/leveling.h"
#include "player/vitals/vitals.h"
#include "support/items_fixture.h"
#include "world/gathering/mineable_resources.h"

namespace Veldra {
namespace {

using testing::IsEmpty;

class GatheringAndCraftingTest : public ItemsFixture {
protected:
    /// Picks up the nearest wild thing of that name.
    GameObject& Pick(std::string_view name) {
        GameObject& thing = Nearest(name);
        Approach(thing, 0.3f);
        ui.Tap("Interact Cursor");
        return thing;
    }

    /// Has the red tool hint lead to the recipe, crafts it, and has the green one put it in hand.
    void FollowToolHint() {
        // Needs the player beside a resource whose tool is missing, with the ingredients already
        // in the bag. The short wait lets the hint move on from crafting to equipping before its
        // text is read again.
        EXPECT_EQ(ui.TextOf("Tool Hint"), "Needed: craft one");
        ui.Tap("Tool Hint/Hint");
        ui.Tap("Make");
        ui.Tap("Hub/Close");
        RunFor(0.3);
        EXPECT_EQ(ui.TextOf("Tool Hint"), "Equip");
        ui.Tap("Tool Hint/Hint");
    }

    static float LeftOf(const GameObject& resource) { return resource.GetComponent<MineableResources>()->Amaunt(); }
    static float Durability(const Item& item) { return item.AttributeOr("Durability", 0.0f); }
};

TEST_F(GatheringAndCraftingTest, FromBareHandsToAFelledPalmAndAMinedStoneAndBackLater) {
    Pick("Berry Bush");
    GameModels().playerFoodModel->SetFood(50);
    ChooseInBag("Berries", "Consume");
    EXPECT_GT(GameModels().playerFoodModel->Food(), 50);

    Pick("Branches");
    Pick("Loose Stones");
    GameObject& palm = Nearest("Palm");
    Approach(palm, 1.4f);
    EXPECT_THAT(ui.Audit(), IsEmpty());
    FollowToolHint();
    ASSERT_TRUE(RunUntil([&] { return LeftOf(palm) <= 0; }));
    EXPECT_EQ(InBag("Wood"), 6);
    EXPECT_EQ(Durability(*PlayerWeapon()), 114);

    GameObject& stone = Nearest("Stone");
    Give("Stone", 2);
    Approach(stone, 0.5f, 2);
    // With auto attack off, the held button alone mines the stone, so the amounts noted below stay
    // still until they are compared.
    GameModels().autoAttackModel->SetUseAutoAttack(false);
    FollowToolHint();
    RunFor(1.5);
    ui.Hold("Attack", 3);
    RunFor(1);
    const float stoneLeft = LeftOf(stone);
    const int stones = InBag("Stone"), experience = GameModels().levelingModel->PlayerExperience();
    EXPECT_GT(stones, 1);
    EXPECT_GT(experience, 0);

    // Copied out before the restart; after it, the palm and the stone are looked up again by name.
    const Vec3 palmPlace = palm.Position();
    RestartWorld(60);
    RunFor(1);
    EXPECT_EQ(HeldName(), "PickaxeStone");
    EXPECT_EQ(InBag("Axe Stone"), 1);
    EXPECT_EQ(InBag("Stone"), stones);
    EXPECT_EQ(GameModels().levelingModel->PlayerExperience(), experience);
    EXPECT_EQ(LeftOf(Nearest("Stone")), stoneLeft);
    player.PlaceAt(palmPlace + Vec3(1, 0.5f, 0));
    EXPECT_LE(LeftOf(Nearest("Palm")), 0);

    // The palm was still empty after the restart with 60. After an hour it holds 6 again, as much
    // as the wood it gave.
    RestartWorld(Hour);
    RunFor(0.1);
    EXPECT_EQ(LeftOf(Nearest("Palm")), 6);
}

TEST_F(GatheringAndCraftingTest, ABarrelIsSmashedByHandAndABoxIsLooted) {
    Approach(Nearest("Barrel"), 0.6f, 1.4f);
    ASSERT_TRUE(RunUntil([] { return !Pickups().empty(); }));
    RunFor(2);
    Approach(Pickups().front()->Owner(), 0.1f);
    ui.Tap("Interact Cursor");
    EXPECT_FALSE(Bag().IsEmpty());

    std::vector<std::string> heard;
    // Hooked up after the barrel's pickup, so that one is not counted. Other clips are filtered
    // out, and the check can demand one opening followed by one pickup.
    Engine::Get<Audio>().OnPlayed.Add(&Find<AudioListener>(), [&heard](const AudioClip& clip) {
        if (clip.Name() == "ChestOpen" || clip.Name() == "Pickup") heard.push_back(clip.Name());
    });
    Approach(Nearest("Loot Box"), 0.4f);
    EXPECT_EQ(ui.TextOf("Interaction Hint"), "Supply chest");
    ui.TapAt({700, 500});
    ui.Tap("Take All");
    EXPECT_GT(InBag("Water"), 0);
    EXPECT_THAT(heard, testing::ElementsAre("ChestOpen", "Pickup"));
}

TEST_F(GatheringAndCraftingTest, AToolWearsOutAndLeavesTheFists) {
    // Two points of durability buy two units: the palm goes from 6 to 4, then the axe is gone and
    // the fists take nothing more.
    Wield("Axe Stone")->SetAttribute("Durability", 2.0f);
    GameObject& palm = Nearest("Palm");
    Approach(palm, 1.4f);
    RunFor(6);
    EXPECT_EQ(HeldName(), "Fist");
    EXPECT_EQ(InBag("Axe Stone"), 0);
    EXPECT_EQ(LeftOf(palm), 4);
}

TEST_F(GatheringAndCraftingTest, ArmourProtectsWearsAndPaysForADeath) {
    const ItemPtr chest = Wield("Chest Iron"), sword = Wield("Sword Iron");
    const float armor = GameModels().playerArmorModel->Armor(), full = Durability(*chest);
    EXPECT_GT(armor, 0);
    // Health is refilled before the blow, so the hits do not add up to a death. With armour of 5,
    // the last one would leave 100 - 40 + 5 = 65.
    for (int hit = 0; hit < 30; ++hit) {
        GameModels().playerHealthModel->SetHealth(100);
        PlayerDamageable::OfPlayer().DoDamage({.damage = 40});
    }
    EXPECT_EQ(GameModels().playerHealthModel->Health(), 60 + armor);
    EXPECT_THAT(full - Durability(*chest), testing::AllOf(testing::Gt(0), testing::Lt(30)));

    // Death costs a fifth of full durability. If full is 100, the chest stands at 15 and cannot
    // pay 20, so the armour drops to 0; a sword at 100 keeps 80.
    chest->SetAttribute("Durability", full * 0.15f);
    const float swordFull = Durability(*sword);
    GameModels().playerHealthModel->SetHealth(0);
    ui.Tap("Death Window/Restart");
    EXPECT_FLOAT_EQ(Durability(*sword), swordFull * 0.8f);
    EXPECT_EQ(GameModels().playerArmorModel->Armor(), 0);
}

TEST_F(GatheringAndCraftingTest, ABowShootsOnReleaseAndARuneHeals) {
    GameObject& barrel = Nearest("Barrel");
    const ItemPtr bow = Wield("Bow Iron");
    const float full = Durability(*bow);
    Approach(barrel, 0.6f, 4);
    ui.Hold("Attack", 1.2);
    EXPECT_TRUE(RunUntil([] { return !Pickups().empty(); }, 2));
    EXPECT_EQ(Durability(*bow), full - 2);

    Wield("Rune Heal");
    // Going from 10 to exactly 60 means a single heal of 50.
    GameModels().playerHealthModel->SetHealth(10);
    ui.Hold("Attack", 0.2);
    RunFor(1.5);
    EXPECT_EQ(GameModels().playerHealthModel->Health(), 60);
}

}  // namespace
}  // namespace Veldra
