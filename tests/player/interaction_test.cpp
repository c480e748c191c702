/*
 * Aims the player at beds, stones, chests and trees and checks the cursor, outline, tool hint or
 * dig that follows. The fixture adds its own objects to the proving ground; a test spawns one,
 * turns the player to it and runs some frames so that the crosshair's target reaches the views and
 * models. Outline requests and the choice of tool are also tested directly, without aiming.
 */
#include "framework/views/views_system.h"
#include "items/building/building_model.h"
#include "items/inventory/player_inventory.h"
#include "platform/character/character_items.h"
#include "platform/inventory/inventory.h"
#include "platform/inventory/item_definition.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "player/controls/controls_models.h"
#include "player/interaction/outlines.h"
#include "player/interaction/raycast_model.h"
#include "player/player_fixture.h"
#include "player/weapons/held_items.h"
#include "world/treasure/treasure_chest.h"

namespace Veldra {
namespace {

using Views::ViewConfigID;

class InteractionTest : public PlayerTest {
protected:
    void SetUp() override {
        // The text is a run of objects ending in a comma, not a complete document, so an added
        // entry must keep that form. Test Pickaxe Mound overrides only the tool type of the mound
        // it extends. Test Post and its child Mark both name the post's renderer, with colours 1
        // and 2, so that two outline targets compete for one line.
        BootProvingGround(R"(
          {"name": "Test Bed", "SphereCollider": {"radius": 0.4}, "InteractionObject": {"interactionObjectID": "Sleep"}},
          {"name": "Test Stone", "SphereCollider": {"radius": 0.4}, "MeshRenderer": {"model": "HomeStool"},
           "OutlineTarget": {"outlineColor": 3, "renderers": ["."]}},
          {"name": "Test Hatchet Mound", "BoxCollider": {"enabled": false, "center": [0, 0.2, 0], "size": [1.2, 0.6, 1.2]},
           "TreasureChest": {"toolType": "Hatchet", "groundObject": "Mound", "chestObject": "Chest", "pointerObject": "Mound",
                             "groundCollider": ".", "chestCollider": "Chest", "chestInventory": "Chest", "digUpParticles": "Dust"},
           "children": [{"name": "Mound"}, {"name": "Chest", "active": false, "Inventory": {}, "BoxCollider": {"enabled": false}},
                        {"name": "Dust", "ParticleSystem": {"playOnEnable": false}}]},
          {"name": "Test Pickaxe Mound", "extends": "Test Hatchet Mound", "TreasureChest": {"toolType": "Pickaxe"}},
          {"name": "Test Post", "MeshRenderer": {"model": "HomeStool"},
           "OutlineTarget": {"outlineColor": 1, "renderers": ["."]},
           "children": [{"name": "Mark", "OutlineTarget": {"outlineColor": 2, "renderers": [".."]}}]},
          {"name": "Test Buried Oak", "extends": "Oak",
           "TreasureChest": {"groundObject": "Mound", "chestObject": "Chest", "pointerObject": "Mound", "groundCollider": ".",
                             "chestCollider": "Chest", "chestInventory": "Chest", "digUpParticles": "Dust",
                             "hitsToDigUpCount": 1},
           "children": [{"name": "Mound"}, {"name": "Chest", "active": false, "Inventory": {}, "BoxCollider": {"enabled": false}},
                        {"name": "Dust", "ParticleSystem": {"playOnEnable": false}}]},)");
    }

    static void Equip(const std::string& name) {
        Character().GetComponent<CharacterItems>()->Equip(Template<CharacterItem>::Named("Held " + name),
                                                          ItemDefinition::Find(name));
    }

