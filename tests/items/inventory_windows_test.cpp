/*
 * Works the bag, the loot window, the hotbar and the notices of new items as a player would, by
 * taps, drags, long presses and mouse strokes, and checks both the labels and the items behind
 * them. The tests fill the bag with Give or directly through its collection, and OpenChest
 * supplies a second inventory to trade with. Windows, notices and equipping take time, so many
 * checks follow RunFor or RunUntil; how long a test waits is often part of what it proves.
 */
#include "framework/hub/main_menu_view_model.h"
#include "framework/messages/message_view_model.h"
#include "framework/popups/quantity_picker.h"
#include "framework/purchases/coins_model.h"
#include "framework/views/views_system.h"
#include "framework/widgets/button_views.h"
#include "items/inventory/items_weight_model.h"
#include "platform/character/character_items.h"
#include "platform/input/input.h"
#include "platform/inventory/character_inventory_bridge.h"
#include "platform/inventory/quick_slots.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_audit.h"
#include "platform/ui/ui_system.h"
#include "player/vitals/vitals.h"
#include "support/items_fixture.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class InventoryWindowsTest : public ItemsFixture {
protected:
    /// Opens a container of two stacks that holds five stones.
    ItemCollection& OpenChest(bool refusesItems) {
        // Doubled braces come out of fmt::format as single ones; the one plain pair takes the
        // flag, printed as true or false, which is valid JSON. With a limit of two stacks, the
        // five stones leave room for one more.
        const std::string content = fmt::format(
            R"({{"templates": [{{"name": "Chest", "Inventory": {{"restrictions": [{{"fullSizeLimit": 2}}]}},
                 "LootObjectSettings": {{"blockDropToLootInventory": {}}}}}]}})",
            refusesItems);
        chestContent = Content::Load({}, {{"chest.json", content}});
        GameObject& chest = Instantiate(chestContent->Find<TemplateAsset>("Chest")->Root());
        Inventory& inventory = *chest.GetComponent<Inventory>();
        inventory.MainItemCollection().AddItem(Def("Stone"), 5);
        GameModels().lootViewModel->ShowLootView(inventory, chest.GetComponent<LootObjectSettings>());
        Step();
        return inventory.MainItemCollection();
    }

    // Gives an empty name when nothing is held; bare hands count as the item "Fist". It reads the
    // character and not the bag, so a change shows only after a moment and callers wait with
    // RunUntil.
    static std::string InHands() {
        const CharacterItem* held = GameModels().playerGO->GetComponent<CharacterItems>()->Held();
        return held && held->Definition() ? held->Definition()->Name() : "";
    }

    // Owns the template the chest is made from, so it has to stay while the chest is in use.
    // Another OpenChest replaces it.
    std::unique_ptr<Content> chestContent;
};

/// The notices of items that arrive while the bag is open show over the window, in sight, and hide none of the words
/// and figures it shows at any shape of screen; once it closes they go back to their place on the HUD.
TEST_F(InventoryWindowsTest, NoticesShowOverAnOpenWindowWithoutHidingItsWords) {
    for (const char* item : {"Wood", "Stone", "Rope", "Berries", "Meat Baked", "Potion Health", "Axe Stone"})
        Give(item);
    GameObject& stack = UiDriver::Target("Item Toasts").object;
    EXPECT_TRUE(stack.IsChildOf(*GameViews().Layers().at(Views::LayerID::OverWindow)));
    // Taken before the bag opens, to compare with once it has closed again.
    const Vec2 home = RectTransform::Of(stack).AnchoredPosition();
    // The notices of what was given have gone.
    RunFor(4);
    ui.Tap("Inventory Button");
    // A narrow, a common and a wide screen: 4:3, 16:9 and 21:9.
    for (const Vec2 screen : {Vec2(1440, 1080), Vec2(1920, 1080), Vec2(2520, 1080)}) {
        Engine::Get<Input>().SetScreenSize(screen);
        RunFor(0.1);
        PlayerInventory().MainItemCollection().AddItem(Def("Berries"), 2);
        PlayerInventory().MainItemCollection().AddItem(Def("Fiber"), 3);
        RunFor(0.5);
        int shown = 0;
        for (GameObject* toast : stack.Children()) {
            // Toasts that are not showing stay among the children with an alpha of zero.
            if (toast->GetComponent<CanvasGroup>()->Alpha() <= 0) continue;
            ++shown;
            const Rect area = RectTransform::Of(*toast).ScreenRect();
            // The far corner is pulled in by one pixel, so a toast that ends exactly at the
            // screen's edge still counts as inside.
            EXPECT_TRUE(Rect(Vec2(0), screen).Contains(area.min) && Rect(Vec2(0), screen).Contains(area.max - 1.0f))
                << screen.x;
            for (const UiSystem::Entry& entry : Engine::Get<UiSystem>().Entries()) {
                GameObject& object = entry.rect->Owner();
                const Label* label = object.GetComponent<Label>();
                if (!label || label->Text().empty() || !object.IsChildOf(UiDriver::Target("Hub").object)) continue;
                EXPECT_FALSE(Shown(entry).Overlaps(area)) << screen.x << " " << label->Text();
            }
        }
        // Two items were added, so two toasts must have been measured; with none in sight the
        // checks above would pass without testing anything.
        EXPECT_EQ(shown, 2) << screen.x;
        // Let these go before the next shape of screen.
        RunFor(4);
    }
    ui.Tap("Hub/Close");
    PlayerInventory().MainItemCollection().AddItem(Def("Wood"), 1);
    RunFor(0.5);
    EXPECT_EQ(RectTransform::Of(stack).AnchoredPosition(), home);
}

