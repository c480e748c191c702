#pragma once

#include "framework/controllers/controller_base.h"
#include "framework/controllers/controller_id.h"

namespace Veldra::Controllers {

enum class ControllersGroupState { Enabled, Disabled };
enum class ModifierID { None };

/// Controllers that are switched together, in this order.
class ControllersGroup : public Asset {
public:
    static void Describe(Schema<ControllersGroup>& schema);

    const std::vector<ControllerID>& ControllerIDs() const { return controllerIDs; }
    bool Contains(ControllerID id) const;

private:
    std::vector<ControllerID> controllerIDs;
};

struct ModifierData {
    static void Describe(Schema<ModifierData>& schema);

    const ControllersGroup* controllersGroup = nullptr;
    ControllersGroupState state = ControllersGroupState::Enabled;
};

/// Groups that one request switches on or off, and another puts back.
class ControllersModifier : public Asset {
public:
    static void Describe(Schema<ControllersModifier>& schema);

    const std::vector<ModifierData>& GroupsData() const { return groupsData; }

private:
    std::vector<ModifierData> groupsData;
};

class ModifiersProvider : public ProviderSOBase<ModifierID, const ControllersModifier*> {};

using ControllersDictionary = std::map<ControllerID, Ref<ControllerBase>>;

/// Switches the controllers below its object on and off. Its enable step is the start of the game's logic.
class ControllersSystem : public Component {
public:
    static void Describe(Schema<ControllersSystem>& schema);

    static inline Ref<ControllersSystem> Instance;

    /// Whether the default group has been switched on.
    bool Initialized() const { return initialized; }

    Event<> OnInitialized;

protected:
    void Awake() override;
    void OnEnable() override;
    void Check(ContentCheck& check) const override;

private:
    void ApplyControllersGroup(const ControllersGroup& group, ControllersGroupState state);
    void Switch(ControllerID id, bool on);
    ControllerBase* GetController(ControllerID id) const;
    const ControllersModifier* GetModifier(ModifierID id) const;
    bool CanApplyModifier(const ControllersModifier& modifier) const;
    bool IsControllerEnabled(ControllerID id) const;
    void OnApplyModifier(ModifierID id);
    void OnDisableModifier(ModifierID id);

    const ControllersGroup* defaultControllers = nullptr;
    const ModifiersProvider* modifiersProvider = nullptr;
    ControllersDictionary controllers;
    std::vector<ModifierID> appliedModifiers;
    bool initialized = false;
};

}  // namespace Veldra::Controllers

namespace Veldra::Models {

/// Requests to apply and remove controller modifiers.
class ControllersModel : public Component {
public:
    static void Describe(Schema<ControllersModel>& schema);

    void ApplyModifier(Controllers::ModifierID id) { OnApplyModifier.Raise(id); }
    void DisableModifier(Controllers::ModifierID id) { OnDisableModifier.Raise(id); }

    Event<Controllers::ModifierID> OnApplyModifier;
    Event<Controllers::ModifierID> OnDisableModifier;
};

}  // namespace Veldra::Models
