/*
 * Plays with a hero's inventory, a chest and items on the ground, and checks that adding, moving,
 * wearing, crafting, saving and loading neither lose nor invent items. The first tests trace
 * single rules through short listings of the stacks. The ledger test then makes thousands of
 * random moves, books what was granted and used up beside them, and after each turn compares this
 * with what can be found. What a grant can't fit into a collection falls to the ground, so
 * collections and pickups have to be counted together.
 */
#include "inventory_fixture.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/item_pickup.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class InventoryTest : public InventoryFixture {
protected:
    void SetUp() override {
        BootFixture(Database);
        hero = &SpawnInventory("Hero");
        chest = &SpawnInventory("Chest");
    }

    ItemCollection& Bag() { return hero->MainItemCollection(); }
    ItemSlotCollection& Worn() { return *hero->GetSlotCollection("Worn"); }
    ItemCollection& Chest() { return chest->MainItemCollection(); }
    static std::vector<ItemPickup*> Pickups() { return Engine::Get<Scenes>().FindComponents<ItemPickup>(); }
    void PickUp(ItemPickup& pickup) {
        pickup.GetComponent<Interactable>()->Interact(*hero->GetComponent<InventoryInteractor>());
    }

    /// Through the text that a saved game holds, into a new object.
    static void Reload(Ref<Inventory>& inventory) {
        // Text and name are taken first, because the inventory is destroyed with its owner. The
        // parameter is a reference, so the test's own `hero` or `chest` then points at the new
        // object, which later calls of Bag() and Chest() rely on.
        const std::string text = WriteRecord(inventory->Record());
        const std::string name = inventory->Owner().Name();
        Destroy(&inventory->Owner());
        inventory = &SpawnInventory(name);
        inventory->Restore(ReadRecord<InventoryRecord>(text).value());
    }

    Ref<Inventory> hero, chest;
};

TEST_F(InventoryTest, AttributesFallBackFromItemToDefinitionToCategory) {
    const ItemPtr knife = Bag().AddItem(Def("Knife")).item;
    std::vector<std::string> changes;
    knife->OnAttributeChanged.Add(hero.Get(), [&](std::string_view name) { changes.emplace_back(name); });
    knife->SetAttribute("Durability", 7.5f);

    EXPECT_EQ(knife->AttributeOr("Durability", 0.0f), 7.5f);
    EXPECT_EQ(Def("Knife").AttributeOr("Durability", 0.0f), 50);
    // Weight isn't set on this knife, so the 2 comes from its definition. Cap's definition has
    // none either and gets 1 from Things by way of Hats and Gear; Repairs reaches the knife from
    // Gear.
    EXPECT_EQ(knife->AttributeOr("Weight", 0.0f), 2);
    EXPECT_EQ(Def("Cap").AttributeOr("Weight", 0.0f), 1);
    EXPECT_EQ(knife->AttributeOr("Repairs", 0), 3);
    EXPECT_EQ(knife->Attribute<int>("Weight"), nullptr);

    // An int for a float attribute is refused: one error is logged and no change is announced, so
    // `changes` keeps its single entry.
    knife->SetAttribute("Durability", 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("of that type")));
    EXPECT_THAT(changes, ElementsAre("Durability"));
}

TEST_F(InventoryTest, AGrantOverflowsToTheGroundAndAPickupKeepsWhatDoesNotFit) {
    Bag().AddItem(Def("Log"), 2);
    Bag().AddItem(Def("Log"), 3);
    // The logs share one stack but each knife needs its own, so 3 of the 5 fit into the Bag's 4
    // stacks and the other 2 lie in one pickup.
    EXPECT_EQ(Bag().AddItem(Def("Knife"), 5).amount, 3);
    EXPECT_EQ(Listing(Bag()), "Log 5, Knife 1, Knife 1, Knife 1");
    ASSERT_EQ(Pickups().size(), 1u);
    EXPECT_LT(glm::distance(Pickups()[0]->Position(), hero->Position()), 1.5f);

    Bag().RemoveItem(Def("Log"), 5);
    PickUp(*Pickups()[0]);
    // Removing the logs freed one stack, so one knife moves and one stays on the ground.
    EXPECT_EQ(Pickups().at(0)->GetItemObject().Amount(), 1);
    Bag().RemoveItem(Def("Knife"));
    PickUp(*Pickups()[0]);
    EXPECT_TRUE(Pickups().empty());
    // 3 at first, 1 picked up, 1 removed and 1 picked up make 4.
    EXPECT_EQ(Bag().GetItemAmount(Def("Knife")), 4);
}

