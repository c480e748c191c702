/*
 * Follows item stacks lying on the ground through restarts, scene changes and damaged save
 * records. The first tests drop items through the bag's own buttons and compare Survey texts from
 * before and after, so item, amount, durability and place are checked together. The later ones
 * spawn pickups directly and feed records to one Saver at a time, to see which are applied and
 * which are refused.
 */
#include "driver/dungeon_driver.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/saver.h"
#include "support/items_fixture.h"
#include "world/objects/world_objects_model.h"

namespace Veldra {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class DroppedItemsTest : public ItemsFixture {
protected:
    static Vec3 Feet() { return GameModels().playerGO->Position(); }

    /// Leaves some of a stack on the ground through the bag, and lets it come to rest.
    void Drop(std::string_view item, int amount) {
        ui.Tap("Inventory Button");
        Choose(SlotOf("Bag", item), "Drop");
        PickAmount(amount);
        ui.Tap("Hub/Close");
        RunFor(2);
    }

    // Gives name, amount and durability, with 0 for an item that has no durability, so four pieces
    // of wood read "Wood 4 0".
    static std::string Held(const ItemPickup& pickup) {
        const ItemObject& held = pickup.GetItemObject();
        if (!held.GetItem()) return "nothing";
        return fmt::format("{} {} {}", held.GetItem()->Name(), held.Amount(),
                           held.GetItem()->AttributeOr("Durability", 0.0f));
    }

    /// Each pickup with what it holds and where it lies, in order.
    static std::vector<std::string> Survey() {
        std::vector<std::string> lines;
        for (const ItemPickup* pickup : Pickups()) {
            const Vec3 at = pickup->Position();
            // Places are rounded to two decimals, so a difference too small to matter after a
            // reload seldom breaks the comparison.
            lines.push_back(fmt::format("{} at {:.2f} {:.2f} {:.2f}", Held(*pickup), at.x, at.y, at.z));
        }
        // Sorted because a reload may list the same pickups in another order.
        std::ranges::sort(lines);
        return lines;
    }

    // Counts the pickup records due to be saved, which can differ from the pickups present in the
    // scene.
    static int ListedPickups() {
        return std::ranges::count(GameModels().worldObjectsModel->WorldObjectSaveDatas(), WorldObjectID::PickupBag,
                                  &Models::WorldObjectSaveData::id);
    }

    static ItemPickup& SpawnPickup(ItemPtr item, int amount) {
        return ItemPickup::Spawn(Template<ItemPickup>::Named(ItemPickup::DefaultTemplate), {std::move(item), amount},
                                 Feet() + Vec3(0, 0.5f, 2));
    }

