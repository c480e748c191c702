/*
 * Runs component callbacks from the engine's frame phases and frees destroyed objects at one fixed
 * point. A newly enabled component waits in `waitingToStart`; `RunStarts` moves it into one list
 * per step, and from then on `RunStep` calls it there. `stepSlots` remembers its place in each
 * list, so it can leave without a search. Dooming just marks and queues, and `FreeDoomed` later
 * runs the last steps and then deletes.
 */
#include "platform/scene/life_cycle.h"

namespace Veldra {

LifeCycle::LifeCycle() {
    Engine::Phase(FramePhase::FixedUpdate).Add(this, [this] {
        RunStep(Component::FixedStep, &Component::FixedUpdate);
    });
    Engine::Phase(FramePhase::Start).Add(this, &LifeCycle::RunStarts);
    Engine::Phase(FramePhase::Update).Add(this, [this] { RunStep(Component::FrameStep, &Component::Update); });
    Engine::Phase(FramePhase::LateUpdate).Add(this, [this] {
        // What appeared during this frame gets its first-frame step before it is drawn.
        RunStarts();
        RunStep(Component::LateStep, &Component::LateUpdate);
    });
    Engine::Phase(FramePhase::Destruction).Add(this, &LifeCycle::FreeDoomed);
}

void LifeCycle::Schedule(Component& component) {
    // A component that has started goes straight back to the step lists, so enabling it again
    // doesn't repeat `Start`.
    if (component.started) {
        List(component);
    } else {
        waitingToStart.emplace_back(&component);
    }
}

void LifeCycle::List(Component& component) {
    for (int step = 0; step < Component::StepCount; ++step) {
        if (component.lacksStep[step]) continue;
        component.stepSlots[step] = static_cast<int>(stepLists[step].size());
        stepLists[step].push_back(&component);
    }
}

void LifeCycle::Unschedule(Component& component) {
    for (int step = 0; step < Component::StepCount; ++step) {
        // Nulling the entry instead of erasing it keeps the other components' slots, and a pass
        // that is under way, valid. With the slot reset, a second call does nothing.
        const int slot = std::exchange(component.stepSlots[step], Component::NotListed);
        if (slot != Component::NotListed) stepLists[step][slot] = nullptr;
    }
}

void LifeCycle::RunStarts() {
    // By index: a first-frame step may enable more components.
    for (size_t i = 0; i < waitingToStart.size(); ++i) {
        Component* component = waitingToStart[i];
        // An entry may have died or been disabled while it waited, or be queued twice after being
        // disabled and enabled again; `started` stops the second one.
        if (!component || !component->running || component->started) continue;
        // Marked and listed before `Start` runs, so a component that disables itself in `Start` is
        // properly taken off the lists.
        component->started = true;
        List(*component);
        component->Run(&Component::Start);
    }
    waitingToStart.clear();
}

void LifeCycle::RunStep(Component::Step step, void (Component::*callback)()) {
    std::vector<Component*>& list = stepLists[step];
    // The count is fixed up front: what a callback enables is appended and first runs in the next
    // pass.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) list[i]->Run(callback);
    }

    // Closes the gaps and renumbers: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
    // `lacksStep` is read again here, so a component flagged since it was listed drops out.
    int kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        const bool stays = !component->lacksStep[step];
        component->stepSlots[step] = stays ? kept : Component::NotListed;
        if (stays) list[kept++] = component;
    }
    list.resize(kept);
}

void LifeCycle::Doom(GameObject& object) {
    if (std::exchange(object.doomed, true)) return;
    doomedObjects.emplace_back(&object);
    object.RefreshActivity();
    if (object.parent) object.parent->ChildrenChanged();
}

void LifeCycle::Doom(Component& component) {
    if (std::exchange(component.doomed, true)) return;
    doomedComponents.emplace_back(&component);
    component.SyncWithObject();
}

void LifeCycle::Farewell(Component& component) {
    // Clearing `awake` first limits `OnDestroy` to one call, even if both the component and its
    // object are doomed.
    if (std::exchange(component.awake, false)) component.Run(&Component::OnDestroy);
}

void LifeCycle::Farewell(GameObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) Farewell(*object.components[i]);
    // Walks a copy because `OnDestroy` may change the children; a child that has moved to another
    // parent meanwhile is passed over.
    for (GameObject* child : std::vector(object.children)) {
        if (child->parent == &object) Farewell(*child);
    }
}

void LifeCycle::FreeDoomed() {
    // Every last step runs before anything is freed, so those steps still find their neighbours. They may doom more.
    size_t objectsDone = 0, componentsDone = 0;
    while (objectsDone < doomedObjects.size() || componentsDone < doomedComponents.size()) {
        if (componentsDone < doomedComponents.size()) {
            Farewell(*doomedComponents[componentsDone++]);
        } else {
            Farewell(*doomedObjects[objectsDone++]);
        }
    }

    // Components go before objects, while their owners still exist to be unlinked from.
    for (Component* component : doomedComponents) {
        std::erase(component->object->components, component);
        delete component;
    }
    doomedComponents.clear();
    for (const Ref<GameObject>& ref : doomedObjects) {
        // Empty if it went with a parent earlier in the list.
        if (GameObject* object = ref) {
            object->Detach();
            delete object;
        }
    }
    doomedObjects.clear();
}

}  // namespace Veldra
