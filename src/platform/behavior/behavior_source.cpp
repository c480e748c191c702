/*
 * Loads behaviour trees as content and lets one tree include another. While content is finalised,
 * `AddIncludedVariables` walks the tasks and gathers the variables of included trees into the
 * outer one. At run time an `Include` clones the other tree's root and passes ticks on to it.
 */
#include "platform/behavior/behavior_source.h"

#include "platform/behavior/behavior_task.h"

namespace Veldra {
namespace {

/// Runs another tree in its place, on the same variables.
class Include : public BehaviorTask {
public:
    static void Describe(Schema<Include>& schema) { schema.Field("tree", &Include::source).Required(); }

    const BehaviorSource* Source() const { return source; }

    // Empty until `OnAwake` makes the copy, so the walk over content does not enter the included
    // tree.
    std::span<const std::unique_ptr<BehaviorTask>> Children() const override { return {&root, root ? 1u : 0u}; }
    bool WantsToInterrupt() override { return root->WantsToInterrupt(); }

protected:
    void OnAwake() override {
        // `Initialize` calls this before it visits the children, so the new copy is readied too.
        // Later lives of the tree use the same copy.
        if (!root) root = source->CloneRoot();
    }
    TaskStatus OnUpdate() override { return root->Tick(); }

private:
    const BehaviorSource* source = nullptr;
    std::unique_ptr<BehaviorTask> root;
};

void AddIncludedVariables(const BehaviorTask& task, VariableValues& variables, ContentCheck& check) {
    const auto* include = dynamic_cast<const Include*>(&task);
    if (include && include->Source()) {
        // The included tree must be finalised first, so that its variables already hold those of
        // the trees it includes in turn.
        if (!check.FinalizeFirst(*include->Source())) return check.Error(task, "this tree includes itself");
        variables.insert(include->Source()->Variables().begin(), include->Source()->Variables().end());
    }
    for (const auto& child : task.Children()) {
        if (child) {
            AddIncludedVariables(*child, variables, check);
        } else {
            check.Error(task, "a task is missing here");
        }
    }
}

}  // namespace

VELDRA_TYPE(Include);
VELDRA_ASSET(BehaviorSource, "trees", "behaviour tree");

void BehaviorSource::Describe(Schema<BehaviorSource>& schema) {
    schema.Field(VELDRA_MEMBER(BehaviorSource, variables));
    schema.Field(VELDRA_MEMBER(BehaviorSource, root)).Required();
}

// Defined here because destroying `root` needs the full `BehaviorTask`, which the header only
// declares.
BehaviorSource::BehaviorSource() = default;
BehaviorSource::~BehaviorSource() = default;

std::unique_ptr<BehaviorTask> BehaviorSource::CloneRoot() const { return CloneOf(*root); }

void BehaviorSource::Finalize(ContentCheck& check) {
    if (root) AddIncludedVariables(*root, variables, check);
}

}  // namespace Veldra