TEST_F(InventoryWindowsTest, ItemsAreDraggedBetweenTwoGridsAsFarAsThereIsRoom) {
    Give("Wood", 7);
    Give("Rope", 2);
    ItemCollection& chest = OpenChest(false);
    ui.Drag(SlotOf("Bag", "Wood"), *Container("Contents").Slots().at(1));
    EXPECT_EQ(chest.GetItemAmount(Def("Wood")), 7);
    // The stones and the wood now fill both stacks, so the rope has to stay in the bag, and it
    // doesn't trade places with the stones.
    ui.Drag(SlotOf("Bag", "Rope"), SlotOf("Contents", "Stone"));
    EXPECT_EQ(InBag("Rope"), 2);
    EXPECT_FALSE(ui.IsShown("Dragged Item"));

    Choose(SlotOf("Contents", "Stone"), "Move");
    PickAmount(2);
    EXPECT_EQ(InBag("Stone"), 2);
    EXPECT_THAT(ui.ShownTexts(), Contains("+2"));
    EXPECT_THAT(ui.Audit(), IsEmpty());

    // Brings over the 3 stones left after the move of 2, along with the 7 wood.
    ui.Tap("Take All");
    EXPECT_EQ(InBag("Stone"), 5);
    EXPECT_EQ(InBag("Wood"), 7);
    EXPECT_FALSE(ui.IsShown("Take All"));
    ui.Tap("Hub/Close");
    // Closing must also clear the other side of the Move action, or it would still point to this
    // chest.
    EXPECT_EQ(GameModels().moveToOtherInventoryActionModel->Inventory2(), nullptr);
}

TEST_F(InventoryWindowsTest, ALootBoxGivesButDoesNotTake) {
    Give("Wood");
    ItemCollection& chest = OpenChest(true);
    // Both ways in, the drag and the Move action, are refused, although the chest has a free
    // stack.
    ui.Drag(SlotOf("Bag", "Wood"), *Container("Contents").Slots().at(1));
    Choose(SlotOf("Bag", "Wood"), "Move");
    EXPECT_EQ(InBag("Wood"), 1);

    ui.Tap("Container Name");
    ui.Drag(SlotOf("Contents", "Stone"), SlotOf("Bag", "Wood"));
    EXPECT_TRUE(chest.IsEmpty());
}

