/*
 * Plays the gathering side of a booted world: mining a resource, picking a bush, smashing
 * breakables and opening a loot box. Tests look an object up by its scene path, act on it through
 * the fixture's helpers, then read the effect back from the player's inventory, from the active
 * state of child objects or from a count of rigid bodies. Tests about waiting save, restart the
 * world with the clock moved, and look their objects up again before checking them.
 */
#include "framework/models/models_holder.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/inventory.h"
#include "platform/inventory/item_pickup.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/save_system.h"
#include "support/engine_test.h"
#include "world/gathering/debris.h"
#include "world/gathering/destroyable_items_droper.h"
#include "world/gathering/gathering_models.h"
#include "world/gathering/mineable_resources.h"
#include "world/gathering/pickups.h"

namespace Veldra {
namespace {

struct GatheringTest : EngineTest {
    GatheringTest() {
        BootWorld();
        Step(2);
    }

    static int Carried(std::string_view item) {
        return PlayerInventory().GetItemAmount(*GameContent().Find<ItemDefinition>(item));
    }

    // Every call makes a new "Hand" object with its own interactor, so one pick hands no
    // interactor state on to the next.
    static void Pick(std::string_view path) {
        Find<Interactable>(path).Interact(GameObject::Create("Hand").AddComponent<InventoryInteractor>());
    }

    static void Smash(DestroyableItemsDroper& breakable) { breakable.DoDamage({1000}); }

    template <class T>
    static std::size_t Count(const GameObject& root) {
        return root.GetComponentsInChildren<T>().size();
    }

