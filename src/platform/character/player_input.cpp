/*
 * Answers axes and buttons by name, behind one switch that an event of the owner sets. A virtual
 * control found under the name decides alone, even when it reads 0. Without one, an axis falls
 * back to the mouse or the keys, while a button reads as up.
 */
#include "platform/character/player_input.h"

#include "platform/character/character_events.h"
#include "platform/input/input.h"

namespace Veldra {

VELDRA_TYPE(PlayerInput);

void PlayerInput::KeyAxis::Describe(Schema<KeyAxis>& schema) {
    schema.Field(VELDRA_MEMBER(KeyAxis, negative));
    schema.Field(VELDRA_MEMBER(KeyAxis, positive));
}

void PlayerInput::Describe(Schema<PlayerInput>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerInput, keyAxes));
    schema.Field(VELDRA_MEMBER(PlayerInput, lookVectorMode));
    schema.Field(VELDRA_MEMBER(PlayerInput, disableCursor));
}

void PlayerInput::OnEnable() {
    Listen(Owner().NamedEvent(CharacterEvents::OnEnableGameplayInput), this, &PlayerInput::EnableGameplayInput);
}

float PlayerInput::GetAxis(std::string_view name) const {
    if (!gameplayInputEnabled) return 0;
    const VirtualControl* control = Engine::Get<VirtualControlsManager>().Find(name);
    return control ? control->GetAxis(name) : DeviceAxis(name);
}

bool PlayerInput::Button(std::string_view name, ButtonAction action) const {
    const VirtualControl* control = Engine::Get<VirtualControlsManager>().Find(name);
    return gameplayInputEnabled && control && control->GetButton(action);
}

float PlayerInput::DeviceAxis(std::string_view name) const {
    const Input& input = Engine::Get<Input>();
    // A free cursor does not turn the view. The look names are settled here, before the key axes
    // are searched.
    if (name == InputNames::LookX) return input.CursorLocked() ? input.MouseDelta().x : 0;
    if (name == InputNames::LookY) return input.CursorLocked() ? input.MouseDelta().y : 0;

    const KeyAxis* axis = FindIn(keyAxes, name);
    // An unknown axis reads as 0 and is no error.
    if (!axis) return 0;
    const auto pull = [&](const std::vector<Key>& keys) {
        return std::ranges::any_of(keys, [&](Key key) { return input.IsHeld(key); }) ? 1.0f : 0.0f;
    };
    // Several held keys on one side count as one, and opposite sides cancel out: 1 - 1 = 0.
    return pull(axis->positive) - pull(axis->negative);
}

Vec2 PlayerInput::CurrentLookVector() const {
    // The manual vector is returned as it was last set, without passing through GetAxis and its
    // switch.
    if (lookVectorMode == LookVectorMode::Manual) return manualLookVector;
    return {GetAxis(InputNames::LookX), GetAxis(InputNames::LookY)};
}

}  // namespace Veldra
