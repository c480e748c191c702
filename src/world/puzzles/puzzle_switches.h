#pragma once

#include "platform/storage/saver.h"

namespace Veldra {

class PuzzleMovingObject;

struct PuzzlePartData {
    static void Describe(Schema<PuzzlePartData>& schema);

    bool isOn = false;
    /// Set by the first change.
    bool switchUsed = false;
};

/// A saved state of a puzzle, on or off, that a moving object shows.
class PuzzlePart : public Saved<PuzzlePartData> {
public:
    static void Describe(Schema<PuzzlePart>& schema);

    bool IsOn() const { return data.isOn; }
    /// Shows the state at once, and raises no event.
    void ApplyData(const std::string& text) override;

protected:
    bool IsFrozen() const { return useOnce && data.switchUsed; }
    void SetIsOn(bool value);
    virtual void RaiseChanged() = 0;

private:
    bool useOnce = false;
    Ref<PuzzleMovingObject> puzzleMovingObject;
};

/// A lever, a rune or a target that the player flips.
class PuzzleSwitch : public PuzzlePart {
public:
    using PuzzlePart::SetIsOn;

    /// Flips it, unless it is for one use and has had it.
    void Switch();

    Event<PuzzleSwitch&> OnIsOnChanged;

private:
    void RaiseChanged() override { OnIsOnChanged.Raise(*this); }
};

/// A gate or the like, which is on while each of its switches stands in the required position.
class PuzzleMovingMechanism : public PuzzlePart {
public:
    static void Describe(Schema<PuzzleMovingMechanism>& schema);

    Event<> OnIsOnChanged;

private:
    void OnEnable() override;
    void RaiseChanged() override { OnIsOnChanged.Raise(); }
    void RestartCheck();
    Routine CheckSwitches();

    std::vector<Ref<PuzzleSwitch>> puzzleSwitches;
    std::vector<bool> onSwitchValues;
};

}  // namespace Veldra
