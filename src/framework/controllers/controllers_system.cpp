/*
 * Switches feature controllers by activating and deactivating the objects they sit on. `Awake`
 * maps the controllers below this object to the IDs their objects are named after; `OnEnable` then
 * switches the default group on and starts listening to `ControllersModel`, whose events carry the
 * requests to apply or disable a modifier. The shared state is `appliedModifiers`: a modifier
 * joins it only if it contradicts none already listed. When one leaves, the controllers it touched
 * return to what the remaining modifiers, or else the default group, ask for.
 */
#include "framework/controllers/controllers_system.h"

#include <algorithm>

#include "platform/scene/singleton.h"

namespace Veldra::Models {

VELDRA_MODEL(ControllersModel, controllersModel);

void ControllersModel::Describe(Schema<ControllersModel>& schema) {
    schema.Method(VELDRA_MEMBER(ControllersModel, ApplyModifier));
    schema.Method(VELDRA_MEMBER(ControllersModel, DisableModifier));
}

}  // namespace Veldra::Models

namespace Veldra::Controllers {
namespace {

// Entries clash only if they want opposite states and share a controller. Enabling 1 and 2 clashes
// with disabling 2 and 3, but two entries that both disable 2 get along.
bool Conflict(const ModifierData& a, const ModifierData& b) {
    const auto alsoInB = [&](ControllerID id) { return b.controllersGroup->Contains(id); };
    return a.state != b.state && std::ranges::any_of(a.controllersGroup->ControllerIDs(), alsoInB);
}

}  // namespace

VELDRA_ASSET(ControllersGroup, "controllersGroups", "controllers group");
VELDRA_ASSET(ControllersModifier, "controllersModifiers", "controllers modifier");
VELDRA_ASSET(ModifiersProvider, "modifiersProviders", "modifiers provider");
VELDRA_TYPE(ControllersSystem);

void ControllersGroup::Describe(Schema<ControllersGroup>& schema) {
    schema.Field(VELDRA_MEMBER(ControllersGroup, controllerIDs));
}

bool ControllersGroup::Contains(ControllerID id) const { return std::ranges::count(controllerIDs, id) > 0; }

void ModifierData::Describe(Schema<ModifierData>& schema) {
    // Required because the code dereferences the group without a null test.
    schema.Field(VELDRA_MEMBER(ModifierData, controllersGroup)).Required();
    schema.Field(VELDRA_MEMBER(ModifierData, state));
}

void ControllersModifier::Describe(Schema<ControllersModifier>& schema) {
    schema.Field(VELDRA_MEMBER(ControllersModifier, groupsData));
}

void ControllersSystem::Describe(Schema<ControllersSystem>& schema) {
    schema.Field(VELDRA_MEMBER(ControllersSystem, defaultControllers)).Required();
    schema.Field(VELDRA_MEMBER(ControllersSystem, modifiersProvider)).Required();
}

// A misnamed object would be left out of the dictionary by `Awake`, so no request could reach it.
// One that started active outside the default group would stay on, because `OnEnable` switches
// nothing off.
void ControllersSystem::Check(ContentCheck& check) const {
    for (const ControllerBase* controller : Owner().GetComponentsInChildren<ControllerBase>(Inactive::Include)) {
        const GameObject& object = controller->Owner();
        if (!ParseEnum<ControllerID>(object.Name())) check.Error(object, "name", "expected the name of a ControllerID");
        if (object.ActiveSelf()) check.Error(object, "a controller's object starts inactive: extend \"Controller\"");
    }
}

void ControllersSystem::Awake() {
    if (!ClaimInstance(Instance, this)) return Destroy(this);
    // Inactive objects have to be included, since controllers start inactive. If two objects share
    // a name, `emplace` keeps the first.
    for (ControllerBase* controller : Owner().GetComponentsInChildren<ControllerBase>(Inactive::Include)) {
        if (const auto id = ParseEnum<ControllerID>(controller->Owner().Name())) controllers.emplace(*id, controller);
    }
}

void ControllersSystem::OnEnable() {
    ApplyControllersGroup(*defaultControllers, ControllersGroupState::Enabled);
    // Set before the event, so that a listener asking `Initialized()` already gets true, with the
    // default group switched on.
    initialized = true;
    OnInitialized.Raise();
    Listen(GameModels().controllersModel->OnApplyModifier, this, &ControllersSystem::OnApplyModifier);
    Listen(GameModels().controllersModel->OnDisableModifier, this, &ControllersSystem::OnDisableModifier);
}

void ControllersSystem::ApplyControllersGroup(const ControllersGroup& group, ControllersGroupState state) {
    for (const ControllerID id : group.ControllerIDs()) Switch(id, state == ControllersGroupState::Enabled);
}

void ControllersSystem::Switch(ControllerID id, bool on) {
    // An unknown ID is logged and skipped, and the rest of its group is still switched.
    if (ControllerBase* controller = GetController(id)) controller->Owner().SetActive(on);
}

ControllerBase* ControllersSystem::GetController(ControllerID id) const {
    if (const Ref<ControllerBase>* controller = FindIn(controllers, id)) return *controller;
    Log::Error("There is no controller {} in controllers dictionary", id);
    return nullptr;
}

const ControllersModifier* ControllersSystem::GetModifier(ModifierID id) const {
    const ControllersModifier* modifier = (*modifiersProvider)[id];
    if (!modifier) Log::Error("There is no modifier in provider: {}", id);
    return modifier;
}

bool ControllersSystem::CanApplyModifier(const ControllersModifier& modifier) const {
    for (const ModifierID appliedID : appliedModifiers) {
        const ControllersModifier* appliedModifier = (*modifiersProvider)[appliedID];
        if (!appliedModifier) continue;
        for (const ModifierData& applied : appliedModifier->GroupsData()) {
            const auto conflicts = [&](const ModifierData& wanted) { return Conflict(applied, wanted); };
            if (std::ranges::any_of(modifier.GroupsData(), conflicts)) return false;
        }
    }
    return true;
}

bool ControllersSystem::IsControllerEnabled(ControllerID id) const {
    for (const ModifierID appliedID : appliedModifiers) {
        const ControllersModifier* appliedModifier = (*modifiersProvider)[appliedID];
        if (!appliedModifier) continue;
        for (const ModifierData& applied : appliedModifier->GroupsData()) {
            // The first entry that names the controller can answer, because `CanApplyModifier`
            // keeps modifiers with opposite wishes from being applied together.
            if (applied.controllersGroup->Contains(id)) return applied.state == ControllersGroupState::Enabled;
        }
    }
    return defaultControllers->Contains(id);
}

void ControllersSystem::OnApplyModifier(ModifierID id) {
    const ControllersModifier* modifier = GetModifier(id);
    if (!modifier) return;
    // The test comes before any switching, so a refused modifier leaves every controller as it
    // was.
    if (!CanApplyModifier(*modifier)) {
        return Log::Error("Can't apply modifier {}. There is conflict with applied modifiers", id);
    }
    for (const ModifierData& data : modifier->GroupsData()) ApplyControllersGroup(*data.controllersGroup, data.state);
    // The same modifier can be listed twice, as it does not conflict by repeating a state. It then
    // takes two disable requests to lift it.
    appliedModifiers.push_back(id);
}

void ControllersSystem::OnDisableModifier(ModifierID id) {
    const auto applied = std::ranges::find(appliedModifiers, id);
    if (applied == appliedModifiers.end()) return;
    // A modifier that the provider no longer holds stays recorded: nothing is known of what it switched.
    const ControllersModifier* modifier = GetModifier(id);
    if (!modifier) return;
    // Erased before the loop, or `IsControllerEnabled` would still count this modifier. Say the
    // defaults hold 1 and 2, one modifier disables 1 and another disables both: removing the
    // second turns 2 back on, while 1 stays off.
    appliedModifiers.erase(applied);
    for (const ModifierData& data : modifier->GroupsData()) {
        for (const ControllerID touched : data.controllersGroup->ControllerIDs()) {
            Switch(touched, IsControllerEnabled(touched));
        }
    }
}

}  // namespace Veldra::Controllers
