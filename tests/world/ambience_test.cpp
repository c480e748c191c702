/*
 * Listens to the island through its audio sources and the clips the engine reports as played. One
 * test moves the clock and then the player, and compares what each zone's source plays; the other
 * records the clips of a short walk and a jump. Each change is followed by some running time
 * before the sounds are read.
 */
#include <gmock/gmock.h>

#include "framework/models/models_holder.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/input/input.h"
#include "support/engine_test.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {
namespace {

class AmbienceTest : public EngineTest {
protected:
    void SetUp() override { BootWorld(); }

    static std::string Heard(const std::string& zone) {
        const auto& source = Find<AudioSource>("Island Ambience/" + zone);
        // A stopped source may still hold a clip, so silence is reported as an empty name.
        return source.IsPlaying() ? source.Clip()->Name() : "";
    }
};

TEST_F(AmbienceTest, TheIslandSoundsOfItsPlaceAndHour) {
    RunFor(3.5);
    EXPECT_EQ(Heard("Open Air"), "Birdsong");
    EXPECT_EQ(Heard("Shore"), "SurfAndGulls");
    EXPECT_EQ(Heard("Marsh"), "");
    EXPECT_FALSE(FindObject("Marsh/Gnats").ActiveSelf());

    GameModels().dayNightCycleModel->SetTime(0.9f);
    RunFor(1.5);
    EXPECT_EQ(Heard("Shore"), "SurfAndGulls");
    // The surf keeps its clip at the new hour, but its volume must be between 0.45 and 0.55.
    EXPECT_NEAR(Find<AudioSource>("Island Ambience/Shore").Volume(), 0.5, 0.05);

    player.PlaceAt({166, 15.5f, 541});
    RunFor(2);
    EXPECT_EQ(Heard("Open Air"), "Crickets");
    EXPECT_EQ(Heard("Shore"), "");
    EXPECT_EQ(Heard("Marsh"), "Frogs");
    EXPECT_LT(Distance(FindObject("Marsh/Gnats").Position(), GameModels().playerGO->Position()), 0.01f);
}

TEST_F(AmbienceTest, FeetAreHeardInTurnAndOnLanding) {
    RunFor(1);
    std::vector<std::string> steps;
    Engine::Get<Audio>().OnPlayed.Add(&Find<AudioListener>(), [&](const AudioClip& clip) {
        // Other clips are dropped, so birds or surf cannot break the exact order expected below.
        if (clip.Name().starts_with("Step") || clip.Name() == "Landing") steps.push_back(clip.Name());
    });
    const Vec3 start = GameModels().playerGO->Position();
    player.WalkTo(start + Vec3(0, 0, 7), 0.3f);
    RunFor(0.5);
    ui.PressKey(Key::Space);
    RunFor(1.5);
    EXPECT_THAT(steps, testing::ElementsAre("StepLeft", "StepRight", "StepLeft", "Landing"));
}

}  // namespace
}  // namespace Veldra
