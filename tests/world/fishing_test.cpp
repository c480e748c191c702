/*
 * Plays the fishing mini game and the spear through the player's own controls where it can. With
 * the rod, a test stands at the pond, calls Cast to reach WaitBiting and then Play, which answers
 * the bite and steers the catch zone by a given rule until the game ends. The spear tests watch
 * when a caught fish is paid out, which is later than the hit, and when it swims again. Game() is
 * the shared state that they wait on.
 */
#include "framework/purchases/coins_model.h"
#include "platform/character/character_events.h"
#include "platform/render/camera.h"
#include "player/leveling/leveling.h"
#include "player/vitals/vitals.h"
#include "support/items_fixture.h"
#include "world/fishing/fish.h"
#include "world/fishing/fishing_mini_game_model.h"
#include "world/fishing/fp_spear.h"

namespace Veldra {
namespace {

using Models::FishingState;

const Vec3 PondCenter{512, 13.6f, 150};

class FishingTest : public ItemsFixture {
protected:
    static Models::FishingMiniGameModel& Game() { return *GameModels().fishingMiniGameModel; }
    bool RunUntilState(FishingState state) {
        return RunUntil([state] { return Game().State() == state; }, 15);
    }

    void StandAtThePondWithARod() {
        Wield("Fishing Rod");
        player.PlaceAt(PondCenter + Vec3(0, 1, -13));
        // Aims at the water 9 metres ahead, as the cast goes where the player looks.
        player.LookAt(PondCenter + Vec3(0, 0, -4));
    }

    void Cast() {
        ui.Hold("Attack", 0.2);
        ASSERT_TRUE(RunUntilState(FishingState::WaitBiting));
        RunFor(0.5);
    }