TEST_F(InventoryTest, ATransferLeavesWhatIsRefusedInItsPlaceAndMovesOnlyWhatIsThere) {
    Chest().AddItem(Def("Rock"));
    Bag().AddItem(Def("Log"), 4);
    Bag().AddItem(Def("Twine"), 2);
    Bag().AddItem(Def("Rock"), 3);
    Bag().AddItem(Def("Knife"));
    Bag().GiveAllItems(Chest());
    // The chest holds 2 stacks. Rock joins the one already there, Log takes the second, and Twine
    // and Knife find no room and stay.
    EXPECT_EQ(Listing(Bag()), "Twine 2, Knife 1");
    EXPECT_EQ(Listing(Chest()), "Rock 4, Log 4");

    // This still speaks of 4 logs when 1 is left. The first transfer moves what is there, and the
    // second finds nothing and gives an empty result.
    const ItemInfo stale = Chest().GetItemInfo(Def("Log"));
    Chest().RemoveItem(Def("Log"), 3);
    EXPECT_EQ(Chest().GiveItem(stale, Bag()).amount, 1);
    EXPECT_FALSE(Chest().GiveItem(stale, Bag()));
}

TEST_F(InventoryTest, ListenersHearOfATransferOnceItIsComplete) {
    Chest().AddItem(Def("Log"), 4);
    std::vector<std::string> heard;
    // The listing is made during the call, so it shows that the logs are in the Bag before the
    // chest reports them removed.
    Chest().OnItemRemoved.Add(hero.Get(), [&] { heard.push_back("removed; bag has " + Listing(Bag())); });
    hero->Owner().NamedEvent(OnInventoryAdd).Add(hero.Get(), [&](const ItemInfo& added, const ItemStack& stack) {
        heard.push_back(
            fmt::format("{} from {} to {}", added.amount, added.collection->Name(), stack.collection->Name()));
    });
    Bag().OnUpdate.Add(hero.Get(), [&] { heard.emplace_back("update"); });

    Chest().GiveItem(Chest().GetItemInfo(Def("Log")).WithAmount(3), Bag());
    // There is no Rock to remove, so no second update may be heard.
    Bag().RemoveItem(Def("Rock"));
    EXPECT_THAT(heard, ElementsAre("removed; bag has Log 3", "3 from Default to Bag", "update"));
}

TEST_F(InventoryTest, SwappingIntoASlotWorksWithAFullBagAndRefusesTheWrongCategory) {
    const ItemInfo first = Bag().AddItem(Def("Knife"));
    ASSERT_TRUE(Worn().SwapIn(first));
    const ItemInfo second = Bag().AddItem(Def("Knife"));
    // The second knife and these 3 fill the Bag's 4 stacks. The swap below still works, because
    // the knife going in leaves the stack that the knife coming out needs.
    for (const char* filler : {"Log", "Rock", "Twine"}) Bag().AddItem(Def(filler));

    EXPECT_FALSE(Worn().SwapIn(Bag().GetItemInfo(Def("Log"))));
    EXPECT_FALSE(Worn().SwapIn(second, 1));
    EXPECT_TRUE(Worn().SwapIn(second));
    EXPECT_EQ(Worn().GetItemInfoAtSlot(0).item, second.item);
    EXPECT_EQ(first.item->Collection(), &Bag());
    EXPECT_EQ(hero->GetItemAmount(Def("Knife")), 2);
    // The Shell lies in the Loadout collection, which the hero's total leaves out.
    EXPECT_EQ(hero->GetItemAmount(Def("Shell")), 0);
}

TEST_F(InventoryTest, ACraftTakesEverythingOrNothing) {
    const CraftingRecipe& spin = *CraftingRecipe::FindByID(2);
    Bag().AddItem(Def("Log"));
    // Spin asks for a Log in two separate entries; checked one by one, a single log would satisfy
    // both.
    EXPECT_FALSE(CraftingProcessor::Craft(spin, *hero));
    EXPECT_FALSE(CraftingProcessor::Craft(*CraftingRecipe::Find("Knife"), *hero));
    EXPECT_EQ(Listing(Bag()), "Log 1");

    Bag().AddItem(Def("Log"));
    EXPECT_TRUE(CraftingProcessor::Craft(spin, *hero));
    EXPECT_EQ(Listing(Bag()), "Twine 3, Cap 1");
}

