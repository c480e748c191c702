#pragma once

#include "platform/character/virtual_controls.h"
#include "platform/ui/pointer_events.h"

namespace Veldra {

class MyVirtualButton;
class PlayerInput;

/// The look axes: how far fingers moved over the pad in this frame, or in desktop mode the mouse. F1 switches that
/// mode.
class MyVirtualTouchpad : public VirtualAxis, public IDragHandler {
public:
    static void Describe(Schema<MyVirtualTouchpad>& schema);

    float GetAxis(std::string_view name) const override;

    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    void Update() override;
    void OnDisable() override;

    float mouseSensitivity = 5;

    Vec2 delta;
    int64_t deltaFrame = -1;
};

/// A short tap on the look pad uses the thing under the crosshair, or else presses a button for a moment, to attack.
/// In desktop mode a click does the same, and holds the attack button for as long as it lasts.
class MyVirtualTouchpadAttack : public VirtualControl, public IPressHandler, public IDragHandler {
public:
    static void Describe(Schema<MyVirtualTouchpadAttack>& schema);

    bool GetButton(ButtonAction action) const override { return state.Answer(action); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Awake() override { RegisterButton(m_ButtonName); }
    void OnEnable() override;
    void OnDisable() override { state.Set(false); }
    void ReadMouse();
    Routine ReleaseLater();

    std::string m_ButtonName;
    float m_maxTapTime = 0.4f;
    /// In square pixels: a longer drag step, or a finger that strays farther from where it came down, makes the touch
    /// no tap.
    float m_maxDragDistanceSqr = 100;
    Ref<MyVirtualButton> attackButton;

    ButtonState state;
    /// Nothing once the touch can no longer be a tap.
    std::optional<double> m_pointerDownTime;
    bool mouseAttacks = false;
};

/// Turns the look axes, which are distances, into the look vector, which is a speed.
class ManualPlayerLookVector : public Component {
public:
    static void Describe(Schema<ManualPlayerLookVector>& schema);

private:
    void Update() override;

    /// Degrees for one unit of an axis.
    float lookVectorMultiplayer = 100;
    Ref<PlayerInput> playerInput;
};

}  // namespace Veldra
