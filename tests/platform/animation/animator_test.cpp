/*
 * Plays a small doll through its animator and checks the states, bone heights and event counts
 * that come out. Clip values are added to a bone's resting position, so each expected height is a
 * sum: Arm rests at 1 and Leg at 0. The last tests need no doll and check key sampling and content
 * errors directly.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animator_controller.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CueCounter : public Component {
public:
    static void Describe(Schema<CueCounter>& schema) { schema.Method(VELDRA_MEMBER(CueCounter, CountCue)); }
    void CountCue(int amount) { count += amount; }

    int count = 0;
};

class MarkLifting : public StateMachineBehaviour {
    void OnStateEnter(Animator& animator) const override { animator.SetInteger("Mark", 2); }
};

VELDRA_TYPE(CueCounter);
VELDRA_TYPE(MarkLifting);

// Low's event adds 100 and Lift's adds 1, so a single count tells how often each clip has fired.
constexpr std::string_view Fixture = R"({
  "clips": [
    {"name": "Low", "loop": true, "bones": {"Arm": {"y": 0}}, "events": [{"at": 0.5, "call": "CountCue", "argument": 100}]},
    {"name": "High", "loop": true, "bones": {"Arm": {"y": 4}}},
    {"name": "Lift", "bones": {"Arm Leg": {"y": [0, 2]}}, "events": [{"at": 1, "call": "CountCue", "argument": 1}]},
    {"name": "Kick", "bones": {"Leg": {"y": 10}}}],
  "animators": [{"name": "Doll", "layers": [
    {"states": [
       {"name": "Move", "fade": 0, "blendBy": "Speed", "blend": [{"at": 0, "clip": "Low"}, {"at": 2, "clip": "High"}]},
       {"name": "Lift", "fade": 0, "clip": "Lift", "next": "Move", "behaviours": ["MarkLifting"]},
       {"name": "Rest", "fade": 1}],
     "transitions": [{"to": "Lift", "trigger": "Go"}, {"from": ["Move"], "to": "Rest", "when": {"Mark": 7}}]},
    {"name": "Over", "weight": 0, "states": [{"name": "Kick", "clip": "Kick"}, {"name": "Gone"}],
     "transitions": [{"to": "Gone", "trigger": "Go"}]},
    {"name": "Extra", "weight": 0, "additive": true, "states": [{"name": "High", "clip": "High"}]}]}],
  "templates": [{"name": "Doll", "CueCounter": {}, "children": [
    {"name": "Rig", "Animator": {"controller": "Doll"},
     "children": [{"name": "Arm", "position": [0, 1, 0]}, {"name": "Leg"}]}]}]})";

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        BootFixture(Fixture);
        Spawn("Doll");
        animator = &Find<Animator>();
    }
    static float HeightOf(std::string_view bone) { return FindObject(bone).LocalPosition().y; }

    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerPlaysAStateOnceInEveryLayerAndItsEventReachesAParent) {
    animator->SetTrigger("Go");
    RunFor(0.5);
    EXPECT_EQ(animator->CurrentState(), "Lift");
    EXPECT_EQ(animator->CurrentState(1), "Gone");
    EXPECT_EQ(animator->GetInteger("Mark"), 2);
    // Halfway through Lift its curve is at 1, and Arm's resting height adds 1.
    EXPECT_NEAR(HeightOf("Arm"), 2, 0.06f);

    RunFor(0.7);
    EXPECT_EQ(animator->CurrentState(), "Move");
    // Lift's event lies at its very end and must still fire, once, before Move takes over.
    EXPECT_EQ(Find<CueCounter>().count, 1);
    RunFor(2);
    // Move has now run for about 2.2 seconds, so Low has passed its 0.5 mark twice: 2 * 100 + 1.
    EXPECT_EQ(Find<CueCounter>().count, 201);
}

TEST_F(AnimatorTest, BlendsByParameterLayerWeightAndFade) {
    animator->SetFloat("Speed", 1);
    animator->SetLayerWeight(animator->GetLayerIndex("Over"), 0.5f);
    animator->SetLayerWeight(animator->GetLayerIndex("Extra"), 0.25f);
    Step();
    // Resting height 1, then 2 from Speed 1 halfway between Low at 0 and High at 4, then 1 from a
    // quarter of the additive High. Over does not move Arm, but adds half of Kick's 10 to Leg.
    EXPECT_FLOAT_EQ(HeightOf("Arm"), 1 + 2 + 1);
    EXPECT_FLOAT_EQ(HeightOf("Leg"), 5);

    // Starts the change to Rest, which fades over one second. After half of it, the 2 from the
    // blend is down to 1.
    animator->SetInteger("Mark", 7);
    RunFor(0.5);
    EXPECT_NEAR(HeightOf("Arm"), 1 + 1 + 1, 0.06f);
}

TEST_F(AnimatorTest, RebindForgetsEverythingAndPausingHoldsThePose) {
    animator->SetLayerWeight(1, 1);
    animator->SetTrigger("Go");
    RunFor(0.5);
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(animator->CurrentState(), "Lift");

    animator->Rebind();
    // Advancing by zero poses the bones without letting any time pass.
    animator->Advance(0);
    EXPECT_EQ(animator->CurrentState(), "Move");
    EXPECT_EQ(animator->GetInteger("Mark"), 0);
    EXPECT_EQ(HeightOf("Arm"), 1);
    // Leg would be at 10 if the weight given to Over had outlived the rebind.
    EXPECT_EQ(HeightOf("Leg"), 0);
}

TEST(AnimationKeysTest, PassThroughTheirKeysWithoutOvershooting) {
    const AnimationKeys keys{{0, 10, 10, -4}};
    const std::vector<float> times{0, 0.1f, 0.6f, 0.8f};
    // Lies between two equal keys, where a smooth curve could swing above 10.
    EXPECT_FLOAT_EQ(keys.Sample(0.35f, times, false), 10);
    // Past the last time, 0.8, the last key holds.
    EXPECT_FLOAT_EQ(keys.Sample(1, times, false), -4);
    // Without times the keys are spread evenly. In a loop, four keys are 0.25 apart, so this is
    // the second one.
    EXPECT_FLOAT_EQ(keys.Sample(0.25f, {}, true), 10);
    // The end of a loop leads back to the first key, 0, and not to the last, -4.
    EXPECT_NEAR(keys.Sample(0.999f, times, true), 0, 0.1f);
}

TEST(AnimationContentTest, ReportsUnknownStatesAndMethods) {
    EXPECT_THAT(
        ContentErrors(R"({"animators": [{"name": "A", "layers": [{"states": [{"name": "S", "next": "T"}]}]}]})"),
        ElementsAre(HasSubstr("no state named \"T\"")));
    EXPECT_THAT(ContentErrors(R"({"clips": [{"name": "C", "events": [{"call": "Nothing"}]}]})"),
                ElementsAre(HasSubstr("no method named \"Nothing\"")));
}

}  // namespace
}  // namespace Veldra
