#include "world/puzzles/puzzle_switches.h"

// The components that flip switches by themselves.
namespace Veldra {
namespace {

void SwitchOff(PuzzleSwitch& puzzleSwitch) {
    if (puzzleSwitch.IsOn()) puzzleSwitch.Switch();
}

}  // namespace

struct PuzzleSwitchSetting {
    static void Describe(Schema<PuzzleSwitchSetting>& schema) {
        schema.Field(VELDRA_MEMBER(PuzzleSwitchSetting, puzzleSwitch)).Required();
        schema.Field(VELDRA_MEMBER(PuzzleSwitchSetting, neighbours));
    }

    Ref<PuzzleSwitch> puzzleSwitch;
    std::vector<Ref<PuzzleSwitch>> neighbours;
};

/// Lights out: flipping a switch flips its neighbours, and the reset switch turns them all off.
class PuzzleDiabloLikeController : public Component {
public:
    static void Describe(Schema<PuzzleDiabloLikeController>& schema) {
        schema.Field(VELDRA_MEMBER(PuzzleDiabloLikeController, switchSettings));
        schema.Field(VELDRA_MEMBER(PuzzleDiabloLikeController, resetSwitch)).Required();
    }

private:
    void OnEnable() override {
        for (const PuzzleSwitchSetting& setting : switchSettings) {
            Listen(setting.puzzleSwitch->OnIsOnChanged, this, &PuzzleDiabloLikeController::FlipNeighbours);
        }
        Listen(resetSwitch->OnIsOnChanged, this, &PuzzleDiabloLikeController::ResetIfAsked);
    }

    void FlipNeighbours(PuzzleSwitch& flipped) {
        if (isFlipping) return;
        const auto isFlipped = [&](const PuzzleSwitchSetting& setting) { return setting.puzzleSwitch == &flipped; };
        const auto setting = std::ranges::find_if(switchSettings, isFlipped);
        if (setting == switchSettings.end()) return;
        isFlipping = true;
        for (const Ref<PuzzleSwitch>& neighbour : setting->neighbours) neighbour->Switch();
        isFlipping = false;
    }

    void ResetIfAsked() {
        if (!resetSwitch->IsOn()) return;
        isFlipping = true;
        for (const PuzzleSwitchSetting& setting : switchSettings) SwitchOff(*setting.puzzleSwitch);
        isFlipping = false;
    }

    std::vector<PuzzleSwitchSetting> switchSettings;
    Ref<PuzzleSwitch> resetSwitch;
    /// Its own flips do not spread.
    bool isFlipping = false;
};

/// Lets a switch fall back some time after its last change.
class PuzzleSwitchTimeReseter : public Component {
public:
    static void Describe(Schema<PuzzleSwitchTimeReseter>& schema) {
        schema.Link(VELDRA_MEMBER(PuzzleSwitchTimeReseter, puzzleSwitch)).Required();
        schema.Field(VELDRA_MEMBER(PuzzleSwitchTimeReseter, resetTime));
        schema.Field(VELDRA_MEMBER(PuzzleSwitchTimeReseter, resetToValue));
    }

private:
    void OnEnable() override {
        Listen(puzzleSwitch->OnIsOnChanged, this, &PuzzleSwitchTimeReseter::RestartWait);
        // A switch that was saved before it fell back is restored without an event.
        RestartWait();
    }

    void OnDisable() override { StopAllRoutines(); }

    void RestartWait() {
        StopAllRoutines();
        StartRoutine(ResetLater());
    }

    Routine ResetLater() {
        co_await Seconds(resetTime);
        if (puzzleSwitch->IsOn() != resetToValue) puzzleSwitch->Switch();
    }

    Ref<PuzzleSwitch> puzzleSwitch;
    float resetTime = 2;
    bool resetToValue = false;
};

/// Lets all of its switches fall back when one is turned on out of order.
class PuzzleSwitchesSequenceReseter : public Component {
public:
    static void Describe(Schema<PuzzleSwitchesSequenceReseter>& schema) {
        schema.Field(VELDRA_MEMBER(PuzzleSwitchesSequenceReseter, switches));
        schema.Field(VELDRA_MEMBER(PuzzleSwitchesSequenceReseter, resetTimeDelay));
    }

private:
    void OnEnable() override {
        for (const Ref<PuzzleSwitch>& step : switches) {
            Listen(step->OnIsOnChanged, this, &PuzzleSwitchesSequenceReseter::CheckOrder);
        }
    }

    void OnDisable() override { StopAllRoutines(); }

    void CheckOrder() {
        if (std::ranges::is_partitioned(switches, [](const Ref<PuzzleSwitch>& step) { return step->IsOn(); })) return;
        StopAllRoutines();
        StartRoutine(ResetLater());
    }

    Routine ResetLater() {
        co_await Seconds(resetTimeDelay);
        // Last first: the order then never looks broken anew, which would undo the player's next try.
        for (auto step = switches.rbegin(); step != switches.rend(); ++step) SwitchOff(**step);
    }

    std::vector<Ref<PuzzleSwitch>> switches;
    float resetTimeDelay = 0.5f;
};

VELDRA_TYPE(PuzzleDiabloLikeController);
VELDRA_TYPE(PuzzleSwitchTimeReseter);
VELDRA_TYPE(PuzzleSwitchesSequenceReseter);

}  // namespace Veldra
