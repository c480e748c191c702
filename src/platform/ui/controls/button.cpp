/*
 * Turns pointer events into taps for buttons and toggles. Selectable shades the control on press
 * and release, and on a click calls Tapped if AcceptsInput agrees; Button then raises its two
 * events, and Toggle flips its state. Both setters of Toggle rely on SetIsOnWithoutNotify, which
 * keeps the state and the objects that show it in step.
 */
#include "platform/ui/controls/button.h"

#include "platform/ui/canvas.h"

namespace Veldra {

VELDRA_TYPE(Button);
VELDRA_TYPE(Toggle);

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field(VELDRA_MEMBER(Selectable, interactable));
    schema.Field(VELDRA_MEMBER(Selectable, pressedShade));
    schema.Field(VELDRA_MEMBER(Selectable, lockedShade));
}

void Selectable::SetInteractable(bool value) {
    if (Change(interactable, value)) ShowState(false);
}

bool Selectable::AcceptsInput() const {
    return interactable && Owner().ActiveInHierarchy() && !CanvasGroup::Locks(Owner());
}

void Selectable::OnPointerDown(const PointerEvent&) { ShowState(AcceptsInput()); }

void Selectable::OnPointerUp(const PointerEvent&) { ShowState(false); }

void Selectable::OnPointerClick(const PointerEvent&) {
    // Asked again here, since the control may have been locked between press and click.
    if (AcceptsInput()) Tapped();
}

void Selectable::ShowState(bool pressed) {
    // Only the control's own flag darkens it at rest; a lock by a group above leaves the shade at
    // 1.
    const float restingShade = interactable ? 1 : lockedShade;
    Rectangle().SetShade(pressed ? pressedShade : restingShade);
}

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Selectable>();
    schema.Field(VELDRA_MEMBER(Button, onClick));
}

void Button::Tapped() {
    OnClick.Raise();
    onClick.Raise();
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Selectable>();
    schema.Field(VELDRA_MEMBER(Toggle, isOn));
    schema.Field(VELDRA_MEMBER(Toggle, whenOn));
    schema.Field(VELDRA_MEMBER(Toggle, whenOff));
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Brings both objects in line with the stored state without reporting a change.
    SetIsOnWithoutNotify(isOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace Veldra
