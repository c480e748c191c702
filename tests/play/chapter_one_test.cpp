#include "items/crafting/craft_model.h"
#include "items/crafting/craft_view.h"
#include "items/machines/craft_machine.h"
#include "play/storyline_fixture.h"
#include "world/creatures/enemies_model.h"
#include "world/creatures/enemy_rewards.h"

namespace Veldra {
namespace {

/// Plays the first chapter from the state that the tutorial leaves, with nothing handed over: every material is cut,
/// mined, picked or hunted, every rope, plank and meal is made through the crafting tab or at the machine that makes
/// it, and the machines run their own time. When a recipe asks for a level that the chapter's own steps have not yet
/// brought, the player hunts the nearest easy game until it is reached, and those kills are counted.
class ChapterOneTest : public StorylineTest {
protected:
    static int Level() { return GameModels().levelingModel->PlayerLevel(); }

    /// Keeps count of what the player kills, and of the experience that it brings.
    void WatchKills() {
        GameModels().enemiesModel->OnDeathFrom.Add(ThePlayer(), [this](Target* creature, Target* killer) {
            if (!creature || killer != ThePlayer()) return;
            ++kills;
            const auto* reward = creature->Owner().GetComponentInChildren<EnemyExperience>(Inactive::Include);
            killExperience += reward ? reward->Experience() : 0;
            killed.emplace_back(NameOf(creature->GetTargetID()));
            const std::vector<TargetID> wanted = WantedKinds();
            if (reward && std::ranges::find(wanted, creature->GetTargetID()) == wanted.end())
                wayExperience += reward->Experience();
        });
    }

    /// The kinds that the chapter's steps send the player to hunt.
    static std::vector<TargetID> WantedKinds() {
        std::vector<TargetID> kinds{TargetID::Rabbit, TargetID::Boar};
        for (const MainQuestData* quest : Storyline().ActiveChapterData()->quests) {
            for (const MainQuestStepData* step : quest->questStepDatas) {
                const IQuestConditionData* data = step->questConditionData.get();
                if (const auto* kill = dynamic_cast<const KillEnemyConditionData*>(data))
                    kinds.push_back(kill->enemyID);
                if (const auto* any = dynamic_cast<const KillEnemiesConditionData*>(data))
                    kinds.insert(kinds.end(), any->enemyIDs.begin(), any->enemyIDs.end());
            }
        }
        return kinds;
    }

    static std::vector<std::string> BagContents() {
        std::vector<std::string> contents;
        for (const ItemStack& stack : Bag().Stacks()) {
            if (stack) contents.push_back(fmt::format("{} {}", stack.amount, stack.Definition()->Name()));
        }
        return contents;
    }

    static int TotalExperience() {
        int total = GameModels().levelingModel->PlayerExperience();
        for (const auto& [at, info] : GameModels().levelingModel->LevelsData()) {
            if (at <= Level()) total += info.experience;
        }
        return total;
    }

    static int ExperienceFor(int level) {
        int total = 0;
        for (const auto& [at, info] : GameModels().levelingModel->LevelsData()) {
            if (at <= level) total += info.experience;
        }
        return total;
    }

    /// Where each raw material comes from, and what it is worked with.
    void Gather(const std::string& item, int missing) {
        if (item == "Wood" || item == "Palm Leaf") return StorylineTest::Gather("Palm", "Axe Stone");
        if (item == "Stone") return StorylineTest::Gather("Stone", "PickaxeStone");
        if (item == "Fiber") return Pick("Flax");
        if (item == "Hide" || item == "Meat") return Grind();
        if (item == "Plank") return Work("Workbanch", "Wood", 2 * ((missing + 1) / 2));
        if (item == "Meat Baked") return Work("Fire", "Meat", 1);
        if (CraftingRecipe::Find(item)) return MakeByHand(item);
        FAIL() << "nowhere to get " << item;
    }

    void Obtain(const std::string& item, int amount) {
        for (int tries = 0; InBag(item) < amount; ++tries) {
            ASSERT_LT(tries, 12) << "no more " << item << " after " << InBag(item);
            ASSERT_NO_FATAL_FAILURE(Gather(item, amount - InBag(item)));
        }
    }

