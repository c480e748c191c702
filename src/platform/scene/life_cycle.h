#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace Veldra {

/// Calls the steps of enabled components in the order they were enabled, and frees what was destroyed.
class LifeCycle : public System {
public:
    LifeCycle();

    void Schedule(Component& component);
    void Unschedule(Component& component);
    void Doom(GameObject& object);
    void Doom(Component& component);
    void FreeDoomed();

private:
    void RunStarts();
    void RunStep(Component::Step step, void (Component::*callback)());
    void List(Component& component);
    void Farewell(GameObject& object);
    void Farewell(Component& component);

    std::vector<Ref<Component>> waitingToStart;
    /// A component that leaves a list leaves a gap, which the next pass closes.
    std::array<std::vector<Component*>, Component::StepCount> stepLists;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace Veldra
