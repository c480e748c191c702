#include "driver/creature_driver.h"
#include "driver/tutorial_driver.h"
#include "framework/tutorial_model.h"
#include "framework/views/views_system.h"
#include "platform/character/character_locomotion.h"
#include "platform/inventory/inventory.h"
#include "platform/ui/rect_transform.h"
#include "player/controls/controls_models.h"
#include "player/damage/target.h"
#include "player/death/player_death_model.h"
#include "player/vitals/vitals.h"
#include "quests/pointers/pointers_model.h"
#include "quests/storyline/main_quests_model.h"
#include "support/items_fixture.h"
#include "world/creatures/enemies_model.h"
#include "world/creatures/enemies_spawner.h"

namespace Veldra {
namespace {

class TutorialTest : public ItemsFixture {
protected:
    void SetUp() override {
        tutorial = true;
        ItemsFixture::SetUp();
    }

    /// Walks out to the nearest wolves, and stands there without fighting back until they have killed the player.
    void FallToTheWolves() {
        const Ref<EnemiesSpawner> den = NearestHaunt({TargetID::Wolf});
        ASSERT_TRUE(den);
        if (ui.IsShown("Hub")) ui.Tap("Hub/Close");
        const auto isDead = [] { return GameModels().playerHealthModel->Health() <= 0; };
        player.WalkTo(den->Position(), 6, [&] { return isDead() || !Attackers(SightOfAWolf).empty(); });
        ASSERT_TRUE(RunUntil(isDead, 120));
    }

