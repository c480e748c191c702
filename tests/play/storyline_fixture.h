#pragma once

#include "driver/building_driver.h"
#include "driver/dungeon_driver.h"
#include "driver/tutorial_driver.h"
#include "framework/cinematics/cinematics_model.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/views/views_system.h"
#include "items/building/building_model.h"
#include "platform/building/piece.h"
#include "platform/character/character_locomotion.h"
#include "platform/input/input.h"
#include "platform/inventory/crafting.h"
#include "platform/physics/collider.h"
#include "player/interaction/raycast_model.h"
#include "player/leveling/leveling.h"
#include "player/vitals/vitals.h"
#include "quests/conditions/condition_records.h"
#include "quests/pointers/pointers_model.h"
#include "quests/quests_fixture.h"
#include "quests/storyline/quest_texts.h"
#include "quests/window/storyline_widgets.h"
#include "quests/world_events/world_event_source.h"
#include "world/creatures/enemies_spawner.h"
#include "world/gathering/mineable_resources.h"
#include "world/gathering/pickups.h"
#include "world/pet/pet_models.h"
#include "world/puzzles/puzzle_switches.h"
#include "world/puzzles/tower_lift.h"

namespace Veldra {

/// Follows the banner through the storyline by touch: it walks to each place, talk and building site on the joystick
/// and the look pad, goes in and out of the dungeons through their doors, opens the way with the powder and the
/// crystal, solves the temple's puzzles, rides the tower's lift, fights the creatures that a quest names and both
/// bosses with a weapon and the attack button (hiding from the Warden's bubble, drinking potions when hurt), and works
/// barrels, recipes, buildings, conversations and rewards through the interface. Gear, materials, food, potions and
/// experience are given. The creatures that a quest names are sought out where the world keeps them, and whatever
/// sets on the player on the way, wildlife or a dungeon's guards, is fought off. Wood, bamboo, stone, ores and coal are
/// cut and mined with the axe and the pickaxe, flax and herbs picked by tapping them, and fish caught with the rod and
/// the pull button; machines, which have their own tests, only have their outcome staged here.
class StorylineTest : public QuestsFixture {
protected:
    static bool IsOpen(Views::ViewConfigID view) { return GameViews().IsShow(view); }

