#include "player/talents/talents.h"

#include <algorithm>

#include "platform/ui/sprite.h"

namespace Veldra::Models {

VELDRA_MODEL(PlayerAttributesModel, playerAttributesModel);

void AttributeLevelData::Describe(Schema<AttributeLevelData>& schema) {
    schema.Field("openPlayerLevel", &AttributeLevelData::openPlayerLevel);
    schema.Field("attributeBonus", &AttributeLevelData::attributeBonus);
}

void AttributeLevelsData::Describe(Schema<AttributeLevelsData>& schema) {
    schema.Field("attributeType", &AttributeLevelsData::attributeType).Required();
    schema.Field("icon", &AttributeLevelsData::icon).Required();
    schema.Field("name", &AttributeLevelsData::name).Required();
    schema.Field("valueName", &AttributeLevelsData::valueName);
    schema.Field("description", &AttributeLevelsData::description);
    schema.Field("levelsData", &AttributeLevelsData::levelsData);
}

void PlayerAttributesData::Describe(Schema<PlayerAttributesData>& schema) {
    schema.Field("attributeSpendedPoints", &PlayerAttributesData::attributeSpendedPoints);
}

void PlayerAttributesModel::Describe(Schema<PlayerAttributesModel>& schema) {
    schema.Base<Saved>();
    schema.Field("resetOnePointPrice", &PlayerAttributesModel::resetOnePointPrice);
    schema.Field("attributeLevelDataSettings", &PlayerAttributesModel::attributeLevelDataSettings);
}

const AttributeLevelsData* PlayerAttributesModel::FindDefinition(AttributeType type) const {
    const auto found = std::ranges::find(attributeLevelDataSettings, type, &AttributeLevelsData::attributeType);
    return found == attributeLevelDataSettings.end() ? nullptr : &*found;
}

int PlayerAttributesModel::GetSpendedPoints(AttributeType type) const {
    const int* points = FindIn(data.attributeSpendedPoints, type);
    return points ? *points : 0;
}

void PlayerAttributesModel::SetSpendedPoints(AttributeType type, int points) {
    data.attributeSpendedPoints[type] = points;
    OnSpendedPointsChanged.Raise();
}

int PlayerAttributesModel::GetAllSpendedAttributesPoints() const {
    int total = 0;
    for (const auto& [type, points] : data.attributeSpendedPoints) total = SaturatingAdd(total, points);
    return total;
}

void PlayerAttributesModel::ResetAllPoints() {
    for (const auto& [type, points] : AttributeTypeIntDictionary(data.attributeSpendedPoints))
        SetSpendedPoints(type, 0);
    OnSpendedPointsChanged.Raise();
}

float PlayerAttributesModel::GetAttributeBonusValue(AttributeType type, int points) const {
    const AttributeLevelsData* talent = FindDefinition(type);
    const int level = talent ? std::min(points, talent->LevelCount()) : 0;
    return level < 1 ? 0 : talent->levelsData[level - 1].attributeBonus;
}

void PlayerAttributesModel::OnApplied() {
    ResetPointsForRemovedTalents();
    OnSpendedPointsChanged.Raise();
}

void PlayerAttributesModel::ResetPointsForRemovedTalents() {
    for (auto& [type, points] : data.attributeSpendedPoints) {
        if (points < 0 || !FindDefinition(type)) points = 0;
    }
}

}  // namespace Veldra::Models
