/*
 * Follows each finger from press to release and tells the objects beneath it what happens, and
 * gives the wheel to the scroll view under the cursor. A press looks up the press and drag targets
 * once, and later touches of that finger go to them, wherever it moves. What lies under the finger
 * is looked up again on each move, to decide on exits, clicks and drops. Targets that became
 * inactive are dropped before the frame's touches are handled.
 */
#include "platform/ui/pointer_events.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/ui_system.h"

namespace Veldra {
namespace {

/// In canvas units.
constexpr float DragThreshold = 12;

template <class Handler>
GameObject* NearestWith(GameObject* object) {
    for (; object; object = object->Parent()) {
        if (FirstEnabled<Handler>(*object)) return object;
        // A blocking object is asked for a handler itself before it ends the search, so it hides
        // only its ancestors.
        if (UiSystem::Blocks(*object)) break;
    }
    return nullptr;
}

GameObject* ObjectAt(Vec2 position) { return Engine::Get<UiSystem>().ObjectAt(position); }

bool StartsDrag(GameObject& target, const PointerEvent& event) {
    const IDragHandler* handler = FirstEnabled<IDragHandler>(target);
    if (!handler) return false;
    // Measured from the press and not from the last frame, so slow movement adds up to a drag as
    // well.
    const float moved = glm::distance(event.position, event.pressPosition);
    return handler->DragsAtOnce() || moved > DragThreshold * Canvas::ScaleFactor();
}

}  // namespace

bool HandlesPointers(GameObject& object) {
    return FirstEnabled<IPressHandler>(object) || FirstEnabled<IDragHandler>(object) ||
           FirstEnabled<IDropHandler>(object);
}

PointerRouter::PointerRouter() { Engine::Get<Input>().OnFrameInput.Add(this, &PointerRouter::Route); }

void PointerRouter::Route() {
    const Input& input = Engine::Get<Input>();
    for (Pointer& pointer : pointers) DropInactiveTargets(pointer);
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        const auto pointer = std::ranges::find(pointers, touch.finger, [](const Pointer& p) { return p.event.finger; });
        // A finger without a pointer did not begin here, or has already been released.
        if (pointer == pointers.end()) continue;
        // A lifted finger is moved first, so that its release sees the final position and the
        // object under it. A cancelled one keeps its last position.
        if (touch.phase != TouchPhase::Cancelled) Move(*pointer, touch.position);
        if (touch.phase == TouchPhase::Moved) continue;
        Release(*pointer, touch.phase == TouchPhase::Cancelled);
        pointers.erase(pointer);
    }
    if (input.Wheel() != 0 && !input.CursorLocked()) {
        GameObject* list = NearestWith<ScrollView>(ObjectAt(input.MousePosition()));
        if (list) list->GetComponent<ScrollView>()->ScrollByWheel(input.Wheel());
    }
}

void PointerRouter::Press(const Touch& touch) {
    GameObject* touched = ObjectAt(touch.position);
    Pointer& pointer = pointers.emplace_back();
    pointer.event = {touch.finger, touch.position, {}, touch.position, touched};
    pointer.pressed = NearestWith<IPressHandler>(touched);
    // This may be another object than the pressed one, such as a list around a button; `Move` then
    // decides which of them keeps the finger.
    pointer.dragTarget = NearestWith<IDragHandler>(touched);
    OnAnyPointerDown.Raise(pointer.event);
    SendPointerEvent(pointer.pressed.Get(), &IPressHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Move(Pointer& pointer, Vec2 position) {
    PointerEvent& event = pointer.event;
    event.delta = position - event.position;
    event.position = position;
    event.hovered = ObjectAt(position);

    // Handlers' objects are compared, not the hovered objects, so sliding onto a child of the
    // pressed object still counts as being over it.
    const bool overPressed = NearestWith<IPressHandler>(event.hovered.Get()) == pointer.pressed.Get();
    // The exchange sends the exit once per departure. Sliding back sets the flag again, and a
    // click is possible once more.
    if (std::exchange(pointer.overPressed, overPressed) && !overPressed) {
        SendPointerEvent(pointer.pressed.Get(), &IPressHandler::OnPointerExit, event);
    }
    if (event.delta == Vec2() || !pointer.dragTarget) return;
    if (!event.dragged) {
        if (!StartsDrag(*pointer.dragTarget, event)) return;
        event.dragged = pointer.dragTarget;
        if (pointer.pressed != pointer.dragTarget) {
            // Emptying the pressed target while sending its pointer up keeps `Release` from
            // sending a second one. When one object handles both, it stays pressed and hears the
            // pointer up on release.
            SendPointerEvent(std::exchange(pointer.pressed, {}).Get(), &IPressHandler::OnPointerUp, event);
        }
        SendPointerEvent(event.dragged.Get(), &IDragHandler::OnBeginDrag, event);
    }
    SendPointerEvent(event.dragged.Get(), &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer, bool cancelled) {
    PointerEvent& event = pointer.event;
    // With nothing hovered, a cancelled drag finds no drop target, but the dragged object still
    // hears that the drag ended.
    if (cancelled) event.hovered = {};
    SendPointerEvent(pointer.pressed.Get(), &IPressHandler::OnPointerUp, event);
    if (event.dragged) {
        SendPointerEvent(NearestWith<IDropHandler>(event.hovered.Get()), &IDropHandler::OnDrop, event);
        SendPointerEvent(event.dragged.Get(), &IDragHandler::OnEndDrag, event);
    } else if (!cancelled && pointer.overPressed) {
        SendPointerEvent(pointer.pressed.Get(), &IPressHandler::OnPointerClick, event);
    }
}

/// A control that is hidden under the finger loses it. It hears no more events, so it lets go in its own disable step.
void PointerRouter::DropInactiveTargets(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (pointer.pressed && !pointer.pressed->ActiveInHierarchy()) pointer.pressed = {};
    if (pointer.dragTarget && !pointer.dragTarget->ActiveInHierarchy()) {
        pointer.dragTarget = {};
        // Has to go along with the drag target, or the release would still send a drop and an end
        // of drag.
        event.dragged = {};
    }
}

}  // namespace Veldra