TEST_F(InventoryTest, LoadingSkipsWhatTheContentLostAndKeepsTheRest) {
    hero->Restore(ReadRecord<InventoryRecord>(R"({"collections": {
      "Bag": [{"definitionID": 99, "amount": 1}, {"definitionID": 1, "amount": 7}, {"definitionID": 2, "amount": -4}],
      "Pouch": [{"definitionID": 3, "amount": 2}],
      "Worn": [{"definitionID": 5, "amount": 1, "slot": 0, "attributes": {"Durability": 9, "Shine": 1}},
               {"definitionID": 6, "amount": 1, "slot": 7}]}})")
                      .value());

    // The unknown id 99 and the negative amount are dropped. Twine from the unknown Pouch and the
    // Cap from slot 7, which Worn doesn't have, land in the Bag instead.
    EXPECT_EQ(Listing(Bag()), "Log 7, Twine 2, Cap 1");
    EXPECT_EQ(Worn().GetItemInfoAtSlot(0).item->AttributeOr("Durability", 0.0f), 9);
    // The record doesn't mention this collection, so it keeps its start item.
    EXPECT_EQ(Listing(*hero->GetItemCollection("Born With")), "Shell 1");
    EXPECT_THAT(LogLines(), Contains(HasSubstr("no item definition with id 99")));
}

/// Keeps its own books of what was granted and crafted, to hold against what can be found anywhere.
class InventoryLedgerTest : public InventoryTest {
protected:
    /// By name; a worn knife is booked under its durability, which is different for each.
    using Ledger = std::map<std::string, int>;

    static std::string Account(const Item& item) {
        return fmt::format("{} {}", item.Name(), item.AttributeOr("Durability", 0.0f));
    }

    // Born With is left out, because its Shell comes with the template and is never booked as a
    // grant.
    std::vector<ItemCollection*> Collections() { return {&Bag(), &Worn(), &Chest()}; }

    Ledger Count() {
        Ledger found;
        for (const ItemCollection* collection : Collections()) {
            for (const ItemStack& stack : collection->Stacks()) found[Account(*stack.item)] += stack.amount;
        }
        for (const ItemPickup* pickup : Pickups()) {
            found[Account(*pickup->GetItemObject().GetItem())] += pickup->GetItemObject().Amount();
        }
        return found;
    }

    void Book(const ItemDefinitionAmount& entry, int sign) {
        // A fresh item is made for its default attributes, so that a granted knife is booked as
        // "Knife 50", the account under which Count finds it.
        ledger[Account(*ItemInfo::Of(entry).item)] += sign * entry.amount;
    }

    void Grant(ItemCollection& target) {
        // The upper end of Range has to be exclusive, as item ids end at 6 and the definition is
        // dereferenced. The full amount is booked, since any overflow becomes a pickup and is
        // counted there.
        const ItemDefinitionAmount grant{ItemDefinition::FindByID(rng.Range(1, 7)), rng.Range(1, 4)};
        target.AddItem(*grant.definition, grant.amount);
        Book(grant, 1);
    }

    void Craft() {
        const CraftingRecipe& recipe = *CraftingRecipe::FindByID(rng.Range(1, 3));
        if (!CraftingProcessor::Craft(recipe, *hero)) return;
        ++crafts;
        // Booking under default attributes is right here: the recipes use up Log and Rock, which
        // have no durability that wear could have changed.
        for (const auto& ingredient : recipe.Ingredients()) Book(ingredient, -1);
        for (const auto& product : recipe.Output()) Book(product, 1);
    }

    void Wear(Item& item) {
        if (!item.Attribute<float>("Durability")) return;
        // The old account must be reduced before the attribute changes, because Account reads the
        // current value. One is enough, as items with Durability are unique. Steps of 0.25 are
        // exact in a float at this size, so no two worn knives share an account.
        --ledger[Account(item)];
        item.SetAttribute("Durability", lastDurability += 0.25f);
        ++ledger[Account(item)];
    }

