#pragma once

#include "platform/behavior/shared.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Veldra {

class BehaviorSource;
class BehaviorTask;

/// Runs a behaviour tree on its object, a tick in every frame of game time, while enabled. It starts afresh at the
/// first tick after being enabled; disabling it ends its tasks and puts its variables back to their first values.
class BehaviorTree : public Component {
public:
    /// A named event on its way to the tasks.
    struct Message {
        std::string name;
        Ref<Object> first, second;
    };

    static void Describe(Schema<BehaviorTree>& schema);

    BehaviorTree();
    ~BehaviorTree() override;

    /// Not bound when the tree has no such variable, or one of another kind.
    template <class T>
    Shared<T> GetVariable(std::string_view name) {
        Shared<T> shared;
        shared.Bind(FindVariable(name));
        return shared;
    }

    /// Binds a value that content gave as "@Name", unless it is bound.
    template <class T>
    Shared<T>& Bind(Shared<T>& shared) {
        if (!shared.IsBound() && !shared.name.empty()) shared.Bind(FindVariable(shared.name));
        return shared;
    }

    /// The tasks see the event throughout their next tick. Its handlers hear it at once, or, when a task sent it, as
    /// soon as the tick is over.
    void SendEvent(std::string_view name, Object* first = nullptr, Object* second = nullptr);
    /// The handlers of a named event; they get its first argument.
    Event<Object*>& OnEvent(std::string_view name);
    /// The latest event of this name that the current tick sees, or none.
    const Message* Received(std::string_view name) const;

    /// Where the object stood when the tree started.
    Vec3 StartPosition() const { return startPosition; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<VariableValue> FindVariable(std::string_view name);
    void ResetVariables();
    void StartTasks();
    void StopTasks();
    void NotifyHandlers(const Message& message);

    const BehaviorSource* source = nullptr;
    /// First values that differ from the source's.
    VariableValues overrides;

    std::map<std::string, std::shared_ptr<VariableValue>, std::less<>> variables;
    std::map<std::string, Event<Object*>, std::less<>> handlers;
    std::vector<Message> waiting, received;
    std::unique_ptr<BehaviorTask> root;
    Vec3 startPosition;
    bool hasStarted = false;
    bool isTicking = false;
};

}  // namespace Veldra
