/*
 * Feeds one script of game events to every kind of quest condition and compares the totals. One
 * table supplies both the quests put into the content and the expected counts, and the factory
 * turns each quest's data into a live condition that reports progress through callbacks. Further
 * tests cover scripted objects that raise world events, some at once and some after a delay, and
 * content that must be refused when it is loaded.
 */
#include "quests/conditions/quest_conditions.h"

#include "driver/building_driver.h"
#include "items/building/building_model.h"
#include "items/consume_item_model.h"
#include "items/crafting/craft_model.h"
#include "platform/building/piece.h"
#include "player/leveling/leveling.h"
#include "quests/conditions/quest_data.h"
#include "quests/world_events/world_event_source.h"
#include "quests_fixture.h"
#include "world/creatures/enemies_model.h"
#include "world/gathering/destroyable_items_droper.h"
#include "world/gathering/gathering_models.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::HasSubstr;

// `kind` serves as the quest's name and, with "ConditionData" added, as its type. `fields` is
// pasted into the JSON right after the type, so it is either empty or starts with a comma.
struct ConditionCase {
    const char* kind;
    const char* fields;
    /// What the one script of events in the test adds up to.
    int expected;
};

// Specific kinds add up amounts, while the "any" kinds count events: picking up 2 wood and 5
// berries gives 5 for berries but 2 for any item. Wood reaches 6 from 4 mined and 2 picked up. The
// fire is announced twice and the trap once; any placed piece comes to 2, one for each piece, but
// the placed fire comes to 3, because the one already standing counts too.
constexpr ConditionCase Cases[] = {
    {"KillEnemy", R"(, "enemyID": "Rabbit")", 1},
    {"KillEnemies", R"(, "enemyIDs": ["Rabbit", "Crab"])", 2},
    {"KillAnyEnemy", "", 3},
    {"MineResources", R"(, "resourcesItemDefinition": "Wood")", 4 + 2},
    {"PickupSpawnerItem", R"(, "itemDefinition": "Berries")", 5},
    {"PickupAnySpawnerItem", "", 2},
    {"CraftItem", R"(, "itemDefinition": "Arrow")", 10},
    {"CraftAnyItem", "", 2},
    {"Experience", "", 70},
    {"TimeInGame", "", 1},
    {"PlaceBuildingPiece", R"(, "buildingName": "BuildingTrap")", 1},
    {"PlaceAnyBuildingPiece", "", 2},
    {"PlacedBuildingPiece", R"(, "buildingName": "Fire", "worldObjectID": "Fire")", 1 + 2},
    {"ConsumeItem", R"(, "itemDefinition": "Water")", 1},
    {"ConsumeAnyItem", "", 2},
    {"QuestsWorldEventItem", R"(, "eventID": "OdoMet")", 1},
    {"GetOneItem", R"(, "itemDefinition": "Fang")", 1 + 1},
    {"DestroyBarrelOrVase", "", 1},
    {"CatchAnyFishItem", "", 1},
};

class QuestConditionsTest : public QuestsFixture {
protected:
    void SetUp() override {
        std::string list;
        // A row added to the table gets its quest here; the doubled braces come out as single ones
        // in the JSON.
        for (const ConditionCase& sample : Cases) {
            if (!list.empty()) list += ",";
            list += fmt::format(R"({{"name": "{0}", "questConditionData": {{"type": "{0}ConditionData"{1}}}}})",
                                sample.kind, sample.fields);
        }
        BootWithShippedContent(R"({"quests": [)" + list + R"(], "templates": [
          {"name": "Sample Charge", "AudioSource": {}, "ParticleSystem": {"playOnEnable": false, "burst": 1, "colors": ["#FFFFFF"]},
           "TowerPathExplosion": {"eventID": "Blast", "explosionEffect": ".", "transparentExplosive": "Ghost", "explosive": "Keg"},
           "children": [{"name": "Ghost"}, {"name": "Keg"}]},
          {"name": "Sample Ward", "AudioSource": {}, "ParticleSystem": {"playOnEnable": false, "rate": 5, "colors": ["#FFFFFF"]},
           "DestroyMagicWallController": {"eventID": "Beam", "beamEffect": ".", "crystals": "Set"},
           "children": [{"name": "Set", "active": false}]},
          {"name": "Sample Note", "InteractableWorldQuestEvent": {"eventID": "Read"}},
          {"name": "Sample Foe", "EnemyHealth": {"fullHealth": 5, "health": 5}, "EnemyDeathQuestEvent": {"eventID": "Slain"}}]})",
                               1);
        WaitForWorld();
        // Leaves the tests with only the creatures they place themselves.
        ClearWildlife();
    }
};

