#pragma once

#include "framework/models/models_holder.h"
#include "platform/localization/localization.h"
#include "platform/storage/saver.h"

namespace Veldra {
class Sprite;
}

namespace Veldra::Models {

enum class AttributeType {
    Health = 1,
    Mana,
    Food,
    Water,
    MeleeAttack,
    RangeAttack,
    MagicAttack,
    Stamina,
    CritChance,
    IncreasedFallHeight,
    Armor,
    IncreasedMoveSpeed,
    Acrobatics,
};

/// One level of a talent.
struct AttributeLevelData {
    static void Describe(Schema<AttributeLevelData>& schema);

    int openPlayerLevel = 0;
    /// All that the talent gives at this level, not the increase.
    float attributeBonus = 0;
};

/// One talent.
struct AttributeLevelsData {
    static void Describe(Schema<AttributeLevelsData>& schema);

    int LevelCount() const { return static_cast<int>(levelsData.size()); }

    AttributeType attributeType = AttributeType::Health;
    const Sprite* icon = nullptr;
    StringKey<Tables::Other> name, valueName, description;
    std::vector<AttributeLevelData> levelsData;
};

using AttributeTypeIntDictionary = std::map<AttributeType, int>;

struct PlayerAttributesData {
    static void Describe(Schema<PlayerAttributesData>& schema);

    AttributeTypeIntDictionary attributeSpendedPoints;
};

/// The talents, and the points spent on each.
class PlayerAttributesModel : public Saved<PlayerAttributesData> {
public:
    static void Describe(Schema<PlayerAttributesModel>& schema);

    int ResetOnePointPrice() const { return resetOnePointPrice; }
    const std::vector<AttributeLevelsData>& AttributeLevelDataSettings() const { return attributeLevelDataSettings; }
    /// The first definition of the talent, or none.
    const AttributeLevelsData* FindDefinition(AttributeType type) const;

    int GetSpendedPoints(AttributeType type) const;
    /// Checks nothing: the caller has asked `CanUpgradeAttribute` and `GetAvailableFreePoints`.
    void SetSpendedPoints(AttributeType type, int points);
    int GetAllSpendedAttributesPoints() const;
    void ResetAllPoints();

    float GetAttributeBonusValue(AttributeType type) const {
        return GetAttributeBonusValue(type, GetSpendedPoints(type));
    }
    float GetAttributeBonusValue(AttributeType type, int points) const;

    int GetAvailableFreePoints() const { return OnGetAvailableFreePoints(); }
    /// Whether the talent has a next level that the player's level allows, whatever the free points.
    bool CanUpgradeAttribute(AttributeType type) const { return OnCanUpgradeAttribute(type); }

    Event<> OnSpendedPointsChanged;
    Delegate<int()> OnGetAvailableFreePoints;
    Delegate<bool(AttributeType)> OnCanUpgradeAttribute;

private:
    void OnApplied() override;
    void ResetPointsForRemovedTalents();

    int resetOnePointPrice = 3;
    std::vector<AttributeLevelsData> attributeLevelDataSettings;
};

}  // namespace Veldra::Models
