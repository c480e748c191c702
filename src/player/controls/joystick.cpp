/*
 * Turns finger drags into movement axes and moves the knob to match. MyVirtualJoystick keeps the
 * finger's offset in delta, which drag steps build up and GetAxis reads while pressed is set.
 * DynamicJoystickArea moves the joystick under the finger first and passes the press on after
 * that, so the offset is measured from the new place. DragEventsMediator passes touches on
 * unfiltered.
 */
#include "player/controls/joystick.h"

#include "framework/models/models_holder.h"
#include "platform/ui/canvas.h"
#include "player/controls/controls_models.h"

namespace Veldra {

VELDRA_TYPE(MyVirtualJoystick);
VELDRA_TYPE(DragEventsMediator);
VELDRA_TYPE(DynamicJoystickArea);

void MyVirtualJoystick::Describe(Schema<MyVirtualJoystick>& schema) {
    schema.Base<VirtualAxis>();
    schema.Field(VELDRA_MEMBER(MyVirtualJoystick, m_Joystick));
    schema.Link(VELDRA_MEMBER(MyVirtualJoystick, m_clickZone));
    schema.Field(VELDRA_MEMBER(MyVirtualJoystick, m_Radius));
    schema.Field(VELDRA_MEMBER(MyVirtualJoystick, m_DeadzoneRadius));
}

void MyVirtualJoystick::Awake() {
    if (!m_Joystick) {
        Log::Error("Error: A joystick transform must be specified.");
        SetEnabled(false);
        return;
    }
    // OnDrag and Release both place the knob from this, so it is read before any drag can move it.
    m_JoystickStartPosition = m_Joystick->AnchoredPosition();
    VirtualAxis::Awake();
}

float MyVirtualJoystick::GetAxis(std::string_view name) const {
    const float device = GameModels().playerInputReferenceModel->PlayerInput().DeviceAxis(name);
    if (device != 0 || !pressed) return device;
    const float offset = Along(name, delta);
    // The dead zone is tested for each axis alone. With radius 100 and dead zone 5, an offset of 5
    // gives 0, 6 gives 0.06 and 150 gives 1.
    return std::abs(offset) <= m_DeadzoneRadius ? 0 : Clamp(offset / m_Radius, -1, 1);
}

void MyVirtualJoystick::Release() {
    pressed = false;
    delta = {};
    // OnDisable comes here too, even when no knob was set.
    if (m_Joystick) m_Joystick->SetAnchoredPosition(m_JoystickStartPosition);
}

void MyVirtualJoystick::OnBeginDrag(const PointerEvent& event) {
    // The step that began the drag follows as a drag step of its own.
    delta = m_clickZone->ScreenToLocal(event.position - event.delta);
}

void MyVirtualJoystick::OnDrag(const PointerEvent& event) {
    if (!pressed) return;
    delta += event.delta / Canvas::ScaleFactor();
    // Only the knob stops at the rim, while delta keeps the full distance. With radius 100, a
    // delta of (300, 400) puts the knob at (60, 80).
    const Vec2 travel = glm::length(delta) > m_Radius ? Normalized(delta) * m_Radius : delta;
    m_Joystick->SetAnchoredPosition(m_JoystickStartPosition + travel);
}

void DragEventsMediator::Describe(Schema<DragEventsMediator>& schema) {
    schema.Field(VELDRA_MEMBER(DragEventsMediator, eventsTarget)).Required();
}

void DragEventsMediator::OnPointerDown(const PointerEvent& event) {
    SendPointerEvent(eventsTarget, &IPressHandler::OnPointerDown, event);
}

void DragEventsMediator::OnPointerUp(const PointerEvent& event) {
    SendPointerEvent(eventsTarget, &IPressHandler::OnPointerUp, event);
}

void DragEventsMediator::OnDrag(const PointerEvent& event) {
    SendPointerEvent(eventsTarget, &IDragHandler::OnDrag, event);
}

void DynamicJoystickArea::Describe(Schema<DynamicJoystickArea>& schema) {
    schema.Field(VELDRA_MEMBER(DynamicJoystickArea, joystickRectTransform)).Required();
    schema.Field(VELDRA_MEMBER(DynamicJoystickArea, joystickHolderRectTransform)).Required();
}

void DynamicJoystickArea::Awake() { defaultJoystickPosition = joystickRectTransform->AnchoredPosition(); }

void DynamicJoystickArea::OnPointerDown(const PointerEvent& event) {
    // The first finger owns the joystick until it lifts; later ones are ignored.
    if (finger) return;
    finger = event.finger;
    const RectTransform& holder = *joystickHolderRectTransform;
    // Converts a position measured from the holder's middle into one measured from the joystick's
    // anchor. With the anchor at (0, 0) and a holder of 400 by 300, the shift is (200, 150).
    const Vec2 anchorShift = (Vec2(0.5f) - joystickRectTransform->AnchorMax()) * holder.Size();
    joystickRectTransform->SetAnchoredPosition(holder.ScreenToLocal(event.position) + anchorShift);
    SendPointerEvent(&joystickRectTransform->Owner(), &IPressHandler::OnPointerDown, event);
}

void DynamicJoystickArea::OnPointerUp(const PointerEvent& event) {
    // An empty finger equals no event's finger, so a lift without a claimed press is ignored.
    if (finger != event.finger) return;
    Release();
    SendPointerEvent(&joystickRectTransform->Owner(), &IPressHandler::OnPointerUp, event);
}

void DynamicJoystickArea::Release() {
    finger.reset();
    if (joystickRectTransform) joystickRectTransform->SetAnchoredPosition(defaultJoystickPosition);
}

void DynamicJoystickArea::OnBeginDrag(const PointerEvent& event) {
    if (finger == event.finger) SendPointerEvent(&joystickRectTransform->Owner(), &IDragHandler::OnBeginDrag, event);
}

void DynamicJoystickArea::OnDrag(const PointerEvent& event) {
    if (finger == event.finger) SendPointerEvent(&joystickRectTransform->Owner(), &IDragHandler::OnDrag, event);
}

}  // namespace Veldra