TEST_F(QuestConditionsTest, EachOfTheNineteenCountsItsOwnEventsUntilItIsDetached) {
    BuildingDriver builder(*this);
    const Vec3 feet = GameModels().playerGO->Position();
    // Built before the conditions exist, as is the fang given below, so the conditions that look
    // at the present state have something to find.
    PieceBehaviour& fire = builder.Build("Fire", feet + Vec3(0, 0, 3));
    PieceBehaviour& trap = builder.Build("Trap", feet + Vec3(3, 0, 0));
    builder.CloseWindow();
    Give("Fang");

    // Declared before the conditions, so it outlives the callbacks that write into it. A map's
    // entries stay in place as others are added, which keeps the captured references valid.
    std::map<std::string, int> counts;
    std::vector<std::unique_ptr<IQuestCondition>> conditions;
    for (const ConditionCase& sample : Cases) {
        const QuestData& quest = *GameContent().Find<QuestData>(sample.kind);
        IQuestCondition& condition =
            *conditions.emplace_back(QuestConditionFactory::GetQuestCondition(quest.questConditionData.get()));
        // A condition may report a step to add or a total to set; both end in the same count.
        condition.OnAddProgress.Bind(&fire, [&count = counts[sample.kind]](int amount) { count += amount; });
        condition.OnSetProgress.Bind(&fire, [&count = counts[sample.kind]](int value) { count = value; });
    }
    Step(2);

    const auto creature = [](TargetID kind) { return PlaceCreature(kind, CreatureStage).GetComponent<Target>(); };
    Target *rabbit = creature(TargetID::Rabbit), *crab = creature(TargetID::Crab), *turtle = creature(TargetID::Turtle);
    const auto raiseEverything = [&] {
        const Models::ModelsHolder& models = GameModels();
        for (Target* victim : {rabbit, crab, turtle}) models.enemiesModel->EnemyDeathFrom(victim, ThePlayer());
        // Deaths caused by another creature or by nobody must not count for the player.
        models.enemiesModel->EnemyDeathFrom(rabbit, crab);
        models.enemiesModel->EnemyDeathFrom(rabbit, nullptr);
        models.miningResourcesModel->ResourcesMined(Def("Wood"), 4);
        models.miningResourcesModel->ResourcesMined(Def("Berries"), 9);
        models.pickupSpawnersModel->SpawnerItemPickup(ItemInfo::Of({&Def("Wood"), 2}));
        models.pickupSpawnersModel->SpawnerItemPickup(ItemInfo::Of({&Def("Berries"), 5}));
        models.craftModel->ItemCrafted({&Def("Arrow"), 10});
        models.craftModel->ItemCrafted({&Def("Rope"), 1});
        models.levelingModel->AddExperience(70);
        for (PieceBehaviour* piece : {&fire, &fire, &trap}) models.buildingModel->PiecePlaced(*piece, nullptr);
        for (const char* food : {"Water", "Berries"}) models.consumeItemModel->ItemConsumed(Def(food));
        // Event names are case-sensitive, so only the first of these counts.
        for (const char* event : {"OdoMet", "odomet"}) Storyline().TriggerWorldQuestEvent(event);
        models.destroyableItemsDroperModel->ItemsDroperDestroyed(Find<DestroyableItemsDroper>());
        LandAFish();
    };
    raiseEverything();
    ui.Tap("Inventory Button");
    // Coarser frames make the 90 seconds below take 360 steps.
    frameSeconds = 0.25;
    RunFor(90);
    ui.Tap("Hub/Close");
    for (const ConditionCase& sample : Cases) EXPECT_EQ(counts[sample.kind], sample.expected) << sample.kind;

    const std::map<std::string, int> before = counts;
    // Destroying the conditions is what detaches them. The same script then runs again, and the
    // totals must not move.
    conditions.clear();
    raiseEverything();
    EXPECT_EQ(counts, before);
    EXPECT_EQ(QuestConditionFactory::GetQuestCondition(nullptr), nullptr);
}

