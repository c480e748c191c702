/*
 * Tests the treasure hunt from its map pieces to the opened chest. Activating a hunt picks a pool
 * and a site by the player's level and puts the treasure object there, and a pointer leads to it
 * while the player is on the island. The tests also check the sites themselves, what a restart
 * keeps, and how a hunt ends.
 */
#include "driver/dungeon_driver.h"
#include "framework/items/item_sources.h"
#include "platform/physics/physics.h"
#include "platform/terrain/terrain.h"
#include "player/leveling/leveling.h"
#include "quests/pointers/pointers_model.h"
#include "support/items_fixture.h"
#include "world/treasure/treasure_chest.h"
#include "world/treasure/treasure_hunt_model.h"

namespace Veldra {
namespace {

class TreasureTest : public ItemsFixture {
protected:
    static Models::TreasureHuntModel& Hunt() { return *GameModels().treasureHuntModel; }
    static bool IsPointedAt() {
        return std::ranges::any_of(GameModels().pointersModel->ActivePointerDatas(), [](const PointerData& shown) {
            // A pointer is matched by its place in the hierarchy under the treasure's owner, so
            // pointers to other things do not count.
            return shown.pointerPosition->IsChildOf(Hunt().TreasureObject().Owner());
        });
    }
};

TEST_F(TreasureTest, EverySiteIsOnOpenGround) {
    for (const GameObject* site : FindObject("Treasure Hunt").Children()) {
        // The chest hangs under the same parent as the sites and is not a site itself.
        if (site->GetComponent<TreasureChest>()) continue;
        // Room for one collider is enough, as a single hit fails the site. The message reads
        // found[0], but gtest evaluates it only on failure, when that entry has been filled.
        std::array<Collider*, 1> found{};
        EXPECT_EQ(Physics::OverlapSphere(site->Position(), 2.5f, found, Layer::Default, Triggers::Ignore), 0)
            << site->Name() << " is beside " << found[0]->Owner().Name();
        EXPECT_NEAR(site->Position().y, Terrain::Active()->GroundAt(site->Position()).y, 0.15f) << site->Name();
    }
}

TEST_F(TreasureTest, AMapLeadsToAChestThatSurvivesARestartAndIsDugUp) {
    Give("Map Piece", 12);
    ChooseInBag("Map Piece", "Combine");
    // One map takes 10 of the 12 pieces.
    EXPECT_EQ(InBag("Map Piece"), 2);
    EXPECT_EQ(Hunt().PoolIndex(), 0) << "the only pool open at level 1";
    const Vec3 site = Hunt().TreasureObject().Position();

    RestartWorld();
    EXPECT_EQ(Hunt().TreasureObject().Position(), site);
    EXPECT_TRUE(IsPointedAt());
    Wield("PickaxeStone");
    player.PlaceAt(site + Vec3(0, 0.5f, -2));
    player.LookAt(site + Vec3(0, 0.3f, 0));
    // Digging up the chest ends the hunt and removes the pointer, before the chest is opened.
    ASSERT_TRUE(RunUntil([] { return !Hunt().IsTreasureActive(); }, 10));
    EXPECT_FALSE(IsPointedAt());
    RunFor(2.5);
    ui.Tap("Interact Cursor");
    ui.Tap("Take All");
    EXPECT_GT(InBag("Copper Ingot"), 0);
}

TEST_F(TreasureTest, EverySiteLiesOnTheGroundAndASiteThatIsGoneEndsTheHunt) {
    for (const auto& pool : Hunt().LevelPoolsList()) {
        for (const GameObject* site : pool.spawnPoints) {
            const Vec3 place = site->Position();
            EXPECT_NEAR(Terrain::Active()->Field().HeightAt(place.x, place.z), place.y, 0.15f) << site->Name();
        }
    }
    // An index of -1 stands for a site that does not exist, so loading this record must not leave
    // a hunt active.
    Hunt().ApplyData(R"({"isTreasureActive": true, "poolIndex": 0, "spawnPointIndex": -1})");
    EXPECT_FALSE(Hunt().IsTreasureActive());
}

TEST_F(TreasureTest, TheLevelOpensThePoolsAndChoosesTheHoard) {
    // The island's pools open at levels 1, 7 and 12, its hoards at 1, 9 and 15; each hoard has an item of its own.
    struct Case {
        int level;
        std::set<int> pools;
        const char* hoardItem;
    };
    // Level 8 has passed 1 and 7 but not 12, giving pools 0 and 1, and has not reached the hoard
    // of level 9. Level 9 changes the hoard alone. Level 0 is below every threshold, and there
    // pool 0 and the hoard with the Amulet Crystal are expected.
    for (const auto& [level, pools, hoardItem] :
         {Case{8, {0, 1}, "Copper Ingot"}, Case{9, {0, 1}, "Potion Mana"}, Case{15, {0, 1, 2}, "Amulet Crystal"},
          Case{0, {0}, "Amulet Crystal"}}) {
        SCOPED_TRACE(level);
        GameModels().levelingModel->SetPlayerLevel(level);
        constexpr int Draws = 120;
        std::map<int, int> drawn;
        for (int i = 0; i < Draws; ++i) {
            Hunt().ActivateNewTreasureHuntSpawner();
            ++drawn[Hunt().PoolIndex()];
        }
        std::set<int> drawnPools;
        for (const auto& [pool, times] : drawn) {
            drawnPools.insert(pool);
            // Each open pool must get more than half of its even share: with two pools, over 30 of
            // 120 draws where 60 would be even; with three, over 20 where 40 would be.
            EXPECT_GT(times, Draws / std::ssize(pools) / 2) << pool;
        }
        EXPECT_EQ(drawnPools, pools);

        ItemSources hoard;
        Hunt().TreasureObject().AddItemSources(hoard);
        EXPECT_TRUE(hoard.CanHave(Def(hoardItem)));
    }
}

TEST_F(TreasureTest, AMapCombinedUndergroundLeadsToAChestOnlyBackOnTheIsland) {
    Hunt().ActivateNewTreasureHuntSpawner();
    ASSERT_TRUE(IsPointedAt());
    TravelTo(*this, MineScene);
    EXPECT_FALSE(IsPointedAt());
    // This hunt starts in the mine, where nothing may point to it; the pointer has to appear on
    // the return to the island.
    Hunt().ActivateNewTreasureHuntSpawner();
    EXPECT_FALSE(IsPointedAt());
    TravelTo(*this, IslandScene);
    EXPECT_TRUE(IsPointedAt());
}

}  // namespace
}  // namespace Veldra