    /// The pickup's saver whose key begins so.
    static Saver& SaverOf(const ItemPickup& pickup, std::string_view key) {
        // A pickup carries several savers, one for its item and one for its position among them,
        // so the key's beginning picks the right one.
        for (Saver* saver : pickup.Owner().GetComponents<Saver>()) {
            if (saver->Key().starts_with(key)) return *saver;
        }
        throw std::runtime_error(fmt::format("no saver {}", key));
    }
};

TEST_F(DroppedItemsTest, ADroppedStackLiesWhereItFellAfterARestartUntilItIsTaken) {
    Give("Wood", 30);
    Drop("Wood", 12);
    const std::vector<std::string> dropped = Survey();
    ASSERT_THAT(dropped, SizeIs(1));
    EXPECT_NEAR(Pickups()[0]->Position().y, Feet().y, 0.2f) << "it has come down to the ground";

    RestartWorld(5);
    EXPECT_EQ(Survey(), dropped);
    ASSERT_THAT(Pickups(), SizeIs(1));
    Pickups()[0]->GetComponent<Interactable>()->Interact(*GameModels().playerGO->GetComponent<InventoryInteractor>());
    // The 12 pieces taken back join the 18 that stayed in the bag.
    EXPECT_EQ(InBag("Wood"), 30);
    EXPECT_EQ(ListedPickups(), 0);

    // The second restart would bring the stack back, and so double the wood, if taking it had left
    // its record behind.
    RestartWorld(5);
    EXPECT_THAT(Pickups(), IsEmpty());
    EXPECT_EQ(InBag("Wood"), 30);
}

TEST_F(DroppedItemsTest, AStackLeftOnTheIslandWaitsOutTripsAndOneLeftInADungeonStaysThere) {
    Give("Wood", 5);
    Give("Stone", 8);
    Drop("Wood", 3);
    const std::vector<std::string> onIsland = Survey();
    const auto dropInTheMine = [this] {
        TravelTo(*this, MineScene);
        RunFor(5);
        // The island's wood is still present as an object here, only not drawn. On the second
        // visit this also shows that the stone dropped on the first is not among the pickups.
        ASSERT_THAT(Pickups(), SizeIs(1));
        EXPECT_FALSE(Pickups()[0]->GetComponent<MeshRenderer>()->Enabled()) << "it is not drawn in the mine";
        Drop("Stone", 2);
        EXPECT_THAT(Pickups(), SizeIs(2));
        EXPECT_EQ(ListedPickups(), 1) << "only what lies on the island is saved";
    };
    const auto backOnTheIsland = [&] {
        TravelTo(*this, IslandScene);
        RunFor(1);
        // The survey holds just the wood, so stone carried over from the mine would fail here as
        // well.
        EXPECT_EQ(Survey(), onIsland);
        EXPECT_TRUE(Pickups()[0]->GetComponent<MeshRenderer>()->Enabled());
    };

    dropInTheMine();
    backOnTheIsland();
    dropInTheMine();
    // Restarts while still in the mine, so the wood has to survive being saved and loaded away
    // from the island.
    RestartWorld(5);
    backOnTheIsland();
}

TEST_F(DroppedItemsTest, ItemObjectSeverKeepsTheStackWithTheItemsOwnValues) {
    const ItemPtr bow = Item::Create(Def("Bow Iron"));
    bow->SetAttribute("Durability", 37.0f);
    const std::string record = SaverOf(SpawnPickup(bow, 1), "PickupItem").RecordData();
    std::string unknownItem = record;
    const std::string definition = fmt::format("\"definitionID\":{}", Def("Bow Iron").ID());
    // Without a match the replace below would throw on npos; this stops first and prints the
    // record.
    ASSERT_NE(unknownItem.find(definition), std::string::npos) << record;
    unknownItem.replace(unknownItem.find(definition), definition.size(), "\"definitionID\":987654");

    const ItemPickup& pickup = SpawnPickup(Item::Create(Def("Wood")), 4);
    Saver& saver = SaverOf(pickup, "PickupItem");
    // Each of these texts must leave the wood untouched. One breaks off in the middle of its JSON,
    // and another is a proper record whose definition ID has been swapped for an unknown one.
    for (const std::string& text : {std::string(), std::string("{\"amount\":"), unknownItem}) {
        saver.ApplyData(text);
        EXPECT_EQ(Held(pickup), "Wood 4 0") << text;
    }
    // The unaltered record comes last and must take effect, which proves that the refusals above
    // were not a saver ignoring everything.
    saver.ApplyData(record);
    EXPECT_EQ(Held(pickup), "Bow Iron 1 37");
}

TEST_F(DroppedItemsTest, APositionRecordAtTheOriginIsIgnoredWithItsRotation) {
    GameObject& object = SpawnPickup(Item::Create(Def("Wood")), 1).Owner();
    Saver& place = SaverOf(*object.GetComponent<ItemPickup>(), "PickupPosition");
    const auto setPlace = [&object](Vec3 position, float yaw) {
        object.SetPositionAndRotation(position, FromEuler({0, yaw, 0}));
    };
    // The three places have different yaws, 90, 45 and 10, so the final angle tells which record
    // was applied. Refusing only the position would leave the object turned to 90.
    setPlace({}, 90);
    const std::string atOrigin = place.RecordData();
    const Vec3 there = Feet() + Vec3(2, 1, 3);
    setPlace(there, 45);
    const std::string elsewhere = place.RecordData();

    const Vec3 here = Feet() + Vec3(-1, 1, 2);
    setPlace(here, 10);
    place.ApplyData(atOrigin);
    EXPECT_LT(Distance(object.Position(), here), 1e-4f);
    EXPECT_NEAR(ToEuler(object.Rotation()).y, 10, 1e-3f);
    place.ApplyData(elsewhere);
    EXPECT_LT(Distance(object.Position(), there), 1e-4f);
    EXPECT_NEAR(ToEuler(object.Rotation()).y, 45, 1e-3f);
}

}  // namespace
}  // namespace Veldra