    // The save is waited for before the restart, since the new world has to load what was just
    // written. A negative number of seconds sets the clock back.
    void ComeBackAfter(double seconds) {
        Engine::Get<SaveSystem>().SaveToSlotAndWait(1);
        RestartWorld(seconds);
        Step(2);
    }
};

TEST_F(GatheringTest, HitsGiveTheWholeUnitsTheyCrossAndTheLastGivesTheRest) {
    auto& oak = Find<MineableResources>("Island Resources/Oak");
    const int woodBefore = Carried("Wood");
    std::vector<int> reported;
    GameModels().miningResourcesModel->OnResourcesMined.Add(
        &oak, [&](const ItemDefinition&, int count) { reported.push_back(count); });

    // Seven hits of 1.5 take the 10 units down through 8.5, 7, 5.5, 4, 2.5 and 1 to 0. A hit
    // reports the drop in whole units left: 10 to 8 gives 2, 8 to 7 gives 1, and so on. The last
    // hit finds just 1 unit and gives that, so the reports add up to 10.
    for (int hit = 0; hit < 7; ++hit) oak.ToolUse(1.5f, oak.Position());

    EXPECT_THAT(reported, testing::ElementsAre(2, 1, 2, 1, 2, 1, 1));
    EXPECT_EQ(Carried("Wood"), woodBefore + 10);
    EXPECT_FALSE(oak.GetComponent<Collider>()->Enabled());
    EXPECT_TRUE(oak.Owner().Find("Spent")->ActiveSelf());
}

TEST_F(GatheringTest, WhatWasUsedStaysSoOverARestartUntilItIsDue) {
    const int berriesBefore = Carried("Berries");
    Pick("Island Pickups/Berry Bush");
    Pick("Island Pickups/Berry Bush");
    EXPECT_EQ(Carried("Berries"), berriesBefore + 3);
    Find<MineableResources>("Island Resources/Oak").ToolUse(5.5f, {});
    Smash(Find<DestroyableItemsDroper>("Island Pickups/Barrel"));

    // Thirty seconds are too few for the bush, the oak or the barrel to come back; the hour that
    // follows is enough for all three.
    ComeBackAfter(30);
    EXPECT_FALSE(FindObject("Island Pickups/Berry Bush/Crop").ActiveSelf());
    // The exact comparison holds because 10, 5.5 and 4.5 all have exact binary float values.
    EXPECT_EQ(Find<MineableResources>("Island Resources/Oak").Amaunt(), 4.5f);
    EXPECT_FALSE(FindObject("Island Pickups/Barrel/Whole").ActiveSelf());

    ComeBackAfter(Hour);
    EXPECT_TRUE(FindObject("Island Pickups/Berry Bush/Crop").ActiveSelf());
    EXPECT_EQ(Find<MineableResources>("Island Resources/Oak").Amaunt(), 10);
    EXPECT_TRUE(FindObject("Island Pickups/Barrel/Whole").ActiveSelf());
}

TEST_F(GatheringTest, AClockSetBackMakesNothingWaitLongerThanItsDelay) {
    Pick("Island Pickups/Berry Bush");
    Pick("Island Pickups/Berry Bush");
    Smash(Find<DestroyableItemsDroper>("Island Pickups/Barrel"));
    // The recorded times now lie a year ahead of the clock. Waiting for them as they stand would
    // keep the bush bare for that year, so the hour that follows is enough only if the remaining
    // wait is cut to the normal delay.
    ComeBackAfter(-365 * Day);
    EXPECT_FALSE(FindObject("Island Pickups/Berry Bush/Crop").ActiveSelf());
    ComeBackAfter(Hour);
    EXPECT_TRUE(FindObject("Island Pickups/Berry Bush/Crop").ActiveSelf());
    EXPECT_TRUE(FindObject("Island Pickups/Barrel/Whole").ActiveSelf());
}

TEST_F(GatheringTest, SourcesBeyondASavedListAreRecordedToo) {
    auto& saver = Find<MineableResourcesSaver>();
    // An empty list leaves the saver without an entry for the oak, yet the next record must
    // include it.
    saver.ApplyData(R"({"mineableResourcesSaveDatas": []})");
    auto& oak = Find<MineableResources>("Island Resources/Oak");
    oak.SetAmaunt(3);
    const std::string record = saver.RecordData();
    // Moving the amount away from 3 makes sure that the final check sees the value come from the
    // record.
    oak.SetAmaunt(10);
    saver.ApplyData(record);
    EXPECT_EQ(oak.Amaunt(), 3);
}

TEST_F(GatheringTest, ABarrelDropsLootOnceAndEachLotOfDebrisIsClearedAway) {
    auto& barrel = Find<DestroyableItemsDroper>("Island Pickups/Barrel");
    Smash(barrel);
    // The barrel is already broken, so this blow must not add a second item pickup.
    Smash(barrel);
    EXPECT_EQ(Engine::Get<Scenes>().FindComponents<ItemPickup>().size(), 1u);
    const std::size_t pieces = Count<RigidBody>(barrel.Owner());
    EXPECT_GT(pieces, 0u);

    // The first lot of debris is 3 seconds old when the barrel is restored and broken again, and
    // both lots are there together. At 6 seconds the first lot is gone while the second, aged 3,
    // remains; at 9 the second is gone too. Each lot therefore needs a countdown of its own, which
    // a later break neither restarts nor shortens.
    RunFor(3);
    barrel.ForceSpawn();
    Smash(barrel);
    EXPECT_EQ(Count<RigidBody>(barrel.Owner()), 2 * pieces);
    RunFor(3);
    EXPECT_EQ(Count<RigidBody>(barrel.Owner()), pieces);
    RunFor(3);
    EXPECT_EQ(Count<RigidBody>(barrel.Owner()), 0u);
}

TEST_F(GatheringTest, AVaseBreaksIntoItsShardsWhichAreClearedAfterTheirDelay) {
    const auto vases = Engine::Get<Scenes>().FindComponents<DestroyedObjectParts>();
    ASSERT_FALSE(vases.empty());
    GameObject& vase = vases.front()->Owner();
    Smash(*vase.GetComponent<DestroyableItemsDroper>());
    EXPECT_EQ(Count<RigidBody>(vase), 4u);
    // The shards must still lie there after 4.5 seconds and be gone after 5.5, which brackets
    // their delay.
    RunFor(4.5);
    EXPECT_EQ(Count<RigidBody>(vase), 4u);
    RunFor(1);
    EXPECT_EQ(Count<RigidBody>(vase), 0u);
}

TEST_F(GatheringTest, ALootBoxIsFilledOnlyAtTheFirstOpening) {
    auto& box = Find<LootBoxSpawner>("Island Finds/Loot Box");
    ItemCollection& contents = box.GetComponent<Inventory>()->MainItemCollection();
    box.PreOpen();
    EXPECT_FALSE(contents.IsEmpty());
    // Emptying the box by hand tells a refill apart from loot left over from the first opening.
    contents.RemoveAll();
    box.PreOpen();
    EXPECT_TRUE(contents.IsEmpty());
}

}  // namespace
}  // namespace Veldra