    void Drop(const ItemInfo& info) {
        // Drops what was really removed. `info` may ask for more than is there, or for 0, and
        // dropping that amount would invent items.
        if (const ItemInfo removed = info.collection->RemoveItem(info)) ItemPickup::DropAtFeet(*hero, removed);
    }

    void ActOn(const ItemInfo& info, ItemCollection& other) {
        switch (rng.Range(0, 5)) {
            case 0: info.collection->GiveItem(info, other); break;
            case 1: info.collection->GiveAllItems(other); break;
            case 2: swaps += Worn().SwapIn(info); break;
            case 3: Wear(*info.item); break;
            default: Drop(info);
        }
    }

    void Act() {
        std::vector<ItemCollection*> collections = Collections();
        std::vector<ItemPickup*> pickups = Pickups();
        ItemCollection& collection = *rng.Pick(collections);
        const int choice = rng.Range(0, 12);
        if (choice == 0 && pickups.size() < 20) Grant(collection);
        if (choice == 1) Craft();
        // This may destroy the inventory that `collection` belongs to. The choices exclude each
        // other and `choice > 4` is tested first below, so the reference isn't used again in this
        // turn.
        if (choice == 2) Reload(rng.Chance(0.5f) ? hero : chest);
        if ((choice == 3 || choice == 4) && !pickups.empty()) PickUp(*rng.Pick(pickups));
        if (choice > 4 && !collection.IsEmpty()) {
            ActOn(rng.Pick(collection.Stacks()).WithAmount(rng.Range(0, 8)), *rng.Pick(collections));
        }
    }

    // The fixed seed lets a failing turn come back when the same build runs again.
    Rng rng{5};
    Ledger ledger;
    float lastDurability = 100;
    int crafts = 0, swaps = 0;
};

TEST_F(InventoryLedgerTest, EveryItemIsAccountedForThroughRandomPlay) {
    for (int turn = 0; turn < 6000; ++turn) {
        Act();
        if (turn % 7 == 0) Step();
        // A fresh floor now and then, so that there is reason to grant more.
        if (turn % 500 == 499) {
            for (ItemPickup* pickup : Pickups()) {
                // Booked off before the pickup is destroyed, while its item can still be read.
                ledger[Account(*pickup->GetItemObject().GetItem())] -= pickup->GetItemObject().Amount();
                Destroy(&pickup->Owner());
            }
        }
        // Count has no entry for what isn't there, so accounts at 0 must go before the maps are
        // compared. Negative ones stay and fail the check.
        std::erase_if(ledger, [](const auto& entry) { return entry.second == 0; });
        ASSERT_EQ(Count(), ledger) << "after turn " << turn;
        ASSERT_LE(Bag().Stacks().size(), 4u);
        ASSERT_LE(Chest().Stacks().size(), 2u);
    }
    // Random play that hardly ever got as far as a craft or a swap would pass the checks above
    // without testing those paths.
    EXPECT_GT(crafts, 10);
    EXPECT_GT(swaps, 10);
}

TEST(ItemContentTest, FaultsInTheDatabaseAreReported) {
    const std::vector<std::string> errors = ContentErrors(R"({
      "itemAttributes": [{"name": "Weight", "type": "FloatAttribute"}],
      "itemCategories": [{"name": "A", "parents": ["B"]}, {"name": "B", "parents": ["A"]}],
      "items": [{"name": "Log", "id": 1, "category": "A", "attributes": {"Weight": "heavy", "Wieght": 1}},
                {"name": "Rock", "id": 1, "category": "A"}],
      "recipes": [{"name": "Axe", "id": 0, "ingredients": [["Log", 0], "Lgo"]}],
      "templates": [{"name": "Box", "Inventory": {"collections": [{"purpose": "Hide"}]}}]})");

    // One load has to report all of these. The recipe Axe gives no output, so an item of its own
    // name is looked for and missed.
    for (const char* fault : {"descends from itself", "/attributes/Weight", "no item attribute named \"Wieght\"",
                              "\"Log\" has this id already", "an id above 0", "an amount above 0",
                              "no item named \"Lgo\"", "no item is named \"Axe\"", "purpose Main", "Item Pickup"}) {
        EXPECT_THAT(errors, Contains(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace Veldra
