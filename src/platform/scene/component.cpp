/*
 * Brings a component's steps in line with its object's activity, its own enabled flag and its
 * doom. Waking comes before enabling, and an exception from a step is logged here, so the caller
 * can go on to other components.
 */
#include "platform/scene/component.h"

#include "platform/scene/life_cycle.h"

namespace Veldra {

void Component::SetEnabled(bool value) {
    enabled = value;
    SyncWithObject();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->ActiveInHierarchy() || doomed) return {};
    return RunRoutine(this, std::move(routine), &routines);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::WakeIfActive() {
    if (awake || doomed || !object->ActiveInHierarchy()) return;
    // Set before the step, so a nested call from inside Awake does not run it twice.
    awake = true;
    Run(&Component::Awake);
}

// Compares what is with what should be, so it is right however steps switch objects on and off from inside it.
void Component::SyncWithObject() {
    WakeIfActive();
    const bool present = object->ActiveInHierarchy() && !doomed;
    if (!present) StopAllRoutines();
    if (running == (present && enabled)) return;

    // Flipped before the step, so a step that disables its own component gets the matching disable
    // step from the nested call.
    running = !running;
    if (running) {
        Engine::Get<LifeCycle>().Schedule(*this);
        Run(&Component::OnEnable);
    } else {
        Engine::Get<LifeCycle>().Unschedule(*this);
        StopListening();
        Run(&Component::OnDisable);
    }
}

void Component::Run(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (...) {
        Log::CurrentException(fmt::format("{} on {}", type->name, object->Path()));
    }
}

}  // namespace Veldra
