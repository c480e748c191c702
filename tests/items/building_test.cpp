/*
 * Plays through building from start to end: choosing, paying, placing, taking down, repairing, and
 * what remains after a journey or a restart. A driver works the build window, while the fixture
 * supplies places near the player and a survey of the pieces that stand. Many tests first lay a
 * foundation and move the player onto it, then give further positions relative to it. State is
 * checked through the bag, the list of placed pieces and the pickups on the ground.
 */
#include "driver/building_driver.h"
#include "driver/dungeon_driver.h"
#include "items/building/building_model.h"
#include "items/building/building_parts.h"
#include "items/machines/craft_machine.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/building/build_manager.h"
#include "platform/building/piece.h"
#include "platform/inventory/crafting.h"
#include "platform/render/mesh_renderer.h"
#include "support/items_fixture.h"
#include "world/objects/world_objects_model.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class BuildingTest : public ItemsFixture {
protected:
    static Vec3 Feet() { return GameModels().playerGO->Position(); }
    // Ahead means along the world's z axis, whichever way the player looks.
    static Vec3 Ahead(float right = 0) { return Feet() + Vec3(right, 0, 2.2f); }
    static const std::vector<PieceBehaviour*>& Pieces() { return BuildManager::Instance->PlacedPieces(); }
    // The piece must have an inventory, as the pointer is used unchecked; the survey tests for one
    // first.
    static ItemCollection& Contents(const Component& piece) {
        return piece.GetComponent<Inventory>()->MainItemCollection();
    }

    /// Each piece with its place and what it holds.
    static std::vector<std::string> Survey() {
        std::vector<std::string> lines;
        for (const PieceBehaviour* piece : Pieces()) {
            // A point one unit in front of the piece changes with both its place and its turn, so
            // one triple of numbers covers the two. Two decimals hide tiny differences after
            // loading.
            const Vec3 front = piece->Owner().TransformPoint(Axis::Forward);
            lines.push_back(fmt::format("{} {:.2f} {:.2f} {:.2f}", piece->Name(), front.x, front.y, front.z));
            if (!piece->GetComponent<Inventory>()) continue;
            for (const ItemStack& stack : Contents(*piece).Stacks()) {
                lines.back() += fmt::format(" {} {}", stack.amount, stack.item->Name());
            }
        }
        return lines;
    }

    // The order matters: the remove button acts on the piece in view, so the player turns first
    // and the short wait lets the game notice the piece. The question must then be confirmed.
    void TakeDown(Vec3 point) {
        if (!ui.IsShown("Build Window")) ui.Tap("Building Button");
        player.LookAt(point);
        RunFor(0.4);
        ui.Tap("Remove Building Button");
        ui.Tap("Question Popup/Yes");
        RunFor(0.2);
    }

    BuildingDriver builder{*this};
};

TEST_F(BuildingTest, ItemsPayFirstThenIngredientsAndARefusalCostsNothing) {
    Give("Fire");
    Give("Wood", 5);
    Give("Stone", 3);
    builder.Choose("Fire");
    EXPECT_THAT(ui.Audit(), IsEmpty());
    ASSERT_TRUE(builder.PlaceAt(Ahead(-1)));
    EXPECT_EQ(InBag("Fire"), 0);
    // Too close to the player's own feet, so the piece is refused and the wood stays at 5.
    EXPECT_FALSE(builder.PlaceAt(Feet() + Vec3(0, 0, 0.3f)));
    EXPECT_THAT(ui.ShownTexts(), Contains("It doesn't fit here"));
    EXPECT_EQ(InBag("Wood"), 5);
    // No finished Fire is left in the bag, so this one is paid in ingredients: 4 of the 5 Wood.
    ASSERT_TRUE(builder.PlaceAt(Ahead(1)));
    EXPECT_EQ(InBag("Wood"), 1);
    // One Wood does not pay for a third, so the place button is gone.
    EXPECT_FALSE(ui.IsShown("Build Window/Place"));
    // Two pieces were placed and the refused one used up no number.
    EXPECT_EQ(GameModels().worldObjectsModel->SaveKeyPostfix(), 2);
}

TEST_F(BuildingTest, FurnitureNeedsAFloorAndALockedBuildingOpensItsRecipe) {
    Give("Table");
    ChooseInBag("Table", "Place");
    RunFor(0.3);
    EXPECT_FALSE(builder.PlaceAt(Ahead()));
    EXPECT_THAT(ui.ShownTexts(), Contains("This needs free room on a floor"));

    builder.Choose("Statue");
    RunFor(0.5);
    EXPECT_TRUE(ui.IsShown("Craft Tab View"));
    ui.Tap("Hub/Close");
    RunFor(0.5);
    // Closing the recipe does not lead back to building.
    EXPECT_FALSE(ui.IsShown("Build Window"));
}