    void Supply(std::string_view recipe) override {
        const CraftingRecipe& wanted = *Ref(CraftingRecipe::Find(recipe));
        for (const ItemDefinitionAmount& part : wanted.Ingredients()) {
            ASSERT_NO_FATAL_FAILURE(Obtain(part.definition->Name(), part.amount));
        }
        ASSERT_NO_FATAL_FAILURE(ReachLevelFor(wanted));
        fmt::print("{} at level {} with {} experience, {} kills beyond the steps\n", recipe, Level(),
                   GameModels().levelingModel->PlayerExperience(), extraKills);
    }

    bool Provide(std::string_view item) override {
        // Food and potions are what the player has found; what a step asks to have or eat is made.
        if (item == "Coconut" || item == "Potion Health") return InBag(item) > 0;
        Obtain(std::string(item), 1);
        return InBag(item) > 0;
    }

    void TakeUp(std::string_view tool) override {
        // The tutorial's stone tools stand in for the iron ones of the later chapters.
        const std::string name = tool == "Axe Iron"      ? "Axe Stone"
                                 : tool == "PickaxeIron" ? "PickaxeStone"
                                 : tool == "Sword Iron"  ? BestWeapon()
                                                         : std::string(tool);
        if (name.empty() || (PlayerWeapon() && PlayerWeapon()->Name() == name)) return;
        if (InBag(name) == 0) ASSERT_NO_FATAL_FAILURE(MakeByHand(name));
        ChooseInBag(name, "Equip");
        RunFor(1.2);
    }

    std::string BestWeapon() const {
        for (const char* weapon : {"Club", "Knife Stone", "Axe Stone"}) {
            if (InBag(weapon) > 0 || (PlayerWeapon() && PlayerWeapon()->Name() == weapon)) return weapon;
        }
        return "";
    }

    /// Palm crowns fall with leaves and coconuts about the stump; they are picked up.
    void OnWorked(GameObject& source) override {
        RunFor(2);
        for (int pickup = 0; pickup < 8; ++pickup) {
            ItemPickup* nearest = nullptr;
            for (ItemPickup* lying : Pickups()) {
                if (Distance(lying->Owner().Position(), source.Position()) > 8) continue;
                if (!nearest || DistanceToPlayer(lying->Owner()) < DistanceToPlayer(nearest->Owner())) nearest = lying;
            }
            if (!nearest) return;
            const Ref<GameObject> taken = &nearest->Owner();
            Approach(*taken, 0.1f);
            ui.Tap("Interact Cursor");
            RunFor(0.3);
            if (taken && taken->ActiveInHierarchy()) return;
        }
    }

    void OnFelled(GameObject& creature) override { LootRemains(*this, creature); }

    /// Taps through the crafting tab to the recipe, and makes it once.
    void MakeByHand(const std::string& item) {
        const CraftingRecipe& recipe = *Ref(CraftingRecipe::Find(item));
        for (const ItemDefinitionAmount& part : recipe.Ingredients()) {
            ASSERT_NO_FATAL_FAILURE(Obtain(part.definition->Name(), part.amount));
        }
        ASSERT_NO_FATAL_FAILURE(ReachLevelFor(recipe));
        const int before = InBag(item);
        ui.Tap("Craft Button");
        for (Views::RecipeButtonView* button : Find<Views::CraftView>().recipeButtons) {
            if (button->RecipeID() == recipe.ID()) ui.Tap(*button);
        }
        if (ui.IsShown("Unlock")) ui.Tap("Unlock");
        ui.Tap("Make");
        EXPECT_TRUE(RunUntil([&] { return InBag(item) > before; }, 5)) << item;
        ui.Tap("Hub/Close");
    }

    /// Hunts the nearest easy game until the recipe's level is reached, and counts those kills.
    void ReachLevelFor(const CraftingRecipe& recipe) {
        const int level = GameModels().craftModel->GetRecipeLevel(recipe.ID());
        // What the level would have cost had no creature that the steps do not name come at the player on the way.
        shortWithoutTheWay = std::max(shortWithoutTheWay, ExperienceFor(level) - (TotalExperience() - wayExperience));
        for (int kill = 0; Level() < level; ++kill) {
            ASSERT_LT(kill, 40) << recipe.Name() << " asks for level " << level;
            ASSERT_NO_FATAL_FAILURE(Grind());
            ++killsForLevels;
        }
    }

