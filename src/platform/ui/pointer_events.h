#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace Veldra {

/// One finger, or the mouse, on the interface. Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    int64_t finger = 0;
    Vec2 position;
    /// The movement since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The frontmost object under the finger that handles or blocks pointers.
    Ref<GameObject> hovered;
    /// The object whose drag handlers follow this finger, once it drags.
    Ref<GameObject> dragged;
};

// A component that implements one of these makes its whole rectangle catch touches. An event goes to the handlers on
// the nearest object, from the touched one upwards, that has any of that kind.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every pointer down: when the finger lifts, or when another object takes it for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over the object it pressed, and dragged nothing meanwhile.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The finger slid off the object it is pressing.
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// At most once a frame, and only when the finger moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Whether the first pixel of movement starts the drag. Otherwise a trembling finger still taps.
    virtual bool DragsAtOnce() const { return false; }
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    /// A drag ended over this object; comes before the dragged object's `OnEndDrag`.
    virtual void OnDrop(const PointerEvent& event) = 0;
};

/// Calls `visit` with each enabled component of the object that is a `T`.
template <class T>
void ForEachEnabled(GameObject& object, auto&& visit) {
    // By index: a handler may add components.
    for (size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index];
        T* match = component.IsActiveAndEnabled() ? dynamic_cast<T*>(&component) : nullptr;
        if (match) visit(*match);
    }
}

template <class T>
T* FirstEnabled(GameObject& object) {
    T* first = nullptr;
    ForEachEnabled<T>(object, [&](T& match) { first = first ? first : &match; });
    return first;
}

/// Hands an event to an object's handlers: `SendPointerEvent(list, &IDragHandler::OnDrag, event)`.
template <class Handler>
void SendPointerEvent(GameObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (object) ForEachEnabled<Handler>(*object, [&](Handler& handler) { (handler.*method)(event); });
}

bool HandlesPointers(GameObject& object);

/// Turns each finger's touches into events on the interface. A finger stays with the objects it first touched.
class PointerRouter : public System {
public:
    PointerRouter();

    /// Raised for every finger that comes down, before the touched object hears of it.
    Event<const PointerEvent&> OnAnyPointerDown;

private:
    struct Pointer {
        PointerEvent event;
        Ref<GameObject> pressed;
        Ref<GameObject> dragTarget;
        bool overPressed = true;
    };

    void Route();
    void Press(const Touch& touch);
    void Move(Pointer& pointer, Vec2 position);
    void Release(Pointer& pointer, bool cancelled);
    void DropInactiveTargets(Pointer& pointer);

    std::vector<Pointer> pointers;
};

}  // namespace Veldra