TEST_F(InventoryWindowsTest, TheActionPanelEquipsAndFeedsAndItsRowsFollowTheItem) {
    Give("Axe Stone");
    Give("Berries", 2);
    Give("Helmet Hide");
    Give("Helmet Iron");
    GameModels().playerFoodModel->SetFood(50);
    // Lets the "+1" notices of the gifts fade; otherwise they would still be on screen when the
    // test checks that moves within the inventory show none.
    RunFor(4);
    ui.Tap("Inventory Button");

    Choose(SlotOf("Bag", "Berries"), "Consume");
    Choose(SlotOf("Bag", "Berries"), "Consume");
    EXPECT_EQ(InBag("Berries"), 1) << "the second came within the cooldown";
    EXPECT_EQ(ui.TextOf("Stats/Food/Value"), "56/100");
    EXPECT_FALSE(ui.IsShown("Item Actions/Attack"));

    ui.Tap(SlotOf("Bag", "Axe Stone"));
    EXPECT_EQ(ui.TextOf("Item Actions/Attack/Value"), "14");
    EXPECT_FALSE(ui.IsShown("Item Actions/Food"));
    EXPECT_THAT(ui.Audit(), IsEmpty());
    Choose(SlotOf("Bag", "Axe Stone"), "Equip");
    EXPECT_EQ(ui.TextOf("Stats/Attack/Value"), "14");

    Choose(SlotOf("Bag", "Helmet Hide"), "Equip");
    // Dropping a worn helmet on another helmet swaps the two. The next drop lands on berries,
    // which can't be worn, so that helmet simply goes into the bag.
    ui.Drag(SlotOf("Worn", "Helmet Hide"), SlotOf("Bag", "Helmet Iron"));
    EXPECT_EQ(InBag("Helmet Hide"), 1);
    ui.Drag(SlotOf("Worn", "Helmet Iron"), SlotOf("Bag", "Berries"));
    EXPECT_EQ(InBag("Helmet Iron"), 1);
    Choose(SlotOf("Hand", "Axe Stone"), "Unequip");
    EXPECT_EQ(ui.TextOf("Stats/Attack/Value"), "8");
    EXPECT_THAT(ui.ShownTexts(), Not(Contains("+1"))) << "moves within the inventory are not announced";

    ui.Tap("Food Tab");
    // The tab filters the grid: the axe has no slot there, and the berries move up to the first
    // one.
    EXPECT_EQ(Container("Bag").FindSlot(Def("Axe Stone")), nullptr);
    EXPECT_EQ(SlotOf("Bag", "Berries").Index(), 0);
}

TEST_F(InventoryWindowsTest, TheHotbarEquipsAndFeedsAndComesBackAfterARestart) {
    // The unusual durability shows after the restart that the very same axe came back and not a
    // fresh one.
    Give("Axe Stone")->SetAttribute("Durability", 33.0f);
    Give("Berries", 2);
    Give("Wood");
    ui.Tap("Inventory Button");
    ui.Drag(SlotOf("Bag", "Axe Stone"), QuickSlot(0));
    ui.Drag(SlotOf("Bag", "Berries"), QuickSlot(1));
    ui.Drag(SlotOf("Bag", "Wood"), QuickSlot(2));
    // Wood can be neither eaten nor equipped, and the slot stays empty.
    EXPECT_FALSE(QuickSlot(2).Value());
    // Swaps the two: from here on the berries are in slot 0 and the axe is in slot 1.
    ui.Drag(QuickSlot(0), QuickSlot(1));
    ui.Tap("Hub/Close");

    ui.Hold(QuickSlot(0), 0.7);
    EXPECT_EQ(InBag("Berries"), 2) << "a long press only describes";
    ui.Tap(QuickSlot(0));
    EXPECT_EQ(QuickSlot(0).Value().amount, 1);
    ui.Tap(QuickSlot(1));
    EXPECT_TRUE(RunUntil([] { return InHands() == "Axe Stone"; }, 3));

    RestartWorld();
    EXPECT_TRUE(RunUntil([] { return InHands() == "Axe Stone"; }, 3));
    EXPECT_EQ(PlayerWeapon()->AttributeOr("Durability", 0.0f), 33);
    RunFor(1.1);
    ui.Tap(QuickSlot(0));
    EXPECT_FALSE(QuickSlot(0).Value());
    // A tap on the item already in hand puts it away, so the axe returns to the bag.
    ui.Tap(QuickSlot(1));
    EXPECT_TRUE(RunUntil([] { return InHands() == "Fist"; }, 3));
    EXPECT_EQ(InBag("Axe Stone"), 1);
}

