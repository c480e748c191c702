#pragma once

#include "platform/character/player_input.h"
#include "platform/storage/saver.h"

namespace Veldra::Models {

struct ControllsData {
    static void Describe(Schema<ControllsData>& schema);

    float sensitivity = 100;
};

/// How far a swipe on the look pad turns the view.
class ControllsModel : public Saved<ControllsData> {
public:
    static void Describe(Schema<ControllsModel>& schema);

    float Sensitivity() const { return data.sensitivity; }
    void SetSensitivity(float value);
    float MinSensitivity() const { return minSensitivity; }
    float MaxSensitivity() const { return maxSensitivity; }

private:
    float minSensitivity = 20;
    float maxSensitivity = 20;
};

/// Where everything that reads the player's input finds it.
class PlayerInputReferenceModel : public Component {
public:
    static void Describe(Schema<PlayerInputReferenceModel>& schema);

    Veldra::PlayerInput& PlayerInput() const { return *playerInput; }

private:
    Ref<Veldra::PlayerInput> playerInput;
};

struct AutoAttackData {
    static void Describe(Schema<AutoAttackData>& schema);

    bool useAutoAttack = true;
};

/// Whether the player wants to strike at a target without being told to, and whether that is happening now.
class AutoAttackModel : public Saved<AutoAttackData> {
public:
    bool UseAutoAttack() const { return data.useAutoAttack; }
    void SetUseAutoAttack(bool value);
    bool AutoAttackActive() const { return autoAttackActive; }
    void SetAutoAttackActive(bool value);

    Event<> OnUseAutoAttackChanged;
    Event<> OnAutoAttackActiveChanged;

private:
    void OnApplied() override { OnUseAutoAttackChanged.Raise(); }

    bool autoAttackActive = false;
};

}  // namespace Veldra::Models