    /// Stands the thing that far ahead of the player, and looks at it.
    void Face(std::string_view name, float metres) {
        const GameObject& thing = Spawn(name, Origin + Axis::Forward * metres);
        player.LookAt(thing.Position());
        // Gives the crosshair time to find the thing and the views time to answer. Callers check
        // the cursor straight after.
        RunFor(0.3);
    }
};

TEST_F(InteractionTest, TheBuildingModeSwapsTheCursorAtOnce) {
    Face("Test Bed", 2.0f);
    ASSERT_TRUE(GameViews().IsShow(ViewConfigID::SleepCursor));

    Models::BuildingModel& building = *GameModels().buildingModel;
    building.SetBuildingModeViewActive(true);
    // No frame is run between the switch and the checks, so the swap has to happen inside the
    // call. A step added here would let a delayed swap pass.
    EXPECT_FALSE(GameViews().IsShow(ViewConfigID::SleepCursor));
    EXPECT_TRUE(GameViews().IsShow(ViewConfigID::DefaultCursor));
    building.SetBuildingModeViewActive(false);
    EXPECT_TRUE(GameViews().IsShow(ViewConfigID::SleepCursor));
}

TEST_F(InteractionTest, TheCrosshairDropsItsLastTargetsOutlineAtTheNextTargetEvenAfterLookingAtNothing) {
    GameObject& stone = Spawn("Test Stone", Origin + Axis::Forward * 1.5f);
    player.LookAt(stone.Position());
    RunFor(0.3);
    // The stone may have no outline component until it is first outlined, so a missing one counts
    // as not outlined.
    const auto isOutlined = [&stone] {
        const Outline* outline = stone.GetComponent<Outline>();
        return outline && outline->Enabled();
    };
    ASSERT_TRUE(isOutlined());

    player.LookAt(Character().Position() + Axis::Up * 100.0f);
    RunFor(0.3);
    ASSERT_FALSE(GameModels().raycastModel->HasHitObject());
    EXPECT_FALSE(isOutlined());
    // Another requester, as the quest guidance, outlines it while the crosshair is on the sky.
    GameModels().outlineModel->AddOutline(*stone.GetComponent<IOutlineTarget>());
    ASSERT_TRUE(isOutlined());

    // The sleep cursor proves that the bed is the new target. Only then does the crosshair drop
    // its last target, the stone, and with it the outline that someone else had asked for in the
    // meantime.
    const GameObject& bed = Spawn("Test Bed", Origin + Axis::Right * 2.0f);
    player.LookAt(bed.Position());
    RunFor(0.3);
    EXPECT_TRUE(GameViews().IsShow(ViewConfigID::SleepCursor));
    EXPECT_FALSE(isOutlined()) << "the stone was still the crosshair's last target";
}

TEST_F(InteractionTest, OutlinesFollowTheRequestsNotTheirRequesters) {
    GameObject& post = Spawn("Test Post", Origin + Axis::Forward * 5.0f);
    IOutlineTarget& whole = *post.GetComponent<IOutlineTarget>();
    IOutlineTarget& mark = *post.Find("Mark")->GetComponent<IOutlineTarget>();
    Models::OutlineModel& outlines = *GameModels().outlineModel;
    // Gives the colour index of the visible line, or -1 when the outline is missing or switched
    // off.
    const auto shown = [&post] {
        const Outline* outline = post.GetComponent<Outline>();
        return outline && outline->Enabled() ? outline->ColorIndex() : -1;
    };

    outlines.RemoveOutline(whole);
    EXPECT_EQ(shown(), -1) << "never added";
    outlines.AddOutline(whole);
    outlines.AddOutline(mark);
    // The whole post is already outlined, so this repeated request is ignored and the colour stays
    // that of the mark. Had it counted, the line would show 1.
    outlines.AddOutline(whole);
    EXPECT_EQ(shown(), 2) << "the colour of the last new request";

    // The two share the renderer: removing either takes the line away, whoever else asked for it.
    outlines.RemoveOutline(mark);
    EXPECT_EQ(shown(), -1);
    outlines.AddOutline(whole);
    EXPECT_EQ(shown(), -1) << "still outlined, so asking again changes nothing";
    // The mark's request is already gone, so this second removal changes nothing either.
    outlines.RemoveOutline(mark);
    EXPECT_EQ(shown(), -1);

    // Takes back the last open request. After that the mark is a new request again and shows its
    // colour.
    outlines.RemoveOutline(whole);
    outlines.AddOutline(mark);
    EXPECT_EQ(shown(), 2);
    post.Find("Mark")->SetActive(false);
    EXPECT_EQ(shown(), -1) << "a target that goes away takes its line along";
    post.Find("Mark")->SetActive(true);
    // Coming back to life does not restore the line: the target has to be requested again, which
    // works only because going away also cleared its old request.
    outlines.AddOutline(mark);
    EXPECT_EQ(shown(), 2) << "and may be outlined again";
}

TEST_F(InteractionTest, AChestHintsAtTheToolThatDigsIt) {
    for (const auto& [mound, picture] :
         {std::pair{"Test Hatchet Mound", "item_axe_stone"}, std::pair{"Test Pickaxe Mound", "item_pickaxe_stone"}}) {
        // Names the mound in each failure, since both rounds share the same checks.
        SCOPED_TRACE(mound);
        GameObject& chest = Spawn(mound, Origin + Axis::Forward * 1.5f);
        Step();  // a hunt buries the chest once it is in the world
        chest.GetComponent<TreasureChest>()->Spawn(chest.Position(), chest.Rotation(), nullptr);
        player.LookAt(chest.Position());
        RunFor(0.5);
        ASSERT_TRUE(ui.IsShown("Tool Hint/Hint"));
        const Sprite* shown = UiDriver::Target("Tool Hint/Hint/Tool").object.GetComponent<Image>()->GetSprite();
        // A missing sprite compares as an empty name, so the test fails with a message and does
        // not dereference null.
        EXPECT_EQ(shown ? shown->Name() : "", picture);
        // Both mounds stand on the same spot, so the first has to go before the second comes.
        // Looking up at the sky lets the aim go before the next round.
        Destroy(&chest);
        player.LookAt(Origin + Axis::Up * 100.0f);
        RunFor(0.5);
    }
}

TEST_F(InteractionTest, APickaxeDigsUpAChestThatLiesUnderATree) {
    Equip("PickaxeStone");
    RunFor(1);
    GameObject& oak = Spawn("Test Buried Oak", Origin + Axis::Forward * 1.8f);
    auto& chest = *oak.GetComponent<TreasureChest>();
    Step();  // a hunt buries the chest once it is in the world
    chest.Spawn(oak.Position(), oak.Rotation(), nullptr);
    bool dug = false;
    chest.OnDigUp.Add(&chest, [&dug] { dug = true; });
    // The aim is at the trunk, 1.6 above the ground, and not at the mound, so the pickaxe has to
    // find the chest through the tree it is looking at.
    player.LookAt(oak.Position() + Axis::Up * 1.6f);

    // No attack key is fed: aiming a fitting tool has to start the auto attack. One hit is enough,
    // as the buried oak sets hitsToDigUpCount to 1.
    EXPECT_TRUE(RunUntil([] { return GameModels().autoAttackModel->AutoAttackActive(); }, 1));
    EXPECT_TRUE(RunUntil([&dug] { return dug; }, 5));
    EXPECT_EQ(PlayerInventory().GetItemAmount(*ItemDefinition::Find("Wood")), 0) << "the tree wants an axe";
}

TEST_F(InteractionTest, AnAxeFellsATreeThatHasAChestUnderItAndLeavesTheChestBuried) {
    Equip("Axe Stone");
    RunFor(1);
    GameObject& oak = Spawn("Test Buried Oak", Origin + Axis::Forward * 1.8f);
    auto& chest = *oak.GetComponent<TreasureChest>();
    Step();
    chest.Spawn(oak.Position(), oak.Rotation(), nullptr);
    bool dug = false;
    chest.OnDigUp.Add(&chest, [&dug] { dug = true; });
    player.LookAt(oak.Position() + Axis::Up * 1.6f);

    const ItemDefinition& wood = *ItemDefinition::Find("Wood");
    // Two pieces of wood show that the axe works on the tree. As a single dig hit would bring up
    // the chest, the flag also shows that none of the blows went to it.
    EXPECT_TRUE(RunUntil([&wood] { return PlayerInventory().GetItemAmount(wood) >= 2; }, 5));
    EXPECT_FALSE(dug) << "the chest wants a pickaxe";
}

/// A tool target of a chosen type, lying beneath the object's others or not.
class ProbeTarget : public Component, public IToolTarget {
public:
    ToolType GetToolType() const override { return type; }
    // Left empty because the hint only asks for the type and the position beneath, and never uses
    // the tool.
    void ToolUse(float, Vec3) override {}
    bool LiesBeneath() const override { return beneath; }

    ToolType type = ToolType::Pickaxe;
    bool beneath = false;
};

TEST_F(InteractionTest, TheToolHintNamesWhatStandsOnTheGroundBeforeWhatLiesBeneathIt) {
    GameObject& object = GameObject::Create("Mound Under A Tree");
    // An object without tool targets needs no tool, which is an empty optional and not a default
    // type.
    EXPECT_EQ(FPTool::NeededFor(object), std::nullopt);
    // Listed first, as content may write it.
    object.AddComponent<ProbeTarget>().beneath = true;
    // With nothing standing above it, a target that lies beneath still decides the tool.
    EXPECT_EQ(FPTool::NeededFor(object), ToolType::Pickaxe);
    // This second probe keeps beneath at false and so stands on the ground. It wins although it
    // was added later, so the order of the components does not decide.
    object.AddComponent<ProbeTarget>().type = ToolType::Hatchet;
    EXPECT_EQ(FPTool::NeededFor(object), ToolType::Hatchet);
}

}  // namespace
}  // namespace Veldra
