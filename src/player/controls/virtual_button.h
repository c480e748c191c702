#pragma once

#include "platform/character/virtual_controls.h"
#include "platform/ui/pointer_events.h"

namespace Veldra {

/// An on-screen button that is held for as long as a finger is on it, or its key is down.
class MyVirtualButton : public VirtualControl, public IPressHandler {
public:
    static void Describe(Schema<MyVirtualButton>& schema);

    bool GetButton(ButtonAction action) const override { return state.Answer(action); }
    void SetPressed(bool pressed) { state.Set(pressed); }

    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

private:
    void Awake() override { RegisterButton(m_ButtonName); }
    void OnEnable() override;
    void OnDisable() override { SetPressed(false); }
    void ReadKey();

    std::string m_ButtonName;
    Key key = Key::None;
    ButtonState state;
};

}  // namespace Veldra