TEST_F(QuestConditionsTest, ScriptedSourcesRaiseTheirEventsOnGameTime) {
    std::vector<std::string> events;
    Storyline().OnWorldQuestEvent.Add(ThePlayer(), [&](const std::string& id) { events.push_back(id); });
    // Only the note raises its event as soon as it is used; the ward and the charge take their
    // time, which is why "Read" comes first although the note is last here.
    for (const char* name : {"Sample Ward", "Sample Charge", "Sample Note"}) {
        Spawn(name).GetComponent<QuestInteractable>()->Interact();
    }
    Spawn("Sample Foe").GetComponent<IHealth>()->SetHealth(0);
    // The charge has been lit but has not gone off, so its keg still stands.
    EXPECT_TRUE(FindObject("Sample Charge/Keg").ActiveSelf());

    ui.Tap("Inventory Button");
    RunFor(3);
    ui.Tap("Hub/Close");
    // These waits close in on the delays: nothing new 4.6 seconds after the inventory closes,
    // "Blast" within the next second, and "Beam" within 0.6 more.
    RunFor(4.6);
    EXPECT_THAT(events, testing::ElementsAre("Read", "Slain"));
    RunFor(1);
    EXPECT_THAT(events, testing::ElementsAre("Read", "Slain", "Blast"));
    RunFor(0.6);
    EXPECT_EQ(events.back(), "Beam");
}

// Each case pairs broken content with part of the message it must cause; other errors may appear
// beside it. In the last one, `maxQuestsCount` is 1 so that pools of a single quest are large
// enough and the shared id is what is wrong.
TEST(QuestContentTest, RefusesQuestsThatCouldNotBePlayed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"questSteps": [{}]})", "questConditionData"},
        {R"({"questSteps": [{"completeProgress": 0, "questConditionData": "ExperienceConditionData"}]})", "at least 1"},
        {R"({"questSteps": [{"questConditionData": {"type": "QuestsWorldEventItemConditionData", "eventID": "Never"}}]})",
         "nothing raises the world event \"Never\""},
        {R"({"templates": [{"name": "A", "MainQuestsModel": {"chapterDatas": [{"id": 2}, {"id": 2}]}}]})", "must grow"},
        {R"({"mainQuests": [{"name": "Q", "id": 7, "questStepDatas": [{"questConditionData": "ExperienceConditionData"}]}],
             "templates": [{"name": "A", "MainQuestsModel": {"chapterDatas": [{"id": 1, "quests": ["Q", "Q"]}]}}]})",
         "quest id 7 is repeated"},
        {R"({"templates": [{"name": "A", "QuestsModel": {"levelPoolsList": [{"level": 1}]}}]})", "fewer than 4"},
        {R"({"quests": [{"name": "Easy", "id": "chop", "questConditionData": "ExperienceConditionData"},
                        {"name": "Hard", "id": "chop", "questConditionData": "ExperienceConditionData"}],
             "templates": [{"name": "A", "QuestsModel": {"maxQuestsCount": 1, "levelPoolsList": [
                 {"level": 1, "quests": ["Easy"]}, {"level": 5, "quests": ["Hard"]}]}}]})",
         "repeated in an earlier pool"},
    };
    for (const auto& [json, expected] : cases) EXPECT_THAT(ContentErrors(json), Contains(HasSubstr(expected)));
}

}  // namespace
}  // namespace Veldra
