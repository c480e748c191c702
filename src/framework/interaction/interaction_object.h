#pragma once

#include "framework/interaction/outline_target.h"
#include "platform/localization/localization.h"
#include "platform/scene/component.h"

namespace Veldra {

class Sprite;

enum class InteractionObjectID {
    None,
    Pickup,
    Loot,
    CraftMachine,
    Sleep,
    ActivateByItems,
    MainQuest,
    DungeonEntrance,
    PuzzleSwitch,
    StartDialog,
    Trap,
    Pet,
};

/// Marks an object that the player can use: picks its cursor, and gives the name and picture of its hint.
class InteractionObject : public Component, public IOutlineTarget {
public:
    static void Describe(Schema<InteractionObject>& schema);

    InteractionObjectID GetInteractionObjectID() const { return interactionObjectID; }
    const Sprite* Icon() const { return icon; }
    void SetIcon(const Sprite* value) { icon = value; }
    const std::string& NameKey() const { return nameKey; }
    void SetNameKey(std::string value) { nameKey = std::move(value); }
    const std::string& LocalizationTable() const { return localizationTable; }
    void SetLocalizationTable(std::string value) { localizationTable = std::move(value); }

    int GetColor() const override { return outlineColor; }
    std::span<const Ref<MeshRenderer>> GetRenderers() const override;

private:
    void OnDisable() override { OnDeactivate.Raise(*this); }
    void Check(ContentCheck& check) const override;

    InteractionObjectID interactionObjectID = InteractionObjectID::None;
    const Sprite* icon = nullptr;
    std::string nameKey;
    std::string localizationTable = Tables::UI;
    int outlineColor = 0;
    mutable std::vector<Ref<MeshRenderer>> renderers;
    /// Finds the renderers below `rendersHolderObject`, or below this object, whenever there are none.
    bool autoUpdateRenderers = false;
    Ref<GameObject> rendersHolderObject;
};

}  // namespace Veldra
