#pragma once

#include "platform/content/content.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/references.h"

namespace Veldra {

/// One aspect of an object, called by the engine. A component is also made for every template that holds it, with no
/// engine running and no step called, so its constructor and destructor must do nothing but hold values.
class Component : public Object {
public:
    GameObject& Owner() const { return *object; }
    const TypeInfo& Type() const { return *type; }

    bool Enabled() const { return enabled; }
    /// Runs the enable or disable step at once if the object is active. Routines go on either way.
    void SetEnabled(bool value);
    /// True between its enable step and its disable step.
    bool IsActiveAndEnabled() const { return running; }

    Vec3 Position() const { return object->Position(); }

    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or destroyed; on an inactive object
    /// it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Subscribes one of this component's methods, or a lambda, until its disable step or `StopListening`.
    template <class... Args, class Self, class Operation>
    void Listen(IEvent<Args...>& event, Self* self, Operation operation) {
        subscriptions.Add(event, self, std::move(operation));
    }
    void StopListening() { subscriptions.Clear(); }

    /// The creation step: once, when the object is first active, even if the component is disabled. Objects that become
    /// active together have all had theirs before the first of them is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// The first-frame step: once, after it is first enabled and before any of its per-frame steps.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it is destroyed, if it has had its creation step.
    virtual void OnDestroy() {}

    /// While enabled: the object or one above it has moved. Note it and read the place later; do no work here.
    virtual void OnTransformChanged() {}
    /// While enabled: the object or one above it has a new parent or a new place among its siblings.
    virtual void OnHierarchyChanged() {}
    /// While enabled: a child has come, gone, changed places, or been switched on or off.
    virtual void OnChildrenChanged() {}

    /// Tests the component as a template or scene holds it, when content is loaded.
    virtual void Check(ContentCheck&) const {}

private:
    friend class GameObject;
    friend class LifeCycle;
    friend class ObjectBuilder;

    enum Step { FixedStep, FrameStep, LateStep, StepCount };
    static constexpr int NotListed = -1;

    // The fixed, per-frame and after-frame steps. Reaching one of these defaults shows that the class has no such step,
    // and takes the component off that list for good. They are private so that no override calls them.
    virtual void FixedUpdate() { lacksStep[FixedStep] = true; }
    virtual void Update() { lacksStep[FrameStep] = true; }
    virtual void LateUpdate() { lacksStep[LateStep] = true; }

    void WakeIfActive();
    void SyncWithObject();
    void Run(void (Component::*step)());

    GameObject* object = nullptr;
    const TypeInfo* type = nullptr;
    std::vector<RoutineHandle> routines;
    Subscriptions subscriptions;
    int stepSlots[StepCount] = {NotListed, NotListed, NotListed};
    bool lacksStep[StepCount] = {};
    bool enabled = true, awake = false, running = false, started = false, doomed = false;
};

}  // namespace Veldra