TEST_F(BuildingTest, AHutCanBeWalkedThroughAndOutlastsAJourneyAndARestart) {
    const Vec3 hut = builder.BuildHut().Position();
    RunFor(1);
    // The route leaves the hut, goes round its side and ends over the starting point, one storey
    // up at 2.7.
    player.WalkThrough({hut + Vec3(0, 0, 1), hut + Vec3(4.4f, 0, 1), hut + Vec3(4.4f, 0, -0.2f), hut});
    EXPECT_NEAR(Feet().y, hut.y + 2.7f, 0.1f);

    player.PlaceAt(hut + Vec3(0, 2.7f, -0.9f));
    Contents(builder.Build("Chest", hut + Vec3(-0.6f, 2.7f, 0.7f))).AddItem(Def("Rope"), 3);
    player.PlaceAt(hut + Vec3(0, 0, -0.9f));
    Contents(builder.Build("Chest", hut + Vec3(-0.6f, 0, 0.7f))).AddItem(Def("Bone"), 7);
    player.PlaceAt(hut + Vec3(-4, 0, -6));
    RunFor(0.5);
    Contents(builder.Build("Fire", Ahead())).AddItem(Def("Meat"), 2);
    builder.CloseWindow();
    // Taken before the journey, as the later survey must match it in places, contents and order.
    const std::vector<std::string> built = Survey();

    TravelTo(*this, MineScene);
    // In the mine the island's pieces stay in the list but are not drawn.
    EXPECT_FALSE(Pieces().front()->GetComponent<MeshRenderer>()->Enabled());
    // Restarting while away shows that the pieces are also saved from another scene.
    RestartWorld(5);
    TravelTo(*this, IslandScene);
    RunFor(1);
    EXPECT_EQ(Survey(), built);
    EXPECT_TRUE(Pieces().front()->GetComponent<MeshRenderer>()->Enabled());
}

TEST_F(BuildingTest, RemovalRefundsAndWhatStoodOnThePieceFallsAndSpills) {
    const Vec3 base = builder.Build("Foundation", Feet() + Vec3(0, 0, 4)).Position();
    player.PlaceAt(base + Vec3(0, 0, -1.2f));
    builder.Build("Wall", base + Vec3(0, 1.35f, 1.5f));
    // The second wall stands on the first: 4.05 is 1.35 plus a wall's height of 2.7.
    builder.Build("Wall", base + Vec3(0, 4.05f, 1.5f));
    Contents(builder.Build("Chest", base + Vec3(0.7f, 0, 0.5f))).AddItem(Def("Bone"), 7);
    const PieceBehaviour& box = builder.Build("Box", base + Vec3(-0.8f, 0, 0.3f));
    Contents(box).AddItem(Def("Rope"), 3);

    int heard = 0;
    Engine::Get<Audio>().OnPlayed.Add(&Find<AudioListener>(), [&heard](const AudioClip& clip) {
        if (clip.Name() == "Pickup") ++heard;
    });
    // A piece taken down by hand returns itself and its contents to the bag, so nothing lies on
    // the ground. The foundation, two walls and the chest remain.
    TakeDown(box.Position() + Axis::Up * 0.4f);
    EXPECT_EQ(heard, 1) << "taking a piece down is heard";
    EXPECT_EQ(InBag("Box"), 1);
    EXPECT_EQ(InBag("Rope"), 3);
    EXPECT_EQ(Pieces().size(), 4u);
    EXPECT_THAT(Pickups(), IsEmpty());

    // Only the foundation is refunded. The walls and the chest lose their support, and what they
    // leave lies on the ground, including the 7 Bone from the chest.
    TakeDown(base + Vec3(-0.8f, 0, 0));
    EXPECT_EQ(InBag("Foundation"), 1);
    EXPECT_THAT(Pieces(), IsEmpty());
    const auto spilled = [] {
        std::map<std::string, int> amounts;
        for (const ItemPickup* pickup : Pickups())
            amounts[pickup->GetItemObject().GetItem()->Name()] += pickup->GetItemObject().Amount();
        return amounts;
    };
    EXPECT_EQ(spilled(), (std::map<std::string, int>{{"Bone", 7}, {"Rope", 1}, {"Wood", 8}}));

    RestartWorld(5);
    EXPECT_THAT(Pieces(), IsEmpty());
    // Equal amounts after the restart mean that the spill was neither lost nor doubled.
    EXPECT_EQ(spilled(), (std::map<std::string, int>{{"Bone", 7}, {"Rope", 1}, {"Wood", 8}})) << "the spill stays";
}

