#pragma once

#include "framework/interaction/outline_target.h"
#include "quests/pointers/world_target_type.h"

namespace Veldra {

/// Something that the player can be led to, for as long as it is enabled.
class WorldTarget : public Component, public IOutlineTarget {
public:
    static void Describe(Schema<WorldTarget>& schema);

    WorldTargetType Type() const { return type; }
    GameObject& PointerPosition() const { return pointerPosition ? *pointerPosition : Owner(); }
    int PointerIndex() const { return pointerIndex; }

    int GetColor() const override { return colorId; }
    std::span<const Ref<MeshRenderer>> GetRenderers() const override { return renderers; }

private:
    void OnEnable() override;
    void OnDisable() override;

    WorldTargetType type = WorldTargetType::None;
    std::vector<Ref<MeshRenderer>> renderers;
    Ref<GameObject> pointerPosition;
    int pointerIndex = 0;
    int colorId = 0;
};

}  // namespace Veldra

namespace Veldra::Models {

/// The enabled world targets by type, and the request to point at the closest of a type. The last request wins.
class WorldTargetsModel : public Component {
public:
    using Dictionary = std::map<WorldTargetType, std::vector<Ref<WorldTarget>>>;

    const Dictionary& TargetsDictionary() const { return targetsDictionary; }
    void AddTarget(WorldTarget& target);
    void RemoveTarget(WorldTarget& target);

    void ShowTarget(WorldTargetType type) { OnShowTarget.Raise(type); }
    void HideTarget() { OnHideTarget.Raise(); }

    Event<WorldTargetType> OnShowTarget;
    Event<> OnHideTarget;
    Event<> OnTargetsDictionaryChanged;

private:
    Dictionary targetsDictionary;
};

}  // namespace Veldra::Models
