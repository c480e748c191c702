#include "driver/building_driver.h"
#include "driver/tutorial_driver.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/views/views_system.h"
#include "items/building/building_model.h"
#include "platform/building/piece.h"
#include "platform/input/input.h"
#include "platform/inventory/crafting.h"
#include "player/leveling/leveling.h"
#include "player/vitals/vitals.h"
#include "quests/conditions/condition_records.h"
#include "quests/pointers/pointers_model.h"
#include "quests/quests_fixture.h"
#include "quests/storyline/quest_texts.h"
#include "quests/window/storyline_widgets.h"
#include "quests/world_events/world_event_source.h"
#include "world/gathering/gathering_models.h"
#include "world/pet/pet_models.h"

namespace Veldra {
namespace {

using testing::IsEmpty;
using Views::ViewConfigID;

/// Follows the banner through the storyline. Barrels, recipes, buildings, places, talks, the cage and the rewards are
/// played by touch. Walks are skipped and materials given; mining, fights, fishing and machines have their own tests,
/// and only their outcome is staged here.
class StorylineTest : public QuestsFixture {
protected:
    static bool IsOpen(ViewConfigID view) { return GameViews().IsShow(view); }

    void PlayChapter() {
        const ChapterData& chapter = *Storyline().ActiveChapterData();
        int coins = Coins() + chapter.coinsReward;
        for (const MainQuestData* quest : chapter.quests) {
            ASSERT_NO_FATAL_FAILURE(PlayQuest(*quest)) << "quest " << quest->id;
            OpenFromBanner();
            ui.Tap("Details/Take");
            coins += quest->coinsReward;
            EXPECT_FALSE(ui.IsShown("Details/Take"));
            RunFor(0.35);
            EXPECT_THAT(ui.Audit(), IsEmpty());
            ui.Tap("Hub/Close");
        }
        EXPECT_EQ(ui.TextOf("Story Banner"), "Chapter done! Take the reward");
        OpenFromBanner();
        ui.Tap("Take Chapter");
        ui.Tap("Hub/Close");
        EXPECT_EQ(Coins(), coins);
    }

    void PlayQuest(const MainQuestData& quest) {
        constexpr int MostTries = 30;
        for (int tries = 0; !Storyline().GetQuestIsComplete(quest.id); ++tries) {
            ASSERT_LT(tries, MostTries) << "stuck at: " << StepLine(quest);
            EXPECT_EQ(ui.TextOf("Story Banner"), StepLine(quest));
            GameModels().playerHealthModel->SetHealth(100);
            PlayStep(Storyline().ActiveStepOf(quest));
            RunFor(0.1);
        }
    }

    void OpenFromBanner() {
        RunFor(0.35);
        ui.Tap("Story Banner");
    }

    void Go() {
        OpenFromBanner();
        ui.Tap("Details/Go");
        RunFor(0.3);
    }

    void PlayStep(const MainQuestStepData& step) {
        const IQuestConditionData* data = step.questConditionData.get();
        if (const auto* event = dynamic_cast<const QuestsWorldEventItemConditionData*>(data))
            return Reach(event->eventID);
        if (const auto* craft = dynamic_cast<const CraftItemConditionData*>(data)) return Craft(*craft->itemDefinition);
        if (const auto* piece = dynamic_cast<const PieceConditionData*>(data)) return Build(piece->buildingName);

        Go();
        EXPECT_FALSE(ui.IsShown("Hub"));
        if (dynamic_cast<const DestroyBarrelOrVaseConditionData*>(data)) return BreakThePointedBarrel();
        EnterScene(Island);
        if (const auto* kill = dynamic_cast<const KillEnemyConditionData*>(data)) return Kill(kill->enemyID);
        if (const auto* kills = dynamic_cast<const KillEnemiesConditionData*>(data))
            return Kill(kills->enemyIDs.back());
        if (const auto* mine = dynamic_cast<const MineResourcesConditionData*>(data)) {
            GameModels().miningResourcesModel->ResourcesMined(*mine->resourcesItemDefinition, 7);
        } else if (const auto* pick = dynamic_cast<const PickupSpawnerItemConditionData*>(data)) {
            GameModels().pickupSpawnersModel->SpawnerItemPickup(ItemInfo::Of({pick->itemDefinition, 2}));
        } else if (const auto* eat = dynamic_cast<const ConsumeItemConditionData*>(data)) {
            Give(eat->itemDefinition->Name());
            ChooseInBag(eat->itemDefinition->Name(), "Consume");
        } else if (const auto* have = dynamic_cast<const GetOneItemConditionData*>(data)) {
            Give(have->itemDefinition->Name());
        } else {
            LandAFish();
        }
    }

