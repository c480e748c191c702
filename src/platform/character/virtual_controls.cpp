/*
 * Keeps button states by frame and links input names to the controls that answer for them. A
 * control registers its names through VirtualControl, which hands them to the engine's
 * VirtualControlsManager. Find then picks a control by name at the time of asking, so enabling or
 * disabling one needs no new registration.
 */
#include "platform/character/virtual_controls.h"

#include "platform/core/log.h"

namespace Veldra {

void ButtonState::Set(bool isPressed) {
    // Setting the same state again keeps the old frame, so a held button doesn't count as newly
    // pressed.
    if (pressed == isPressed) return;
    pressed = isPressed;
    frame = Time::Frame();
}

bool ButtonState::Answer(ButtonAction action) const {
    if (action == ButtonAction::Held) return pressed;
    // Pressed in frame 10, it answers WentDown in frame 10 only. If it is also released in that
    // frame, only WentUp is answered.
    return frame == Time::Frame() && pressed == (action == ButtonAction::WentDown);
}

void VirtualControl::Register(const std::string& inputName) {
    Engine::Get<VirtualControlsManager>().Register(inputName, *this);
}

void VirtualControl::RegisterButton(const std::string& inputName) {
    if (inputName.empty()) {
        Log::Error("Error: The virtual button {} cannot have an empty input name.", Owner().Name());
        return;
    }
    Register(inputName);
}

void VirtualAxis::Describe(Schema<VirtualAxis>& schema) {
    schema.Field(VELDRA_MEMBER(VirtualAxis, horizontalInputName)).Required();
    schema.Field(VELDRA_MEMBER(VirtualAxis, verticalInputName)).Required();
}

void VirtualAxis::Awake() {
    Register(horizontalInputName);
    Register(verticalInputName);
}

void VirtualControlsManager::Register(const std::string& inputName, VirtualControl& control) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.control; });
    // Newest first, so Find reaches it before older controls, which still answer while it is
    // disabled.
    entries.insert(entries.begin(), {inputName, &control});
}

const VirtualControl* VirtualControlsManager::Find(std::string_view inputName) const {
    for (const Entry& entry : entries) {
        if (entry.inputName == inputName && entry.control && entry.control->IsActiveAndEnabled()) return entry.control;
    }
    return nullptr;
}

}  // namespace Veldra
