#pragma once

#include "platform/character/virtual_controls.h"
#include "platform/ui/pointer_events.h"

namespace Veldra {

class RectTransform;

/// The movement axes: a knob that follows the finger to the rim of its base. Keys, when held, answer instead.
class MyVirtualJoystick : public VirtualAxis, public IPressHandler, public IDragHandler {
public:
    static void Describe(Schema<MyVirtualJoystick>& schema);

    float GetAxis(std::string_view name) const override;

    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    void Awake() override;
    void OnDisable() override { Release(); }
    void Release();

    Ref<RectTransform> m_Joystick, m_clickZone;
    float m_Radius = 100;
    float m_DeadzoneRadius = 5;

    Vec2 m_JoystickStartPosition;
    bool pressed = false;
    /// From the middle of the base to the finger, in canvas units.
    Vec2 delta;
};

/// Hands the touches on its rectangle to another object.
class DragEventsMediator : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Schema<DragEventsMediator>& schema);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    Ref<GameObject> eventsTarget;
};

/// Brings the joystick to wherever a finger lands in its rectangle. The joystick obeys that finger alone.
class DynamicJoystickArea : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Schema<DynamicJoystickArea>& schema);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    void Awake() override;
    /// A hidden control never hears its finger lift.
    void OnDisable() override { Release(); }
    void Release();

    Ref<RectTransform> joystickRectTransform, joystickHolderRectTransform;

    Vec2 defaultJoystickPosition;
    std::optional<int64_t> finger;
};

}  // namespace Veldra