TEST_F(BuildingTest, AChestIsFilledThroughItsCursorAndKeepsWhatWasPutIn) {
    const Vec3 base = builder.Build("Foundation", Feet() + Vec3(0, 0, 4)).Position();
    player.PlaceAt(base + Vec3(0, 0, -1.2f));
    const Vec3 lid = builder.Build("Chest", base + Vec3(0, 0, 0.6f)).Position() + Axis::Up * 0.4f;
    builder.CloseWindow();
    const auto open = [&] {
        player.LookAt(lid);
        RunFor(0.5);
        ui.Tap("Interact Cursor");
    };
    Give("Rope");
    open();
    Choose(SlotOf("Bag", "Rope"), "Move");
    EXPECT_EQ(InBag("Rope"), 0);

    // The item must come back from the save, since the restart lies between putting it in and
    // taking it out.
    RestartWorld(Hour);
    open();
    ui.Tap("Take All");
    EXPECT_EQ(InBag("Rope"), 1);
}

TEST_F(BuildingTest, ARepairTakesItsShareOfTheMaterialAndIsHeardOnlyWhenDone) {
    BuildingHealth& health = *builder.Build("Chest", Ahead()).GetComponent<BuildingHealth>();
    builder.CloseWindow();
    health.SetHealth(45);
    int hammering = 0;
    Engine::Get<Audio>().OnPlayed.Add(&Find<AudioListener>(), [&hammering](const AudioClip& clip) {
        if (clip.Name() == "Craft") ++hammering;
    });
    Give("Wood", 5);
    // Five Wood is not enough, so nothing is mended, taken or heard.
    ui.Tap("Repair Panel/Repair");
    EXPECT_EQ(health.Health(), 45);
    EXPECT_EQ(hammering, 0);
    EXPECT_THAT(ui.Audit(), IsEmpty());
    Give("Wood", 2);
    ui.Tap("Repair Panel/Repair");
    EXPECT_TRUE(health.IsFull());
    // Of 7 Wood 1 is left, so the repair from 45 health cost 6.
    EXPECT_EQ(InBag("Wood"), 1);
    EXPECT_EQ(hammering, 1);
    EXPECT_FALSE(ui.IsShown("Repair Panel"));
}

TEST_F(BuildingTest, ATrapSparesThePlayerOutlastsARestartCanBePickedUpOnceAndKillsABoar) {
    const Vec3 spot = builder.Build("Trap", Ahead()).Position();
    builder.CloseWindow();
    RestartWorld(5);
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_LT(Distance(Pieces().front()->Position(), spot), 0.01f);
    // The way leads straight across the armed trap, which must not go off under the player.
    player.WalkThrough({spot + Vec3(0, 0, 1.2f)});
    player.LookAt(spot);
    RunFor(0.3);
    ui.Tap("Interact Cursor");
    EXPECT_EQ(InBag("Trap"), 1);
    // A second restart shows that the trap now exists only in the bag and does not return to the
    // ground as well.
    RestartWorld(5);
    EXPECT_THAT(Pieces(), IsEmpty());
    EXPECT_EQ(InBag("Trap"), 1);

    builder.Choose("Trap");
    const Vec3 armed = Ref(builder.PlaceAt(Ahead()))->Position();
    // The boar appears right on the trap, so no hunt is needed to set it off.
    GameObject& boar = Instantiate(Template<>::Named("Boar"), armed);
    RunFor(1.8);
    EXPECT_TRUE(boar.GetComponentInChildren<IHealth>(Inactive::Include)->IsEmpty());
    // The sprung trap goes shortly after the kill, and the restart below must not bring it back.
    RunFor(0.5);
    EXPECT_THAT(Pieces(), IsEmpty());
    RestartWorld(5);
    EXPECT_THAT(Pieces(), IsEmpty());
}

TEST_F(BuildingTest, NothingIsLeftHangingWhereAFloorWas) {
    const Vec3 base = builder.Build("Foundation", Feet() + Vec3(0, 0, 4)).Position();
    player.PlaceAt(base + Vec3(0, 0, -1.2f));
    builder.Build("Trap", base + Vec3(0.7f, 0, 0.7f));
    const ItemPickup& sack = ItemPickup::Spawn(Template<ItemPickup>::Named(ItemPickup::DefaultTemplate),
                                               {Item::Create(Def("Bone")), 1}, base + Vec3(0.9f, 0.3f, -0.6f));
    // Gives the sack time to come to rest on the foundation before that is removed.
    RunFor(5);

    TakeDown(base + Vec3(-0.8f, 0, 0));
    RunFor(1);
    EXPECT_THAT(Pieces(), IsEmpty());
    // The sack has to drop below the floor's level and not hang in the air at its old height.
    EXPECT_LT(sack.Position().y, base.y - 0.15f);
}

