/*
 * Steps tweens frame by frame and checks the exact heights and callback counts they give. SetUp
 * boots an engine with one object, Rise starts a tween on it, and HeightsOver advances the frames
 * and records where the object stands after each. Delays, loops, pauses, sequences and callbacks
 * that disturb the running tweens are covered.
 */
#include "platform/tween/tween.h"

#include "support/engine_test.h"

namespace Veldra {
namespace {

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        // An eighth of a second is exact in binary, so a 0.25 second tween ends on its second
        // frame and heights compare with plain equality.
        frameSeconds = 0.125;
        BootFixture();
        object = &GameObject::Create("Moved");
    }

    // The height is a target, not a distance: Rise(0, ...) from 4 moves down.
    Tween Rise(float height, float seconds) {
        return Tweens::LocalMoveY(*object, height, seconds).SetEase(Ease::Linear);
    }

    std::vector<float> HeightsOver(int frames) {
        std::vector<float> heights;
        for (int i = 0; i < frames; ++i) {
            Step();
            heights.push_back(object->Position().y);
        }
        return heights;
    }

    Ref<GameObject> object;
    int completions = 0;
};

TEST_F(TweenTest, AYoyoWaitsOnceAndCompletesOnce) {
    const Tween tween = Rise(2, 0.25f).SetDelay(0.25f).SetLoops(3, LoopType::Yoyo);
    tween.OnComplete(object.Get(), [this] { ++completions; });
    // Two frames of delay, then three legs of two frames each: up, down, up. The delay is not
    // repeated between legs, and the ninth frame shows that the object rests at 2.
    EXPECT_THAT(HeightsOver(9), testing::ElementsAre(0, 0, 1, 2, 1, 0, 1, 2, 2));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveDuringAPause) {
    Time::SetScale(0);
    Rise(1, 0.25f);
    Tweens::Scale(*object, Vec3(3), 0.25f).SetUnscaled();
    Step(2);
    EXPECT_EQ(object->Position().y, 0);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
}

TEST_F(TweenTest, EachLoopOfASequenceStartsAfresh) {
    Tweens::Sequence(object)
        .Append(Rise(4, 0))
        .AppendInterval(0.25f)
        .Append(Rise(0, 0.25f).OnComplete(object.Get(), [this] { ++completions; }))
        .SetLoops(Tween::Forever);
    // The fourth frame would end at 0, but the loop restarts in that same frame and its
    // zero-length first tween puts the object back at 4.
    EXPECT_THAT(HeightsOver(8), testing::ElementsAre(4, 4, 2, 4, 4, 4, 2, 4));
    EXPECT_EQ(completions, 2);
    Tweens::Kill(object);
    // Killing leaves the object where it stood and does not rewind it.
    EXPECT_THAT(HeightsOver(4), testing::Each(4));
}

TEST_F(TweenTest, ACallbackMayKillStartAndDestroy) {
    Rise(1, 0.125f).OnComplete(object.Get(), [this] {
        Tweens::Kill(object);
        // These callbacks are tied to Scenes and not to the object, so a count of zero shows that
        // the tweens themselves ended with the object.
        for (int i = 0; i < 50; ++i) Rise(5, 0.25f).OnComplete(&Engine::Get<Scenes>(), [this] { ++completions; });
        Destroy(object.Get());
    });
    // Due in the same frame as the first tween, whose callback kills it before it can complete.
    Rise(9, 0.125f).OnComplete(object.Get(), [this] { ++completions; });
    Step(5);
    EXPECT_FALSE(object);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Veldra
