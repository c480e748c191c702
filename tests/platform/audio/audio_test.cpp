/*
 * Checks sound from both ends: what a listener hears through a loopback device, and how long
 * sources play when there is no device. The content tests then synthesize each shipped sound and
 * look at its samples.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_device.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        BootFixture(R"({
          "sounds": [{"name": "Hum", "loop": 0.5, "layers": [{}]},
                     {"name": "Ding", "pitchVariation": 0, "layers": [{"length": 0.5}]}],
          "templates": [{"name": "Ears", "AudioListener": {}},
                        {"name": "Hive", "AudioSource": {"clip": "Hum", "loop": true, "playOnEnable": true}}]})");
    }

    /// The loudest sample in each ear, once the mixer's own fades are over.
    Vec2 Hear(AudioDevice& device) {
        // One frame runs first, so that the device hears the positions and volume set just before.
        Step();
        device.Render(0.2f);
        Vec2 peak;
        for (const Vec2 sample : device.Render(0.1f)) peak = glm::max(peak, glm::abs(sample));
        return peak;
    }
};

TEST_F(AudioTest, APlacedSoundIsHeardFromItsSideAndFadesWithDistance) {
    constexpr float Inaudible = 0.001f;
    // Set up before Hive is spawned, because its source starts playing as soon as it is enabled.
    AudioDevice* device = Engine::Get<Audio>().UseLoopback();
    ASSERT_TRUE(device);
    GameObject& ears = Spawn("Ears");
    GameObject& hive = Spawn("Hive", Vec3(5, 0, 0));
    const Vec2 near = Hear(*device);
    EXPECT_GT(near.y, 0.1f);
    EXPECT_GT(near.y, 2 * near.x);

    // Turning the listener around puts the sound, still on the same side of the world, at the
    // other ear: y was the louder one before, and now x is.
    ears.SetRotation(FromEuler({0, 180, 0}));
    hive.SetPosition({100, 0, 0});
    EXPECT_LT(glm::length(Hear(*device)), Inaudible);
    hive.SetPosition({20, 0, 0});
    const Vec2 far = Hear(*device);
    EXPECT_GT(far.x, 2 * far.y + Inaudible);
    EXPECT_LT(far.x, near.y / 2);

    Engine::Get<Audio>().SetListenerVolume(0);
    EXPECT_LT(glm::length(Hear(*device)), Inaudible);
}

TEST_F(AudioTest, WithoutADeviceSoundsStillEndOnTime) {
    AudioSource& source = *Spawn("Hive").GetComponent<AudioSource>();
    RunFor(2);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    source.PlayOneShot(GameContent().Find<AudioClip>("Ding"));
    // Ding lasts 0.5 seconds, so it must still play after 0.4 and be over after 0.6.
    RunFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioContent, ABrokenSoundIsAContentError) {
    EXPECT_THAT(ContentErrors(R"({"sounds": [{"name": "A", "layers": [{"pitch": [], "length": 1}]}]})"),
                testing::ElementsAre(testing::StartsWith("test.json: /sounds/0/layers: layer 0")));
}

TEST(AudioContent, EveryShippedSoundIsAudibleAndEndsWithoutAClick) {
    for (const AudioClip* clip : ShippedContent().All<AudioClip>()) {
        const std::vector<int16_t> samples = Synthesize(clip->Recipe());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The samples must span more than 327 steps, or the sound counts as silent.
        EXPECT_GT(highest - lowest, INT16_MAX / 100) << clip->Name();
        // Looping sounds are left out, since they have no end to fall silent at. Others must
        // finish within 655 steps of zero, as a sudden drop from a higher level is heard as a
        // click.
        if (clip->Recipe().loop == 0) EXPECT_LT(std::abs(samples.back()), INT16_MAX / 50) << clip->Name();
    }
}

}  // namespace
}  // namespace Veldra