TEST_F(InventoryWindowsTest, ARestingFingerDescribesAHotbarItemUntilItLifts) {
    const ItemInfo coconuts = Bag().AddItem(Def("Coconut"), 3);
    PlayerInventory().GetComponent<QuickSlots>()->Assign(0, coconuts);
    const Vec2 point = ui.PointOn(QuickSlot(0));
    ui.Press(point);
    // The description appears somewhere between 0.4 and 0.6 s of holding still. Its weight line
    // gives one piece and then the stack: 3 x 0.4 = 1.2.
    RunFor(0.4);
    EXPECT_FALSE(ui.IsShown("Tooltip"));
    RunFor(0.2);
    EXPECT_EQ(ui.TextOf("Tooltip/Weight/Value"), "0.4  (1.2)");
    ui.Release(point);
    EXPECT_FALSE(ui.IsShown("Tooltip"));
}

TEST_F(InventoryWindowsTest, AFourthNoticeTakesTheOldestsPlaceAndAllFadeWhilePaused) {
    ui.Tap("Inventory Button");
    // Different amounts tell the notices apart, and at 0.3 s each the first is still showing when
    // the fourth arrives. That one, +14, takes over "Toast 1" from +11 and goes to height 0, with
    // the older ones above it.
    for (int amount = 11; amount <= 14; ++amount) {
        Give("Fiber", amount);
        RunFor(0.3);
    }
    const auto height = [](const char* toast) {
        return RectTransform::Of(UiDriver::Target(toast).object).AnchoredPosition().y;
    };
    EXPECT_EQ(ui.TextOf("Toast 1"), "+14");
    EXPECT_EQ(height("Toast 1"), 0);
    EXPECT_LT(height("Toast 3"), height("Toast 2"));
    EXPECT_THAT(ui.ShownTexts(), Contains("+12"));

    RunFor(4);
    EXPECT_THAT(ui.ShownTexts(), Not(Contains("+14")));
}

TEST_F(InventoryWindowsTest, TheActionPanelLeavesWithItsItemAndWithItsWindow) {
    Give("Rope");
    Give("Wood");
    ui.Tap("Inventory Button");
    ui.Tap(SlotOf("Bag", "Rope"));
    // The item goes away without any tap on the panel, which must notice this by itself.
    Bag().RemoveItem(Def("Rope"));
    EXPECT_FALSE(ui.IsShown("Item Actions"));

    ui.Tap(SlotOf("Bag", "Wood"));
    GameModels().mainMenuViewModel->Hide();
    ui.Tap("Inventory Button");
    EXPECT_FALSE(ui.IsShown("Item Actions"));
}

TEST_F(InventoryWindowsTest, ARepairCostsCoinsForTheWearAndLeadsToTheCoinTabWhenThePlayerIsShort) {
    const ItemPtr axe = Give("Axe Copper");
    axe->SetAttribute("Durability", 55.0f);
    Models::CoinsModel& coins = *GameModels().coinsModel;
    // One coin short of the price of 12. The tap then leads to the store and leaves the axe as
    // worn as before, while the buy popup stays open for the second try.
    coins.SetCoins(11);
    ui.Tap("Inventory Button");
    Choose(SlotOf("Bag", "Axe Copper"), "Repair");
    EXPECT_EQ(ui.TextOf("Buy Popup/For Coins"), "12");
    ui.Tap("Buy Popup/For Coins");
    EXPECT_TRUE(Find<Views::TabsButtonView>("Store Window/Tabs/Coins").IsSelected());
    EXPECT_EQ(axe->AttributeOr("Durability", 0.0f), 55);

    coins.SetCoins(20);
    ui.Tap("Store Window/Close");
    ui.Tap("Buy Popup/For Coins");
    EXPECT_FALSE(ui.IsShown("Buy Popup"));
    EXPECT_EQ(coins.Coins(), 8);
    EXPECT_EQ(axe->AttributeOr("Durability", 0.0f), 250);
    EXPECT_EQ(axe->AttributeOr("RepairsCount", 0), 2);
}

TEST_F(InventoryWindowsTest, EveryWeaponCanBeHeld) {
    const auto* weapons = GameContent().Find<ItemCategory>("Weapons");
    for (const ItemDefinition* definition : GameContent().All<ItemDefinition>()) {
        if (!definition->IsIn(*weapons)) continue;
        const ItemInfo info = Bag().AddItem(*definition);
        // The previous weapon is still in hand when the next is equipped, so this also covers
        // changing from one to the other.
        CharacterInventoryBridge::Of(info)->MoveEquip(info, true);
        EXPECT_TRUE(RunUntil([&] { return InHands() == definition->Name(); }, 3)) << definition->Name();
    }
}