TEST_F(BuildingTest, EveryFreestandingBuildingIsPlacedAndTakenBack) {
    const Vec3 base = builder.Build("Foundation", Feet() + Vec3(0, 0, 4)).Position();
    player.PlaceAt(base + Vec3(0, 0, -1.4f));
    std::vector<std::string> items;
    // Goes through the shipped recipes, so a new building is covered without a change here. Each
    // must name a known piece, and a piece with a world object must be found again under its own
    // id.
    for (const auto& category : GameModels().buildingModel->BuildingCategories()) {
        for (const CraftingRecipe* recipe : category.buildingRecipes) {
            const ItemDefinition& item = *recipe->MainOutput().definition;
            const auto name = item.AttributeOr<std::string>("BuildingPieceName", "");
            const PieceBehaviour* piece = BuildManager::Instance->GetPieceByName(name);
            ASSERT_TRUE(piece) << item.Name();
            const auto* object = piece->GetComponent<WorldObject>();
            if (!object) continue;
            EXPECT_EQ(GameModels().worldObjectsModel->Provider()[object->GetWorldObjectID()].Get(), object) << name;
            // A trap has no removal of its own: it is picked up through its cursor.
            if (piece->SocketKind().empty() && piece->GetComponent<BuildingDamageble>()) items.push_back(item.Name());
        }
    }
    // Without this the loop below could pass by testing nothing.
    ASSERT_FALSE(items.empty());

    for (const std::string& item : items) {
        SCOPED_TRACE(item);
        const PieceBehaviour& piece = builder.Build(item, base + Vec3(0, 0, 0.4f));
        // Aims at the middle of the bounds, as the origin of a piece need not lie inside its
        // visible body.
        TakeDown(piece.Owner().TransformPoint(piece.LocalBounds().Center()));
        EXPECT_EQ(InBag(item), 1);
        ASSERT_EQ(Pieces().size(), 1u);
        // Empties the bag again, so the next round starts without a spare item.
        Bag().RemoveItem(Def(item));
    }
}

TEST_F(BuildingTest, GablesRailingsAndCeilingsSnapToTheirSockets) {
    const Vec3 base = builder.Build("Foundation", Feet() + Vec3(0, 0, 4)).Position();
    player.PlaceAt(base);
    // The aim is where the player points and the foot is where the piece must end up, both
    // relative to the foundation. The order counts: the sloped walls and the ceiling come last
    // because they sit at 2.7, on top of the walls. The ceiling, aimed at 2.6 and 0.2 off centre,
    // still lands at 2.7 in the centre.
    const struct {
        const char* item;
        Vec3 aim, foot;
    } steps[] = {
        {"Wall", {-1.5f, 1.35f, 0}, {-1.5f, 0, 0}},         {"Wall", {1.5f, 1.35f, 0}, {1.5f, 0, 0}},
        {"Railing", {0, 0.5f, 1.5f}, {0, 0, 1.5f}},         {"SlopedWallL", {-1.5f, 3.45f, 0}, {-1.5f, 2.7f, 0}},
        {"SlopedWallR", {1.5f, 3.45f, 0}, {1.5f, 2.7f, 0}}, {"Ceiling", {0, 2.6f, 0.2f}, {0, 2.7f, 0}},
    };
    for (const auto& [item, aim, foot] : steps) {
        EXPECT_LT(Distance(builder.Build(item, base + aim).Position(), base + foot), 0.05f) << item;
    }
}

TEST_F(BuildingTest, OnlyAFreePieceCanBeTurnedAndNoneIsPlacedInADungeon) {
    Give("Wall");
    Give("Chest", 2);
    builder.Choose("Wall");
    // A wall takes its direction from the socket, so there is nothing to turn.
    EXPECT_FALSE(ui.IsShown("Build Window/Rotate"));
    builder.Choose("Chest");
    ui.Tap("Build Window/Rotate");
    const Vec3 front = Ref(builder.PlaceAt(Ahead()))->Owner().Forward();
    // Unturned, a chest faces back towards the player; one tap turns it by 30 degrees.
    EXPECT_NEAR(Angle(front, -Axis::Forward), 30, 1);
    builder.CloseWindow();

    TravelTo(*this, MineScene);
    builder.Choose("Chest");
    EXPECT_FALSE(builder.PlaceAt(Ahead()));
    // Of two chests one was placed on the island, and the refusal in the mine kept the other.
    EXPECT_EQ(InBag("Chest"), 1);
}

// Saved keys get a number as postfix, so Place2 with 1 and Place with 21 would both read Place21.
// Content with such a key is refused when it is checked, and no game has to be booted for that.
TEST(BuildingContentTest, AKeyThatAPostfixCouldRunIntoIsRefused) {
    EXPECT_THAT(ContentErrors(R"({"templates": [{"name": "Crate",
        "WorldObject": {"worldObjectID": "Box", "savers": ["."]},
        "WorldObjectPositionSever": {"key": "Place2", "restoreOnStart": false}}]})"),
                Contains(HasSubstr("ends in a digit")));
}

}  // namespace
}  // namespace Veldra
