#pragma once

#include "platform/character/virtual_controls.h"

namespace Veldra {

class Ability;
class CharacterItem;

/// The button that the character's use ability reads. It is fed by the attack controls and the auto attack, and lets go
/// for a moment after each swing or shot, so that holding a control strikes again and again.
class AttackInputManager : public VirtualControl {
public:
    static void Describe(Schema<AttackInputManager>& schema);

    bool GetButton(ButtonAction action) const override { return state.Answer(action); }
    void AttackButtonDown();
    void AttackButtonUp() { state.Set(false); }

private:
    void Awake() override { RegisterButton(useAbilityInputName); }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { AttackButtonUp(); }
    void Update() override;
    void OnItemEquipped(CharacterItem* item, int slot);
    bool IsReleaseDue(bool fire) const;
    void Block(float seconds);

    float attackDisabledAfterEquipTime = 0.5f;
    std::string useAbilityInputName = "Fire5";
    float shootableChargeTime = 0.5f;

    Ref<Ability> useItem, equipUnequipItem;
    ButtonState state;
    double blockedUntil = 0;
    double pressStartTime = 0;
    /// An attack control was held in the last frame.
    bool attackButtonPressed = false;
    bool isShootableWeapon = false;
};

}  // namespace Veldra
