/*
 * Each tick works on a closed batch of events: what gathered in `waiting` becomes `received`, and
 * whatever is sent meanwhile waits for the next tick. `isTicking` guards the task tree while it
 * runs, putting off both handler calls and the stopping of tasks until `root->Tick()` has
 * returned. Variables live behind shared pointers, so resetting them reaches everything bound to
 * them.
 */
#include "platform/behavior/behavior_tree.h"

#include "platform/behavior/behavior_source.h"
#include "platform/behavior/behavior_task.h"
#include "platform/scene/game_object.h"

namespace Veldra {

VELDRA_TYPE(BehaviorTree);

void BehaviorTree::Describe(Schema<BehaviorTree>& schema) {
    schema.Field("tree", &BehaviorTree::source).Required();
    schema.Field("variables", &BehaviorTree::overrides);
}

BehaviorTree::BehaviorTree() = default;
BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::SendEvent(std::string_view name, Object* first, Object* second) {
    const Message message{std::string(name), first, second};
    if (IsActiveAndEnabled()) waiting.push_back(message);
    if (!isTicking) NotifyHandlers(message);
}

Event<Object*>& BehaviorTree::OnEvent(std::string_view name) { return handlers[std::string(name)]; }

// Searching from the back finds the newest match. The pointer leads into `received`, so it must
// not be kept beyond the current tick: the next one clears that list.
const BehaviorTree::Message* BehaviorTree::Received(std::string_view name) const {
    const auto found = std::ranges::find(received.rbegin(), received.rend(), name, &Message::name);
    return found == received.rend() ? nullptr : &*found;
}

void BehaviorTree::Update() {
    if (Time::Delta() == 0 || !source) return;
    if (!hasStarted) StartTasks();

    received.clear();
    std::swap(received, waiting);
    isTicking = true;
    root->Tick();
    isTicking = false;

    // Handlers wait until now because they may switch the tree off, as a spawner does that takes its creature back.
    for (const Message& message : std::vector(waiting)) NotifyHandlers(message);
    if (!IsActiveAndEnabled()) StopTasks();
}

void BehaviorTree::OnDisable() {
    // During a tick the running tasks can't be aborted under their own feet; Update does it
    // afterwards.
    if (!isTicking) StopTasks();
}

std::shared_ptr<VariableValue> BehaviorTree::FindVariable(std::string_view name) {
    // Filled on demand, so that variables can be bound before the first tick.
    if (variables.empty()) ResetVariables();
    const auto* found = FindIn(variables, name);
    return found ? *found : nullptr;
}

void BehaviorTree::ResetVariables() {
    if (!source) return;
    // Overrides come second and win: a source value of 3 with an override of 5 ends as 5. Existing
    // objects are written to, not replaced, or bound `Shared` values would lose touch with the
    // tree.
    for (const VariableValues* values : {&source->Variables(), &std::as_const(overrides)}) {
        for (const auto& [name, value] : *values) {
            std::shared_ptr<VariableValue>& variable = variables[name];
            if (!variable) variable = std::make_shared<VariableValue>();
            *variable = value;
        }
    }
}

void BehaviorTree::StartTasks() {
    hasStarted = true;
    startPosition = Owner().Position();
    // The clone is kept and initialized again at later starts.
    if (!root) root = source->CloneRoot();
    root->Initialize(*this);
}

void BehaviorTree::StopTasks() {
    if (root) root->Abort();
    hasStarted = false;
    waiting.clear();
    ResetVariables();
}

void BehaviorTree::NotifyHandlers(const Message& message) {
    if (const auto* event = FindIn(handlers, message.name)) event->Raise(message.first);
}

}  // namespace Veldra