    static constexpr float SightOfAWolf = 14;
    TutorialDriver newcomer{*this};
};

TEST_F(TutorialTest, ANewcomerWhoFollowsTheHintsGetsThroughDespiteADeathAndARestart) {
    newcomer.PlayThrough(3);
    ASSERT_NO_FATAL_FAILURE(FallToTheWolves());
    RunFor(3);
    EXPECT_FALSE(ui.IsShown("Tutorial Hint"));
    ui.Tap("Death Window/Restart");
    newcomer.PlayThrough(7);
    RestartWorld(Hour);
    newcomer.PlayThrough(9);
    Bag().RemoveItem(Def("Meat"), InBag("Meat"));
    newcomer.PlayThrough(10);

    EXPECT_TRUE(GameModels().TutorialModel->IsTutorialComplete());
    EXPECT_EQ(InBag("Meat Baked"), 1);
    EXPECT_FALSE(ui.IsShown("Tutorial Hint"));
}

TEST_F(TutorialTest, ASaveThatCountsEveryLessonWithoutTheFlagLetsTheStorylineBegin) {
    GameModels().TutorialModel->SetCompletedStep(10);
    RestartWorld();
    EXPECT_TRUE(RunUntil([] { return GameModels().mainQuestsModel->IsInitialized(); }, 3));
    EXPECT_TRUE(GameModels().TutorialModel->IsTutorialComplete());
    EXPECT_FALSE(ui.IsShown("Tutorial Hint"));
}

TEST_F(TutorialTest, TheWordsOfAHintNeverCoverItsHand) {
    const auto areaOf = [](std::string_view path) {
        return RectTransform::Of(UiDriver::Target(path).object).ScreenRect();
    };
    int pointed = 0;
    newcomer.onHint = [&] {
        if (!ui.IsShown("Tutorial Hint/Note")) return;
        const Rect words = areaOf("Tutorial Hint/Note");
        for (const std::string hand : {"Tutorial Hint/Tap Hand", "Tutorial Hint/Drag Hand"}) {
            if (!ui.IsShown(hand)) continue;
            ++pointed;
            EXPECT_FALSE(words.Overlaps(areaOf(hand))) << UiDriver::TextOf("Tutorial Hint/Note");
            EXPECT_FALSE(words.Overlaps(areaOf(hand + "/Finger"))) << UiDriver::TextOf("Tutorial Hint/Note");
        }
        EXPECT_GE(words.min.y, 0) << UiDriver::TextOf("Tutorial Hint/Note");
    };
    newcomer.PlayThrough(10);
    EXPECT_GT(pointed, 10);
}

TEST_F(TutorialTest, TheHuntTakesANewcomerAboutAMinuteAtAWalk) {
    newcomer.PlayThrough(8);
    const double start = Time::Now();
    // The animal that is marked when the step begins, as a player sees it from where the fire was built.
    ASSERT_TRUE(RunUntil([] { return !GameModels().pointersModel->ActivePointerDatas().empty(); }, 3));
    const Vec3 marked = GameModels().pointersModel->ActivePointerDatas().front().pointerPosition->Position();
    const double walk = Distance(marked, GameModels().playerGO->Position()) / PlayerDriver::Character().WalkSpeed();
    newcomer.PlayThrough(9);
    // A walk to where the animal was, then a little time to strike it and to take the meat.
    EXPECT_LT(Time::Now() - start, walk + 20) << "the walk alone takes " << walk << " s";
    EXPECT_LT(Time::Now() - start, 60);
}

/// The hunt on the shipped world with every creature in it, crabs and boars too, and no harm kept off: begun where
/// the fire was built, or on the beach where a restart puts the player who died in it. The newcomer walks where the
/// mark points, by the joystick alone, turns to the animal once it can be seen close by, and leaves the striking to
/// the auto attack, as shipped. The seed varies how the creatures wander.
class TheHuntTest : public TutorialTest, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    void SetUp() override {
        options.seed = std::get<1>(GetParam());
        TutorialTest::SetUp();
    }

public:
    static std::string Name(const testing::TestParamInfo<ParamType>& info) {
        return fmt::format("{}Seed{}", std::get<0>(info.param) ? "OnTheBeach" : "ByTheFire", std::get<1>(info.param));
    }
};

TEST_P(TheHuntTest, ANewcomerWhoLetsTheAutoAttackStrikeHasTheMeatWithinAMinuteAndAHalfUnharmed) {
    newcomer.PlayThrough(8);
    if (std::get<0>(GetParam())) player.PlaceAt(GameModels().playerDeathModel->RestartPlayerPosition());
    ASSERT_TRUE(GameModels().autoAttackModel->UseAutoAttack());
    const Models::PlayerHealthModel& health = *GameModels().playerHealthModel;
    float lowest = health.Health();
    Target* const me = GameModels().playerGO->GetComponentInChildren<Target>();
    GameModels().playerHealthModel->OnChanged.Add(me, [&] { lowest = std::min(lowest, health.Health()); });
    // Remains that still hold meat are what the mark leads to, not an animal farther off.
    Ref<GameObject> remains;
    GameModels().enemiesModel->OnDeathFrom.Add(me, [&](Target* creature, Target*) {
        if (creature && creature->GetTargetID() == TargetID::Rabbit) remains = &creature->Owner();
    });
    int ledToTheRemains = 0;
    newcomer.onHint = [&] {
        const Inventory* loot = remains ? remains->GetComponentInChildren<Inventory>() : nullptr;
        if (!loot || loot->MainItemCollection().GetItemAmount(Def("Meat")) == 0) return;
        const auto& pointers = GameModels().pointersModel->ActivePointerDatas();
        ASSERT_EQ(pointers.size(), 1);
        EXPECT_TRUE(pointers.front().pointerPosition->IsChildOf(*remains));
        ++ledToTheRemains;
    };
    newcomer.letsTheAutoAttackStrike = true;
    const double start = Time::Now();
    newcomer.PlayThrough(9);
    const double took = Time::Now() - start;

    fmt::print("{}: the meat after {:.1f} s, the lowest health {:.0f} of {:.0f}\n",
               testing::UnitTest::GetInstance()->current_test_info()->name(), took, lowest, health.FullHealth());
    RecordProperty("Seconds", fmt::format("{:.1f}", took));
    RecordProperty("LowestHealth", fmt::format("{:.0f}", lowest));
    EXPECT_GE(InBag("Meat"), 1);
    EXPECT_LT(took, 90);
    EXPECT_GE(lowest, 70);
    EXPECT_GT(ledToTheRemains, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TheHuntTest, testing::Combine(testing::Bool(), testing::Range(1, 6)),
                         TheHuntTest::Name);

TEST_F(TutorialTest, TheBowIsExplainedUntilTheFirstShotAndNeverAgain) {
    const auto windows = [] { return GameViews().ActiveViews(Views::ViewConfigID::BowTutorial).size(); };
    Wield("Club");
    EXPECT_FALSE(ui.IsShown("Bow Tutorial"));
    Wield("Bow Wood");
    EXPECT_TRUE(ui.IsShown("Bow Tutorial"));
    // The window speaks of a tap on the screen: the attack button is no such tap.
    ui.Hold("Attack", 1);
    RunFor(1);
    EXPECT_EQ(windows(), 1);
    Wield("Bow Copper");
    EXPECT_EQ(windows(), 2);
    ui.Tap("Look Pad");
    RunFor(1);
    EXPECT_FALSE(ui.IsShown("Bow Tutorial"));
    RestartWorld();
    Wield("Bow Copper");
    EXPECT_FALSE(ui.IsShown("Bow Tutorial"));
}

}  // namespace
}  // namespace Veldra