    /// Answers the bite, and then holds the button whenever `shouldHold` says so, looking ten times a second.
    void Play(const std::function<bool()>& shouldHold) {
        ASSERT_TRUE(RunUntilState(FishingState::Biting));
        const Vec2 button = ui.PointOn("Fishing Window/Pull");
        ui.Press(button);
        // The press above answers the bite and is still down when the loop begins, so held starts
        // as true.
        bool held = true;
        // At ten looks a second, 600 looks cap the game at one minute if it never ends.
        for (int look = 0; look < 600 && Game().IsFishing(); ++look) {
            // Touches the button only when the wish changes; the assignment flips held and its new
            // value picks press or release.
            if (shouldHold() != held) (held = !held) ? ui.Press(button) : ui.Release(button);
            RunFor(0.1);
        }
        if (held) ui.Release(button);
        RunFor(1);
    }
};

TEST_F(FishingTest, FollowingTheFishLandsItAndHoldingOnLosesIt) {
    StandAtThePondWithARod();
    Cast();
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
    const ItemDefinition& prize = *Game().FishingItem().itemDefinition;
    float zoneBefore = 0;
    Play([&] {
        // The drift is how far the zone moved since the last look, and three times that guesses
        // where it will be 0.3 seconds on. With the zone at 0.40, up from 0.35, the guess is 0.55,
        // so for a fish at 0.50 the button is let go before the zone overshoots.
        const float drift = Game().CatchZonePosition() - std::exchange(zoneBefore, Game().CatchZonePosition());
        return Game().CatchZonePosition() + 3 * drift < Game().FishPosition();
    });
    EXPECT_EQ(Bag().GetItemAmount(prize), 1);
    EXPECT_EQ(ui.TextOf("Fishing Result"), "Caught!");
    EXPECT_FALSE(ui.IsShown("Fishing Window"));

    Cast();
    // Holds while the fish is in the lower half and lets go in the upper, the reverse of following
    // it, so the zone is driven away.
    Play([] { return Game().FishPosition() < 0.5f; });
    EXPECT_EQ(ui.TextOf("Fishing Result"), "It got away...");
    EXPECT_EQ(Bag().Stacks().size(), 1u);
    RunFor(4);
    EXPECT_FALSE(ui.IsShown("Fishing Result"));
}

TEST_F(FishingTest, AMissedBiteComesAgainAndPullingEarlyGivesTheControlsBack) {
    StandAtThePondWithARod();
    Cast();
    ASSERT_TRUE(RunUntilState(FishingState::Biting));
    // Leaving the bite unanswered leads back to waiting and not to the end of the game.
    ASSERT_TRUE(RunUntilState(FishingState::WaitBiting));
    ui.Tap("Fishing Window/Pull");
    EXPECT_FALSE(Game().IsFishing());
    RunFor(1);

    // The player stands at -13, so this point is 3 metres behind, on land.
    player.LookAt(PondCenter + Vec3(0, 0, -16));
    ui.Hold("Attack", 0.2);
    RunFor(2);
    EXPECT_FALSE(Game().IsFishing()) << "the cast was on dry land";
    player.WalkTo(PondCenter + Vec3(0, 1, -20));
}

TEST_F(FishingTest, AHeldCastStartsOneAttemptAndDeathEndsIt) {
    StandAtThePondWithARod();
    GameModels().coinsModel->SetCoins(100);
    int attempts = 0;
    Game().OnStartFishing.Add(&Game(), [&attempts] { ++attempts; });
    const Vec2 attack = ui.PointOn("Attack");
    ui.Press(attack);
    ASSERT_TRUE(RunUntilState(FishingState::WaitBiting));
    // The button stays down well after the cast, which must not start a second attempt.
    RunFor(1.5);
    ui.Release(attack);
    EXPECT_EQ(attempts, 1);

    GameModels().playerHealthModel->SetHealth(0);
    // Checked without a step in between, so death has to end the game at once.
    EXPECT_FALSE(Game().IsFishing());
    RunFor(3);
    ui.Tap("Resurrect");
    RunFor(1);
    EXPECT_FALSE(ui.IsShown("Fishing Window"));
    // Cast asserts that it reaches WaitBiting, so this proves that fishing works again after the
    // resurrection.
    Cast();
}

TEST_F(FishingTest, AGameDecidedInItsFirstStepNeverEntersPulling) {
    FishingMiniGameSettings certain;
    // With no wait for the bite and full progress from the start, the game is won in its first
    // step. The pull tried afterwards must not revive it.
    certain.bitingIntervalMin = certain.bitingIntervalMax = 0;
    certain.startProgress = 1;
    const FishingItem perch{.itemDefinition = &Def("Fish Perch"), .fishingMiniGameSettings = &certain};
    Game().StarFishing(perch);
    Step();
    Game().TryStartPulling();
    EXPECT_EQ(Game().State(), FishingState::NotActive);
    EXPECT_EQ(InBag("Fish Perch"), 1);
}

TEST_F(FishingTest, ASpearedFishPaysOutAndComesBackLater) {
    Wield("Spear");
    player.PlaceAt({507, 13.8f, 142.5f});
    RunFor(1.5);
    const Ref<GameObject> fish = &Nearest("Swimming Perch");
    // No button is pressed, as the spear strikes by itself in reach. The fish keeps moving, so the
    // player turns to it again on each try, up to 100 times.
    for (int tries = 0; tries < 100 && fish->ActiveSelf(); ++tries) {
        player.WalkTo(fish->Position(), 2.2f);
        player.LookAt(fish->Position());
        RunFor(0.1);
    }
    ASSERT_FALSE(fish->ActiveSelf());
    EXPECT_EQ(GameModels().levelingModel->PlayerExperience(), 20);
    // Experience comes with the hit, while the fish itself reaches the bag only about a second
    // later.
    EXPECT_EQ(InBag("Fish Perch"), 0);
    RunFor(1.1);
    EXPECT_EQ(InBag("Fish Perch"), 1);

    // Out of reach, or the spear would take the next fish by itself.
    player.PlaceAt({500, 16, 130});
    const auto swimming = [this](double secondsAway) {
        RestartWorld(secondsAway);
        RunFor(1.5);
        return Engine::Get<Scenes>().FindComponents<Fish>().size();
    };
    const size_t soonAfter = swimming(10);
    // Ten seconds away is too short for the speared fish to return and an hour is enough, so the
    // counts differ by exactly that one.
    EXPECT_EQ(swimming(Hour), soonAfter + 1);
}

TEST_F(FishingTest, ASecondFishOnTheSpearPaysOutTheFirstAndPuttingTheSpearAwayPaysTheSecond) {
    Wield("Spear");
    player.PlaceAt({507, 13.8f, 142.5f});
    RunFor(1.5);
    const std::vector<Fish*> shoal = Engine::Get<Scenes>().FindComponents<Fish>();
    ASSERT_GE(shoal.size(), 2u);
    player.LookAt(PondCenter);
    const GameObject& eyes = GameModels().playerMainCamera->Owner();
    for (Fish* fish : {shoal[0], shoal[1]}) {
        fish->Owner().SetPosition(eyes.Position() + eyes.Forward() * 1.5f);
        RunFor(0.2);
        // Raises the animation's use event directly, so the strike lands at a known moment with
        // the fish held 1.5 metres before the camera.
        GameModels().playerGO->NamedEvent(CharacterEvents::OnAnimatorItemUse).Raise();
        ASSERT_FALSE(fish->Owner().ActiveSelf());
    }
    const auto caught = [] { return InBag("Fish Perch") + InBag("Fish Carp"); };
    // Two fish are hit but only one is paid: the second strike pays out the first fish, and the
    // second is still on the spear.
    EXPECT_EQ(caught(), 1);
    GameObject& spear = Find<FPSpear>().Owner();
    const GameObject& tip = *spear.Find("Tip");
    spear.SetActive(false);
    EXPECT_EQ(caught(), 2);
    EXPECT_EQ(tip.Children().size(), 1u) << "the second fish goes back to the pool only when the spear is held again";
    spear.SetActive(true);
    EXPECT_TRUE(tip.Children().empty());
}

}  // namespace
}  // namespace Veldra