    void BreakThePointedBarrel() {
        const auto& pointers = GameModels().pointersModel->ActivePointerDatas();
        const auto isBarrel = [](const auto& pointer) { return pointer.pointerPosition->Parent()->Name() == "Whole"; };
        const auto pointer = std::ranges::find_if(pointers, isBarrel);
        ASSERT_NE(pointer, pointers.end());
        GameObject& barrel = *pointer->pointerPosition->Parent();
        Approach(barrel, 0.6f, 1.4f);
        EXPECT_TRUE(RunUntil([&] { return !barrel.ActiveSelf(); }));
    }

    static void GiveIngredients(std::string_view recipe) {
        Bag().RemoveAll();
        Bag().AddItems(CraftingRecipe::Find(recipe)->Ingredients());
    }

    void Craft(const ItemDefinition& item) {
        GiveIngredients(item.Name());
        Go();
        if (ui.IsShown("Unlock")) ui.Tap("Unlock");
        ui.Tap("Make");
        EXPECT_TRUE(RunUntil([&] { return Bag().HasItem(item); }, 5)) << item.Name();
        ui.Tap("Hub/Close");
    }

    void Build(const std::string& piece) {
        const Vec3 site{500, 13.6f, 112};
        const Vec3 wallMiddles[] = {{0, 1.35f, 1.5f}, {-1.5f, 1.35f, 0}, {1.5f, 1.35f, 0}};
        Vec3 aim = floor + Vec3(0, 3.45f, 0.2f);
        EnterScene(Island);
        if (piece == "Wall" || piece == "Roof") {
            player.PlaceAt(floor);
            if (piece == "Wall") aim = floor + wallMiddles[walls++];
        } else {
            player.PlaceAt(piece == "Foundation" ? site : Vec3(464.5f, 11.6f, 77.4f));
            const Vec3 directions[] = {{0, 0, 4}, {0, 0, -3}, {3, 0, 0}, {-3, 0, 0}, {0, 0, 3}, {-3, 0, -3}};
            aim = GameModels().playerGO->Position() + directions[stations++];
        }
        GiveIngredients(piece);
        Go();
        ASSERT_EQ(GameModels().buildingModel->SelectedBuildingItem(), &Def(piece));
        const PieceBehaviour* placed = builder.PlaceAt(aim);
        ASSERT_TRUE(placed) << piece;
        if (piece == "Foundation") floor = placed->Position();
        builder.CloseWindow();
    }

    void EnterScene(int scene) {
        if (GameModels().sceneTransitionModel->CurrentSceneIndex() == scene) return;
        const std::map<int, std::string> doors{{3, "Mine"}, {4, "Temple"}, {6, "Tower"}};
        const int from = GameModels().sceneTransitionModel->CurrentSceneIndex();
        GameModels().sceneTransitionModel->TransitScene(scene, scene == Island ? doors.at(from) : "Start");
        WaitForWorld();
        ClearWildlife();
    }

    void Reach(const std::string& event) {
        if (event.starts_with("Odo") || event.starts_with("Maren")) EnterScene(Island);
        RunFor(0.1);
        EXPECT_THAT(GameModels().pointersModel->ActivePointerDatas(), testing::Not(IsEmpty())) << event;
        Go();
        const bool isOnIsland = GameModels().sceneTransitionModel->IsInDefaultScene();
        EXPECT_EQ(IsOpen(ViewConfigID::Map), isOnIsland);
        ui.Tap(isOnIsland ? "Map Window/Close" : "Hub/Close");

        if (event == "OrcChiefFell") return DefeatTheOrcChief();
        if (event.starts_with("Odo")) return TalkTo("Odo");
        if (event.starts_with("Maren")) return TalkTo("Maren");
        const std::map<std::string, int> scenes{{"MineEntered", 3}, {"TempleEntered", 4}, {"TowerEntered", 6}};
        if (scenes.contains(event)) return EnterScene(scenes.at(event));

        for (const WorldEventSource* source : Engine::Get<Scenes>().FindComponents<WorldEventSource>()) {
            if (source->EventID() != event) continue;
            if (!dynamic_cast<const QuestInteractable*>(source))
                return player.PlaceAt(source->Position() + Vec3(0, 0, 3));
            player.PlaceAt(source->Position() + Vec3(0, 0, 2.6f));
            player.LookAt(source->Position());
            ui.Tap("Interact Cursor");
            return RunFor(4.5);
        }
        FAIL() << "nothing here raises " << event;
    }

    /// The chief comes out of his tomb when the player steps into his hall.
    void DefeatTheOrcChief() {
        EnterScene(5);
        player.PlaceAt(FindObject("Tomb Hall/Arena").Position());
        ASSERT_TRUE(RunUntil([] { return FindObject("Orc Chief").ActiveSelf(); }, 2));
        FindObject("Orc Chief").GetComponent<EnemyDamageable>()->DoDamage({.damage = 1e6f, .fromTarget = ThePlayer()});
        RunFor(0.5);
        EnterScene(4);
    }

