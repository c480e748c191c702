/*
 * Runs switches and the mechanisms they control in a small scene of its own, built from the JSON
 * text below instead of the game's world. Tests flip switches by name, let time pass, and read the
 * state and height of the parts.
 */
#include "support/engine_test.h"
#include "world/puzzles/puzzle_switches.h"

namespace Veldra {
namespace {

// The parts start at height 0 and have their on position at 2, so height shows how far a move has
// come. Door needs A on and B off. Broken names one switch but gives no onSwitchValues, which
// makes its lists uneven.
constexpr const char* Parts = R"({
  "templates": [
    {"name": "Part", "abstract": true, "PuzzleMovingObject": {"movingObject": ".", "playMovingAnimation": true, "onPosition": [0, 2, 0]}},
    {"name": "Flip", "extends": "Part", "abstract": true, "params": {"once": false}, "PuzzleSwitch": {"key": "$key", "useOnce": "$once"}}],
  "scenes": [{"name": "Puzzle", "buildIndex": 0, "children": [
    {"name": "A", "extends": "Flip", "params": {"key": "A"}},
    {"name": "B", "extends": "Flip", "params": {"key": "B"}},
    {"name": "Once", "extends": "Flip", "params": {"key": "Once", "once": true}},
    {"name": "Timed", "extends": "Flip", "params": {"key": "Timed"}, "PuzzleSwitchTimeReseter": {}},
    {"name": "Door", "extends": "Part", "PuzzleMovingMechanism": {"key": "Door", "puzzleSwitches": ["A", "B"], "onSwitchValues": [true, false]}},
    {"name": "Odd", "extends": "Flip", "params": {"key": "Odd"}},
    {"name": "Broken", "extends": "Part", "PuzzleMovingMechanism": {"key": "Broken", "puzzleSwitches": ["Odd"]}}]}]})";

class PuzzleTest : public EngineTest {
protected:
    void SetUp() override {
        BootFixture(Parts);
        Step(2);
    }

    static void Flip(std::string_view name) { Find<PuzzleSwitch>(name).Switch(); }
    static bool IsOn(std::string_view name) { return Find<PuzzlePart>(name).IsOn(); }
};

TEST_F(PuzzleTest, AMechanismFollowsItsSwitchesAtAnEvenPace) {
    Flip("A");
    EXPECT_FALSE(IsOn("Door"));
    // Half the height after 0.27 seconds means about 0.54 for the whole way at an even pace.
    RunFor(0.27);
    EXPECT_NEAR(FindObject("Door").Position().y, 1, 0.15);
    // With B on, the door's condition no longer holds, so it turns back from halfway and has 0.6
    // seconds to reach 0.
    Flip("B");
    RunFor(0.6);
    EXPECT_FALSE(IsOn("Door"));
    EXPECT_EQ(FindObject("Door").Position().y, 0);
}

TEST_F(PuzzleTest, ASwitchForOneUseStaysPutAndIsShownAtOnceAfterALoad) {
    Flip("Once");
    // No frame runs between the flip and the check, so Restore itself must put the part at its end
    // position.
    Find<PuzzleSwitch>("Once").Restore();
    Flip("Once");
    EXPECT_TRUE(IsOn("Once"));
    EXPECT_EQ(FindObject("Once").Position().y, 2);
}

TEST_F(PuzzleTest, ATimedSwitchWaitsAnewAfterEveryChange) {
    Flip("Timed");
    RunFor(1.5);
    // Off and on again at 1.5 seconds restarts the wait. The switch is still on 1.9 seconds later,
    // at 3.4, and off at 3.6; a wait counted from the first flip would already have ended.
    Flip("Timed");
    Flip("Timed");
    RunFor(1.9);
    EXPECT_TRUE(IsOn("Timed"));
    RunFor(0.2);
    EXPECT_FALSE(IsOn("Timed"));
}

TEST_F(PuzzleTest, AMechanismWithUnevenListsIsReportedAndNeverMoves) {
    Flip("Odd");
    Step(3);
    EXPECT_FALSE(IsOn("Broken"));
    // Exactly one error is expected, although three frames have run.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("do not match")));
}

}  // namespace
}  // namespace Veldra