    /// One rabbit or boar that no step asked for, and what it leaves.
    void Grind() {
        ASSERT_NO_FATAL_FAILURE(Fight({TargetID::Rabbit, TargetID::Boar}));
        ++extraKills;
    }

    /// Loads the nearest built machine of that kind with what it works, waits out its time, and takes what it made.
    void Work(std::string_view machineName, const std::string& input, int amount) {
        CraftMachine* machine = nullptr;
        for (CraftMachine* built : Engine::Get<Scenes>().FindComponents<CraftMachine>()) {
            if (built->Owner().Name().find(machineName) == std::string::npos) continue;
            if (!machine || DistanceToPlayer(built->Owner()) < DistanceToPlayer(machine->Owner())) machine = built;
        }
        if (!machine) {
            Supply(machineName);
            builder.Choose(machineName);
            EnterScene(Island);
            ASSERT_TRUE(builder.PlaceAt(GameModels().playerGO->TransformPoint({0, 0, 3})) != nullptr) << machineName;
            builder.CloseWindow();
            return Work(machineName, input, amount);
        }
        ASSERT_NO_FATAL_FAILURE(Obtain(input, amount));
        player.WalkTo(machine->Owner().Position(), 1.8f);
        player.LookAt(machine->Owner().Position() + Axis::Up * 0.2f);
        RunFor(0.2);
        ui.Tap("Interact Cursor");
        ASSERT_TRUE(ui.IsShown("Machine Tab")) << machineName;
        const int before = InBag(input);
        Choose(SlotOf("Bag", input), "Move");
        if (ui.IsShown("Quantity Picker Popup")) PickAmount(amount);
        const double stepBefore = frameSeconds;
        frameSeconds = 0.1;
        const bool done = RunUntil([&] { return ui.IsShown("Outcome/Take") && !machine->IsCraftProcess(); }, 600);
        frameSeconds = stepBefore;
        ASSERT_TRUE(done) << machineName;
        ui.Tap("Outcome/Take");
        ui.Tap("Hub/Close");
        fmt::print("the {} took {} {}\n", machineName, before - InBag(input), input);
    }

    /// The hunts that no step asked for, and those of them that were made for a level alone.
    int extraKills = 0, killsForLevels = 0;
    /// Every kill by the player's hand, the steps' own and those on the way included.
    int kills = 0, killExperience = 0;
    std::vector<std::string> killed;
    /// What kills of kinds that no step names brought, and the most that the levels would then have been short of.
    int wayExperience = 0, shortWithoutTheWay = 0;
};

TEST_F(ChapterOneTest, TheChapterIsPlayedFromTheTutorialsEndWithAFewKillsToSpare) {
    BeginAfterTheTutorial();
    ASSERT_EQ(Storyline().ActiveChapterID(), 1);
    WatchKills();
    fmt::print("the tutorial leaves {}, with {} in hand\n", fmt::join(BagContents(), ", "), PlayerWeapon()->Name());
    ASSERT_NO_FATAL_FAILURE(PlayChapter());
    RecordProperty("ExtraKills", extraKills);
    RecordProperty("KillsForLevels", killsForLevels);
    fmt::print(
        "chapter 1 took {} kills beyond its quests ({} of them for a level), and ends at level {} with {} "
        "experience\n",
        extraKills, killsForLevels, Level(), GameModels().levelingModel->PlayerExperience());
    fmt::print("it killed {} in all, for {} experience: {}\n", kills, killExperience, fmt::join(killed, ", "));
    fmt::print(
        "{} experience came from creatures that no step names; without them the levels would have been short of "
        "{} at worst\n",
        wayExperience, shortWithoutTheWay);
    RecordProperty("ShortWithoutFightsOnTheWay", shortWithoutTheWay);
    EXPECT_LE(extraKills, 3);
    // Fights on the way are chance: the chapter's own steps bring its levels give or take a rabbit or three.
    const auto rabbit = Template<>::Named("Rabbit");
    ASSERT_TRUE(rabbit);
    const int rabbitExperience = Ref(rabbit->GetComponentInChildren<EnemyExperience>(Inactive::Include))->Experience();
    EXPECT_LE(shortWithoutTheWay, 3 * rabbitExperience);
    EXPECT_EQ(Storyline().ActiveChapterID(), 2);
}

}  // namespace
}  // namespace Veldra