    void TalkTo(const char* name) {
        const GameObject& npc = FindObject(name);
        player.PlaceAt(npc.TransformPoint({0, 0.3f, 1.8f}));
        player.LookAt(npc.Position() + Axis::Up);
        Step(2);
        ui.TapAt(Engine::Get<Input>().ScreenSize() / 2.0f);
        ASSERT_TRUE(RunUntil([] { return IsOpen(ViewConfigID::Dialog); }, 2)) << name;
        const MainQuestData* quest = Storyline().FirstIncompleteQuest();
        const MainQuestStepData* step = &Storyline().ActiveStepOf(*quest);
        const auto isTold = [&] {
            return Storyline().GetQuestIsComplete(quest->id) || &Storyline().ActiveStepOf(*quest) != step;
        };
        for (int line = 0; line < 20 && IsOpen(ViewConfigID::Dialog) && !isTold(); ++line) {
            ui.Tap("Dialog Window/Line");
            ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Option 1"); }, 1));
            ui.Tap("Option 1");
        }
        if (IsOpen(ViewConfigID::Dialog)) ui.Tap("Dialog Window/Close");
        EXPECT_TRUE(isTold()) << name;
    }

    static constexpr int Island = 2;
    BuildingDriver builder{*this};
    Vec3 floor{};
    int walls = 0, stations = 0;
};

TEST_F(StorylineTest, TheBannerLeadsFromTheBeachToTheFarewells) {
    tutorial = true;
    RestartWorld();
    TutorialDriver(*this).PlayThrough(10);
    tutorial = false;
    RestartWorld();
    ClearWildlife();
    RunFor(0.5);
    GameModels().levelingModel->AddExperience(40'000);
    for (int chapter = 1; chapter <= 5; ++chapter) {
        ASSERT_EQ(Storyline().ActiveChapterID(), chapter);
        ASSERT_NO_FATAL_FAILURE(PlayChapter());
        RestartWorld();
        ClearWildlife();
        RunFor(0.5);
        EXPECT_EQ(GameModels().petStateModel->IsSummoned(), chapter >= 2);
    }
    EXPECT_EQ(Storyline().ActiveChapterID(), 5);
    EXPECT_FALSE(ui.IsShown("Story Banner"));
    EXPECT_FALSE(FindObject("Flotsam/Second").ActiveSelf());
    EXPECT_FALSE(FindObject("Badger Cage/Captive").ActiveSelf());
}

TEST_F(StorylineTest, EveryTextFitsInRussian) {
    FinishTutorial();
    Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale("ru"));
    for (const ChapterData* chapter : Storyline().ChapterDatas()) {
        Storyline().SetActiveChapterID(chapter->id);
        for (const MainQuestData* quest : chapter->quests) {
            ui.Tap("Quests Button");
            for (int step = 0; step < std::ssize(quest->questStepDatas); ++step) {
                Storyline().SetQuestActiveStepIndex(quest->id, step);
                RunFor(0.35);
                EXPECT_THAT(ui.Audit(), IsEmpty()) << StepLine(*quest);
            }
            Storyline().SetQuestIsComplete(quest->id, true);
            Storyline().SetQuestIsRewardTaken(quest->id, true);
            ui.Tap("Hub/Close");
        }
    }
    ui.Tap("Quests Button");
    for (const char* tab : {"Quests Window/Daily", "Quests Window/Achievements", "Quests Window/Collections"}) {
        ui.Tap(tab);
        RunFor(0.35);
        EXPECT_THAT(ui.Audit(), IsEmpty()) << tab;
    }
}

TEST_F(StorylineTest, TheTabCopesWithLockedRecipesAndOddSaves) {
    FinishTutorial();
    Storyline().SetQuestActiveStepProgress(101, 2);
    EXPECT_EQ(ui.TextOf("Story Banner"), "Break the barrels (2/3)");
    Storyline().AddQuestActiveStepProgress(101, 3);
    EXPECT_EQ(ui.TextOf("Story Banner"), "Pick flax for fiber (0/6)");

    // The workbench needs level 2, so its step leads to the recipe that says so.
    OpenFromBanner();
    auto& tab = Find<Views::MainQuestsView>();
    ui.Tap(*tab.chapterButtons[1]);
    EXPECT_EQ(ui.TextOf("Chapter Name"), "Driftwood");
    ui.Tap(*tab.questTabButtons[3]);
    ui.Tap("Details/Go");
    EXPECT_TRUE(IsOpen(ViewConfigID::Craft));
    EXPECT_TRUE(ui.IsShown("Locked"));
    ui.Tap("Hub/Close");

    Storyline().SetQuestActiveStepIndex(101, 99);
    EXPECT_THAT(ui.TextOf("Story Banner"), testing::StartsWith("Make rope"));
    Storyline().SetActiveChapterID(77);
    RestartWorld();
    RunFor(0.5);
    EXPECT_FALSE(ui.IsShown("Story Banner"));
    ui.Tap("Quests Button");
    EXPECT_FALSE(ui.IsShown("Details"));
}

}  // namespace
}  // namespace Veldra