    /// Plays the tutorial through as a newcomer, then starts the game again at the first chapter, with whatever
    /// attacks on the way fought off.
    void BeginAfterTheTutorial() {
        tutorial = true;
        RestartWorld();
        TutorialDriver(*this).PlayThrough(10);
        tutorial = false;
        RestartWorld();
        RunFor(0.5);
        player.guard = {[] { return !Attackers(AttackersReach).empty(); }, [this] { FightOff(); }};
    }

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
            EXPECT_THAT(ui.Audit(), testing::IsEmpty());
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
            ASSERT_NO_FATAL_FAILURE(FightOff());
            ASSERT_NO_FATAL_FAILURE(DrinkWhenHurt(HealthyShare));
            ASSERT_NO_FATAL_FAILURE(KeepFedAndWatered());
            // A fight on the way may have done what the step asks.
            if (Storyline().GetQuestIsComplete(quest.id)) break;
            PlayStep(Storyline().ActiveStepOf(quest));
            RunFor(0.1);
        }
    }

    /// Walks to the nearest tree, rock or vein of that name that has something left, and works it with the tool until
    /// it has none.
    void Gather(std::string_view resource, const char* tool) {
        TakeUp(tool);
        GameObject* nearest = nullptr;
        const auto distance = [](const GameObject* object) {
            return Distance(object->Position(), GameModels().playerGO->Position());
        };
        for (MineableResources* source : Engine::Get<Scenes>().FindComponents<MineableResources>()) {
            GameObject* object = &source->Owner();
            if (object->Name() != resource || source->Amaunt() <= 0) continue;
            if (!nearest || distance(object) < distance(nearest)) nearest = object;
        }
        ASSERT_TRUE(nearest) << resource;
        const MineableResources& left = *nearest->GetComponent<MineableResources>();
        Approach(*nearest, nearest->GetComponent<CapsuleCollider>() ? 1.4f : 0.5f, 2);
        for (int swing = 0; swing < 20 && left.Amaunt() > 0; ++swing) ui.Hold("Attack", 1);
        RunFor(1);
        OnWorked(*nearest);
        TakeUp("Sword Iron");
    }

    /// Casts the rod into the pond by the beach, and plays the fish with the pull button, holding it while the catch
    /// zone is behind the fish, as the window shows.
    void Fish() {
        using Models::FishingState;
        Models::FishingMiniGameModel& game = *GameModels().fishingMiniGameModel;
        const Vec3 pond{512, 13.6f, 150};
        Wield("Fishing Rod");
        player.WalkTo(pond + Vec3(0, 1, -13), 0.5f);
        player.LookAt(pond + Vec3(0, 0, -4));
        ui.Hold("Attack", 0.2);
        ASSERT_TRUE(RunUntil([&] { return game.State() == FishingState::Biting; }, 30));
        const Vec2 button = ui.PointOn("Fishing Window/Pull");
        ui.Press(button);
        bool held = true;
        float zoneBefore = game.CatchZonePosition();
        for (int look = 0; look < 600 && game.IsFishing(); ++look) {
            const float drift = game.CatchZonePosition() - std::exchange(zoneBefore, game.CatchZonePosition());
            if ((game.CatchZonePosition() + 3 * drift < game.FishPosition()) != held) {
                (held = !held) ? ui.Press(button) : ui.Release(button);
            }
            RunFor(0.1);
        }
        if (held) ui.Release(button);
        RunFor(1);
        Wield("Sword Iron");
    }

    /// Eats coconuts from the bag, as a player does when the food or water runs low, before a long walk.
    void KeepFedAndWatered() {
        const auto isLow = [](const auto& supply) { return supply.Value() < supply.Maximum() / 2; };
        for (int coconut = 0; coconut < 8; ++coconut) {
            if (!isLow(*GameModels().playerWaterModel) && !isLow(*GameModels().playerFoodModel)) return;
            if (!Provide("Coconut")) return;
            ChooseInBag("Coconut", "Consume");
            RunFor(1.1);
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
        const auto* kill = dynamic_cast<const KillEnemyConditionData*>(data);
        if (kill && kill->enemyID == TargetID::SkeletonTowerBoss && Scene() == TowerScene) return FightTheWarden();
        if (const auto* mine = dynamic_cast<const MineResourcesConditionData*>(data)) {
            // Each is cut or mined with its tool, in the dungeon the player stands in if it has some.
            const std::map<std::string, std::pair<const char*, const char*>> sources{
                {"Wood", {"Palm", "Axe Iron"}},
                {"Bamboo", {"Bamboo", "Axe Iron"}},
                {"Stone", {"Stone", "PickaxeIron"}},
                {"Copper Ore", {"Copper Vein", "PickaxeIron"}},
                {"Iron Ore", {"Iron Vein", "PickaxeIron"}},
                {"Coal", {"Coal Vein", "PickaxeIron"}}};
            const auto& [resource, tool] = sources.at(mine->resourcesItemDefinition->Name());
            if (!HasSource(resource)) EnterScene(Island);
            return Gather(resource, tool);
        }
        EnterScene(Island);
        if (kill) return Fight({kill->enemyID});
        if (const auto* kills = dynamic_cast<const KillEnemiesConditionData*>(data)) return Fight(kills->enemyIDs);
        if (const auto* pick = dynamic_cast<const PickupSpawnerItemConditionData*>(data)) {
            const std::map<std::string, std::string> crops{{"Fiber", "Flax"}, {"Herb", "Herb"}};
            return Pick(crops.at(pick->itemDefinition->Name()));
        }
        if (const auto* eat = dynamic_cast<const ConsumeItemConditionData*>(data)) {
            ASSERT_TRUE(Provide(eat->itemDefinition->Name()));
            ChooseInBag(eat->itemDefinition->Name(), "Consume");
        } else if (const auto* have = dynamic_cast<const GetOneItemConditionData*>(data)) {
            ASSERT_TRUE(Provide(have->itemDefinition->Name()));
        } else {
            ASSERT_NO_FATAL_FAILURE(Fish());
        }
    }

    /// Whether the loaded world has a tree, rock or vein of that name with something left.
    static bool HasSource(std::string_view resource) {
        return std::ranges::any_of(Engine::Get<Scenes>().FindComponents<MineableResources>(), [&](const auto* source) {
            return source->Owner().Name() == resource && source->Amaunt() > 0;
        });
    }

    /// Walks to the nearest plant of that name that has grown back, and picks it by tapping it.
    void Pick(std::string_view plant) {
        GameObject* nearest = nullptr;
        for (PickupSpawner* spawner : Engine::Get<Scenes>().FindComponents<PickupSpawner>()) {
            GameObject& object = spawner->Owner();
            const GameObject* crop = object.Find("Crop");
            if (object.Name() != plant || !crop || !crop->ActiveSelf()) continue;
            if (!nearest || DistanceToPlayer(object) < DistanceToPlayer(*nearest)) nearest = &object;
        }
        ASSERT_TRUE(nearest) << plant;
        const Ref<GameObject> crop = nearest->Find("Crop");
        player.WalkTo(nearest->Position(), 1.4f);
        player.LookAt(crop->GetComponent<Collider>()->WorldBounds().Center());
        RunFor(0.1);
        ui.Tap("Interact Cursor");
        EXPECT_TRUE(RunUntil([&] { return !crop->ActiveSelf(); }, 2)) << plant;
    }

    static float DistanceToPlayer(const GameObject& thing) {
        return Distance(thing.Position(), GameModels().playerGO->Position());
    }

    /// Walks to where the game keeps a creature of one of those kinds, and fights it there with the weapon in hand.
    void Fight(const std::vector<TargetID>& kinds) {
        const Ref<EnemiesSpawner> haunt = NearestHaunt(kinds);
        ASSERT_TRUE(haunt) << "nowhere is a " << NameOf(kinds.front());
        player.WalkTo(haunt->Position(), 6);
        ASSERT_TRUE(RunUntil([&] { return haunt->SpawnedEnemy(); }, 3)) << NameOf(haunt->EnemyTargetID());
        // It may have fallen in a fight on the way.
        const Ref<GameObject> creature = haunt->SpawnedEnemy();
        for (int swing = 0; swing < 120 && creature && !IsDead(*creature); ++swing) {
            ASSERT_NO_FATAL_FAILURE(DrinkWhenHurt());
            Hunt(*this, *creature, 1);
        }
        ASSERT_TRUE(!creature || IsDead(*creature)) << NameOf(haunt->EnemyTargetID());
        if (creature) OnFelled(*creature);
    }

    /// Fights whatever is set on the player, nearest first, drinking potions when hurt.
    void FightOff() {
        constexpr int MostRounds = 60;
        for (int round = 0; round < MostRounds; ++round) {
            const std::vector<GameObject*> attackers = Attackers(AttackersReach);
            if (attackers.empty()) return;
            // The boss has a fight of its own.
            if (attackers.front()->GetComponent<Target>()->GetTargetID() == TargetID::SkeletonTowerBoss)
                return FightTheWarden();
            ASSERT_NO_FATAL_FAILURE(DrinkWhenHurt());
            Hunt(*this, *attackers.front(), 1);
        }
        FAIL() << "the fight goes on at " << GameModels().playerGO->Position().x << " "
               << GameModels().playerGO->Position().z;
    }

    /// Drinks a health potion from the bag when the fight goes badly, as a player does.
    void DrinkWhenHurt(float share = 0.4f) {
        const Models::PlayerHealthModel& health = *GameModels().playerHealthModel;
        for (int potion = 0; potion < 3 && health.Health() <= health.FullHealth() * share; ++potion) {
            if (!Provide("Potion Health")) return;
            ChooseInBag("Potion Health", "Consume");
            RunFor(1.1);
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

    /// What a recipe or a building takes is in the bag after this.
    virtual void Supply(std::string_view recipe) { GiveIngredients(recipe); }
    /// Puts one of the item in the bag, if it can; answers whether it did.
    virtual bool Provide(std::string_view item) { return Give(item) != nullptr; }
    /// Takes the tool or weapon of that name in hand, unless it is already there.
    virtual void TakeUp(std::string_view tool) {
        if (!PlayerWeapon() || PlayerWeapon()->Name() != tool) Wield(tool);
    }
    /// After a tree, rock or vein has been worked to its end.
    virtual void OnWorked(GameObject& /*source*/) {}
    /// After a creature that a step sent the player to has fallen.
    virtual void OnFelled(GameObject& /*creature*/) {}

    void Craft(const ItemDefinition& item) {
        Supply(item.Name());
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
            player.WalkTo(floor, 1);
            if (piece == "Wall") aim = floor + wallMiddles[walls++];
        } else {
            player.WalkTo(piece == "Foundation" ? site : Vec3(464.5f, 11.6f, 77.4f), 1);
            const Vec3 directions[] = {{0, 0, 4}, {0, 0, -3}, {3, 0, 0}, {-3, 0, 0}, {0, 0, 3}, {-3, 0, -3}};
            aim = GameModels().playerGO->Position() + directions[stations++];
        }
        Supply(piece);
        Go();
        ASSERT_EQ(GameModels().buildingModel->SelectedBuildingItem(), &Def(piece));
        const PieceBehaviour* placed = builder.PlaceAt(aim);
        ASSERT_TRUE(placed) << piece;
        if (piece == "Foundation") floor = placed->Position();
        builder.CloseWindow();
    }

    static int Scene() { return GameModels().sceneTransitionModel->CurrentSceneIndex(); }

    /// Walks to a door, and through it until the scene changes.
    void GoThrough(std::string_view door, int to) {
        const GameObject& way = FindObject(door);
        const Vec3 through = way.Position() + Axis::Up * 1.6f;
        player.WalkTo(way.Position() - way.Forward() * 3.0f, 0.5f);
        player.Track([&] { return through; }, 0, 8, [&] { return Scene() == to; });
        WaitForWorld();
        ASSERT_EQ(Scene(), to) << door << " from " << GameModels().playerGO->Position().x << " "
                               << GameModels().playerGO->Position().y << " " << GameModels().playerGO->Position().z;
        RunFor(1.2);
    }

    /// Opens the way with what it needs, if it is still shut.
    void UseDevice(std::string_view path, float height) {
        const GameObject& device = FindObject(path);
        if (!device.ActiveInHierarchy()) return;
        player.WalkTo(device.Position() - device.Forward() * 3.0f, 0.5f);
        player.LookAt(device.Position() + Axis::Up * height);
        RunFor(0.1);
        if (!ui.IsShown("Device Cursor")) return;
        ui.Tap("Device Cursor");
        RunFor(4);
    }

    /// Walks straight at a place, through a gate that has just opened, until there.
    void Rush(std::string_view path) {
        const Vec3 place = FindObject(path).Position();
        player.Track([&] { return place + Axis::Up * 1.6f; }, 0, 6,
                     [&] { return Distance(GameModels().playerGO->Position(), place) < 0.6f; });
        RunFor(0.3);
    }

    /// The runes, the three levers in their order and the archers' target open the way to the sanctum; the latch keeps
    /// it open behind.
    void SolveTheTemple() {
        for (const char* rune : {"Rune 1", "Rune 4"}) WalkAndPull(*this, rune);
        for (const char* lever : {"Moon Lever", "Flame Lever", "Sun Lever"}) WalkAndPull(*this, lever);
        Wield("Bow Wood");
        player.WalkTo(FindObject("Archers' Hall").Position() + Axis::Forward * 2.0f, 0.5f);
        player.LookAt(FindObject("Target").Position() + Axis::Up * 0.3f);
        player.HoldAttack(true);
        RunFor(1.5);
        player.HoldAttack(false);
        ASSERT_TRUE(RunUntil([] { return Find<PuzzlePart>("Timed Gate").IsOn(); }, 2));
        Rush("Sanctum");
        RunFor(5);
        WalkAndPull(*this, "Latch Lever");
        Wield("Sword Iron");
    }

    /// The boss waits on the tower's summit.
    void FightTheWarden() {
        GameObject& warden = *Ref(Find<EnemiesSpawner>("Warden").SpawnedEnemy());
        const GameObject& bubble = *warden.Find("Bubble");
        const Vec3 column = FindObject("Cover").Position();
        const Vec3 shelter = column + glm::normalize(Flat(column - warden.Position())) * 1.6f;
        const auto aim = [&] { return warden.Position() + Axis::Up * 1.2f; };
        const auto isDone = [&] { return IsDead(warden) || bubble.ActiveSelf(); };
        for (int swing = 0; swing < 200 && !IsDead(warden); ++swing) {
            // Its bubble strikes everything in sight of it, so the player hides behind a column until it bursts.
            if (bubble.ActiveSelf()) {
                player.HoldAttack(false);
                player.WalkTo(shelter, 0.4f);
                ASSERT_TRUE(RunUntil([&] { return !bubble.ActiveSelf(); }, 10));
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(DrinkWhenHurt());
            player.HoldAttack(true);
            player.Track(aim, 1.5f, 1, isDone);
            player.HoldAttack(false);
            player.Track(aim, 1.5f, 0.5, isDone);
        }
        ASSERT_TRUE(IsDead(warden));
    }

    void BoardLift() {
        const Vec3 lift = FindObject("Lift").Position();
        player.WalkTo(lift - Axis::Forward * 4.0f, 0.5f);
        Rush("Lift");
    }

    /// The guard room's lever opens the lift to the library, whose two studies open it to the summit.
    void ClimbTheTower() {
        WalkAndPull(*this, "Guard Room/Lever");
        BoardLift();
        Use(*this, "Lift/Up");
        WaitForLift(*this);
        Rush("Library");
        for (const char* lever : {"Sun Study/Lever", "Moon Study/Lever"}) WalkAndPull(*this, lever);
        BoardLift();
        Use(*this, "Lift/Up");
        WaitForLift(*this);
        Rush("Summit");
    }

    /// Rides the tower's lift down from the summit to the ground floor.
    void RideDown() {
        BoardLift();
        for (int floor = Find<TowerLift>().CurrentFloor(); floor > 0; --floor) {
            Use(*this, "Lift/Down");
            WaitForLift(*this);
        }
        Rush("Ground Floor");
    }

    void EnterScene(int scene) {
        if (Scene() == scene) return;
        if (Scene() == TowerScene && Find<TowerLift>().CurrentFloor() > 0) ASSERT_NO_FATAL_FAILURE(RideDown());
        if (Scene() != Island) {
            player.WalkTo(FindObject("Arrival").Position(), 0.6f);
            ASSERT_NO_FATAL_FAILURE(GoThrough("Way Out/Scene Door", Island));
        }
        const std::map<int, std::string> doors{{3, "Mine Door"}, {4, "Temple Door"}, {6, "Tower Door"}};
        if (scene == TowerScene) {
            UseDevice(Keg, 0.5f);
            UseDevice(Crystal, 0.2f);
        }
        if (scene != Island) ASSERT_NO_FATAL_FAILURE(GoThrough(doors.at(scene), scene));
    }

    void Reach(const std::string& event) {
        if (event.starts_with("Odo") || event.starts_with("Maren")) EnterScene(Island);
        RunFor(0.1);
        EXPECT_THAT(GameModels().pointersModel->ActivePointerDatas(), testing::Not(testing::IsEmpty())) << event;
        Go();
        const bool isOnIsland = GameModels().sceneTransitionModel->IsInDefaultScene();
        EXPECT_EQ(IsOpen(Views::ViewConfigID::Map), isOnIsland);
        ui.Tap(isOnIsland ? "Map Window/Close" : "Hub/Close");

        if (event == "OrcChiefFell") return DefeatTheOrcChief();
        if (event.starts_with("Odo")) return TalkTo("Odo");
        if (event.starts_with("Maren")) return TalkTo("Maren");
        const std::map<std::string, int> scenes{{"MineEntered", 3}, {"TempleEntered", 4}, {"TowerEntered", 6}};
        if (scenes.contains(event)) return EnterScene(scenes.at(event));

        for (const WorldEventSource* source : Engine::Get<Scenes>().FindComponents<WorldEventSource>()) {
            if (source->EventID() != event) continue;
            if (!dynamic_cast<const QuestInteractable*>(source)) {
                if (event == "SanctumReached") return SolveTheTemple();
                if (event == "SummitReached") return ClimbTheTower();
                // The blast itself tells the story that the way is open.
                if (event == "BridgeCrossed") {
                    UseDevice(Keg, 0.5f);
                    return RunFor(6);
                }
                player.WalkTo(source->Position(), 4);
                return RunFor(0.5);
            }
            // The sanctum's obelisk stands behind the temple's riddles.
            if (event == "SanctumReached") ASSERT_NO_FATAL_FAILURE(SolveTheTemple());
            player.WalkTo(source->Position() + Vec3(0, 0, 2.6f), 0.5f);
            player.LookAt(source->Position());
            ui.Tap("Interact Cursor");
            return RunFor(4.5);
        }
        FAIL() << "nothing here raises " << event;
    }

    /// The chief comes out of his tomb when the player steps into his hall.
    void DefeatTheOrcChief() {
        EnterScene(TempleScene);
        player.WalkTo(FindObject("Sanctum").Position());
        ASSERT_NO_FATAL_FAILURE(GoThrough("Stairs Down/Scene Door", HallScene));
        player.WalkTo(FindObject("Tomb Hall/Arena").Position(), 1.5f);
        ASSERT_TRUE(RunUntil([] { return FindObject("Orc Chief").ActiveSelf(); }, 2));
        GameObject& chief = FindObject("Orc Chief");
        for (int swing = 0; swing < 120 && !IsDead(chief); ++swing) {
            ASSERT_NO_FATAL_FAILURE(DrinkWhenHurt());
            Hunt(*this, chief, 1);
        }
        ASSERT_TRUE(IsDead(chief));
        RunFor(0.5);
        player.WalkTo(FindObject("Arrival").Position(), 0.6f);
        ASSERT_NO_FATAL_FAILURE(GoThrough("Way Out/Scene Door", TempleScene));
    }

    void TalkTo(const char* name) {
        const GameObject& npc = FindObject(name);
        player.WalkTo(npc.TransformPoint({0, 0, 1.8f}), 1.2f);
        // Some walk their rounds, and are followed until they are within a word's reach.
        const auto face = [&] { return npc.Position() + Axis::Up; };
        const auto isNear = [&] { return Distance(npc.Position(), GameModels().playerGO->Position()) < 2.2f; };
        player.Track(face, 1.4f, 20, isNear);
        player.LookAt(face);
        Step(2);
        ui.TapAt(Engine::Get<Input>().ScreenSize() / 2.0f);
        ASSERT_TRUE(RunUntil([] { return IsOpen(Views::ViewConfigID::Dialog); }, 2))
            << name << " " << Distance(npc.Position(), GameModels().playerGO->Position()) << " "
            << (GameModels().raycastModel->HitCollider() ? GameModels().raycastModel->HitCollider()->Owner().Path()
                                                         : "")
            << " " << fmt::format("{}", fmt::join(ui.ShownTexts(), "|"));
        const MainQuestData* quest = Storyline().FirstIncompleteQuest();
        const MainQuestStepData* step = &Storyline().ActiveStepOf(*quest);
        const auto isTold = [&] {
            return Storyline().GetQuestIsComplete(quest->id) || &Storyline().ActiveStepOf(*quest) != step;
        };
        for (int line = 0; line < 20 && IsOpen(Views::ViewConfigID::Dialog) && !isTold(); ++line) {
            ui.Tap("Dialog Window/Line");
            ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Option 1"); }, 1));
            ui.Tap("Option 1");
        }
        if (IsOpen(Views::ViewConfigID::Dialog)) ui.Tap("Dialog Window/Close");
        EXPECT_TRUE(isTold()) << name;
    }

    static constexpr int Island = 2;
    /// A player starts each step above this share of full health.
    static constexpr float HealthyShare = 0.6f;
    /// How near a creature that is after the player has to be for the player to turn and fight it.
    static constexpr float AttackersReach = 20;
    /// Where the blasting powder and the ward crystal are set down.
    static constexpr std::string_view Keg = "Rockfall/Charge/Keg Place", Crystal = "Magic Wall/Charge/Crystal Place";
    BuildingDriver builder{*this};
    Vec3 floor{};
    int walls = 0, stations = 0;
};

}  // namespace Veldra