TEST_F(InventoryWindowsTest, ADroppedStackEndsTheOverloadLiesOnTheGroundAndHoldsOnlyWhatWasThere) {
    int warnings = 0;
    // Counts every message shown and not just those about weight, so nothing else in this test may
    // raise one.
    GameModels().messageViewModel->OnShowMessage.Add(&PlayerInventory(), [&] { ++warnings; });
    Give("Wood", 200);
    RunFor(1);
    EXPECT_EQ(warnings, 0) << "a load at the limit is not too much";
    // 210 wood weigh 105 at 0.5 each, 5 over the limit. The warning repeats while the load lasts,
    // twice within these 9 s.
    Give("Wood", 10);
    RunFor(9);
    EXPECT_EQ(warnings, 2);

    ui.Tap("Inventory Button");
    EXPECT_EQ(ui.TextOf("Carried/Value"), "105 / 100");
    Choose(SlotOf("Bag", "Wood"), "Drop");
    // The stack shrinks to 40 while the amount is still being picked. Choosing 100 then must drop
    // those 40 and not create wood that was no longer there.
    Bag().RemoveItem(Def("Wood"), 170);
    PickAmount(100);
    ui.Tap("Hub/Close");
    RunFor(9);
    EXPECT_EQ(warnings, 2);

    ASSERT_EQ(Pickups().size(), 1u);
    EXPECT_EQ(Pickups()[0]->GetItemObject().Amount(), 40);
    EXPECT_LT(glm::distance(Pickups()[0]->Position(), GameModels().playerGO->Position()), 2);
    Pickups()[0]->GetComponent<Interactable>()->Interact(*GameModels().playerGO->GetComponent<InventoryInteractor>());
    EXPECT_EQ(InBag("Wood"), 40);
}

TEST_F(InventoryWindowsTest, AQuickStrokeOfTheMouseLiftsTheItemWhereAFingerWouldScroll) {
    Give("Berries", 2);
    ui.Tap("Inventory Button");
    // Makes the same six-step stroke with either device and returns how many berries landed in the
    // first quick slot. Mouse events are fed straight into Input, so frames are run here for them.
    const auto stroke = [&](bool mouse) {
        const Vec2 from = ui.PointOn(SlotOf("Bag", "Berries")), to = ui.PointOn(QuickSlot(0));
        Input& input = Engine::Get<Input>();
        if (mouse) input.FeedMouseButton(Key::MouseLeft, true, from);
        if (!mouse) ui.Press(from);
        for (int step = 1; step <= 6; ++step) {
            const Vec2 at = Lerp(from, to, step / 6.0f);
            if (mouse) input.FeedMouseMove(at, (to - from) / 6.0f);
            mouse ? Step() : ui.MoveTo(at);
        }
        if (mouse) input.FeedMouseButton(Key::MouseLeft, false, to);
        mouse ? Step(2) : ui.Release(to);
        return QuickSlot(0).Value().amount;
    };
    // The finger goes first: its stroke leaves the slot empty, while the mouse fills it.
    EXPECT_EQ(stroke(false), 0);
    EXPECT_EQ(stroke(true), 2);
}

TEST_F(InventoryWindowsTest, ALongGridScrollsUnderAQuickStrokeAndRedrawsOnlyForChanges) {
    Give("Knife Stone", 200);
    ui.Tap("Inventory Button");
    int draws = 0;
    ItemViewSlotsContainer& grid = Container("Bag");
    // Subscribed after the window has opened, so the first drawing doesn't count.
    grid.OnDraw.Add(&grid, [&] { ++draws; });

    const float before = grid.Slots().front()->Rectangle().ScreenCenter().y;
    ui.Swipe(*grid.Slots().at(20), {0, 400});
    RunFor(1);
    EXPECT_GT(grid.Slots().front()->Rectangle().ScreenCenter().y, before + 200);
    // Scrolling moves the slots that are there without drawing the grid again.
    EXPECT_EQ(draws, 0);

    Give("Wood", 3);
    EXPECT_EQ(draws, 1);
    // Knives don't stack: 200 of them fill slots 0 to 199, and the wood gets the next one.
    EXPECT_EQ(SlotOf("Bag", "Wood").Index(), 200);
}

}  // namespace
}  // namespace Veldra
