/*
 * Keeps the saved on/off state of switches and of the mechanisms that depend on them. A flip
 * stores the state, raises the event and then moves the visible object. A mechanism hears its
 * switches' events, waits a frame and compares all of them with the required positions.
 */
#include "world/puzzles/puzzle_switches.h"

#include "player/damage/damage.h"
#include "world/puzzles/puzzle_moving_object.h"

namespace Veldra {

void PuzzlePartData::Describe(Schema<PuzzlePartData>& schema) {
    schema.Field(VELDRA_MEMBER(PuzzlePartData, isOn));
    schema.Field(VELDRA_MEMBER(PuzzlePartData, switchUsed));
}

void PuzzlePart::Describe(Schema<PuzzlePart>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(PuzzlePart, useOnce));
    schema.Link(VELDRA_MEMBER(PuzzlePart, puzzleMovingObject)).Required();
}

void PuzzlePart::ApplyData(const std::string& text) {
    Saved::ApplyData(text);
    // The base call has to come first, as IsOn reads the data it restores.
    puzzleMovingObject->SeIsOnWithoutAnimation(IsOn());
}

void PuzzlePart::SetIsOn(bool value) {
    if (std::exchange(data.isOn, value) == value) return;
    // The state is already stored here, so listeners that ask IsOn get the new value.
    RaiseChanged();
    puzzleMovingObject->SetIsOn(IsOn());
}

VELDRA_TYPE(PuzzleSwitch);

void PuzzleSwitch::Switch() {
    // The one-use rule is kept here and not in SetIsOn, so a direct SetIsOn still changes a spent
    // switch.
    if (IsFrozen()) return;
    SetIsOn(!IsOn());
    data.switchUsed = true;
}

VELDRA_TYPE(PuzzleMovingMechanism);

void PuzzleMovingMechanism::Describe(Schema<PuzzleMovingMechanism>& schema) {
    schema.Base<PuzzlePart>();
    schema.Field(VELDRA_MEMBER(PuzzleMovingMechanism, puzzleSwitches));
    schema.Field(VELDRA_MEMBER(PuzzleMovingMechanism, onSwitchValues));
}

void PuzzleMovingMechanism::OnEnable() {
    for (const Ref<PuzzleSwitch>& watched : puzzleSwitches) {
        Listen(watched->OnIsOnChanged, this, &PuzzleMovingMechanism::RestartCheck);
    }
}

void PuzzleMovingMechanism::RestartCheck() {
    // Drops a check that is still waiting, so several flips in one frame lead to a single verdict.
    StopAllRoutines();
    StartRoutine(CheckSwitches());
}

Routine PuzzleMovingMechanism::CheckSwitches() {
    if (IsFrozen()) co_return;
    // Switches that flip together are judged together.
    co_await NextFrame();
    if (puzzleSwitches.size() != onSwitchValues.size()) {
        Log::Error("Error: switches count and switches values count do not match");
        co_return;
    }
    const auto standsAt = [](const Ref<PuzzleSwitch>& watched, bool required) { return watched->IsOn() == required; };
    // Compared pair by pair: with {true, false} required, on and off match, while on and on do
    // not.
    const bool matches = std::ranges::equal(puzzleSwitches, onSwitchValues, standsAt);
    // Leaving here without a change also leaves switchUsed alone, so a one-use mechanism is spent
    // by a real change only.
    if (matches == IsOn()) co_return;
    SetIsOn(matches);
    data.switchUsed = true;
}

/// Flips a switch at every hit.
class DamageablePuzzleSwitch : public Component, public IDamageable {
public:
    static void Describe(Schema<DamageablePuzzleSwitch>& schema) {
        schema.Link(VELDRA_MEMBER(DamageablePuzzleSwitch, puzzleSwitch)).Required();
    }

    // The damage amount plays no part.
    void DoDamage(const DamageInfo&) override { puzzleSwitch->Switch(); }

private:
    Ref<PuzzleSwitch> puzzleSwitch;
};

VELDRA_TYPE(DamageablePuzzleSwitch);

}  // namespace Veldra
