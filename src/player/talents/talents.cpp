/*
 * Keeps the points spent on each talent and turns them into bonus values by looking up the
 * talent's definition. Changes to the points end in OnSpendedPointsChanged, which tells listeners
 * to read the model again. Data that has just been applied is first cleared of entries that no
 * longer fit the definitions.
 */
#include "player/talents/talents.h"

#include <algorithm>

#include "platform/ui/sprite.h"

namespace Veldra::Models {

VELDRA_MODEL(PlayerAttributesModel, playerAttributesModel);

void AttributeLevelData::Describe(Schema<AttributeLevelData>& schema) {
    schema.Field(VELDRA_MEMBER(AttributeLevelData, openPlayerLevel));
    schema.Field(VELDRA_MEMBER(AttributeLevelData, attributeBonus));
}

void AttributeLevelsData::Describe(Schema<AttributeLevelsData>& schema) {
    schema.Field(VELDRA_MEMBER(AttributeLevelsData, attributeType)).Required();
    schema.Field(VELDRA_MEMBER(AttributeLevelsData, icon)).Required();
    schema.Field(VELDRA_MEMBER(AttributeLevelsData, name)).Required();
    schema.Field(VELDRA_MEMBER(AttributeLevelsData, valueName));
    schema.Field(VELDRA_MEMBER(AttributeLevelsData, description));
    schema.Field(VELDRA_MEMBER(AttributeLevelsData, levelsData));
}

void PlayerAttributesData::Describe(Schema<PlayerAttributesData>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerAttributesData, attributeSpendedPoints));
}

void PlayerAttributesModel::Describe(Schema<PlayerAttributesModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(PlayerAttributesModel, resetOnePointPrice));
    schema.Field(VELDRA_MEMBER(PlayerAttributesModel, attributeLevelDataSettings));
}

// The pointer leads into the settings vector, so it is valid only as long as that vector is not
// changed.
const AttributeLevelsData* PlayerAttributesModel::FindDefinition(AttributeType type) const {
    const auto found = std::ranges::find(attributeLevelDataSettings, type, &AttributeLevelsData::attributeType);
    return found == attributeLevelDataSettings.end() ? nullptr : &*found;
}

// A talent that was never raised has no entry and counts as 0.
int PlayerAttributesModel::GetSpendedPoints(AttributeType type) const {
    const int* points = FindIn(data.attributeSpendedPoints, type);
    return points ? *points : 0;
}

void PlayerAttributesModel::SetSpendedPoints(AttributeType type, int points) {
    // Creates the entry on first use and replaces the count afterwards; points is the new total,
    // not an increase.
    data.attributeSpendedPoints[type] = points;
    OnSpendedPointsChanged.Raise();
}

int PlayerAttributesModel::GetAllSpendedAttributesPoints() const {
    int total = 0;
    for (const auto& [type, points] : data.attributeSpendedPoints) total = SaturatingAdd(total, points);
    return total;
}

void PlayerAttributesModel::ResetAllPoints() {
    // Walks over a copy, because SetSpendedPoints raises the event and a listener may touch the
    // map during the loop. Entries stay in the map with 0.
    for (const auto& [type, points] : AttributeTypeIntDictionary(data.attributeSpendedPoints))
        SetSpendedPoints(type, 0);
    OnSpendedPointsChanged.Raise();
}

// Levels count from 1 and the vector from 0. With bonuses 5, 10 and 20, 2 points give 10, and 9
// points are cut to level 3 and give 20. No points or an unknown talent give 0, and that test also
// keeps the null talent from being read.
float PlayerAttributesModel::GetAttributeBonusValue(AttributeType type, int points) const {
    const AttributeLevelsData* talent = FindDefinition(type);
    const int level = talent ? std::min(points, talent->LevelCount()) : 0;
    return level < 1 ? 0 : talent->levelsData[level - 1].attributeBonus;
}

void PlayerAttributesModel::OnApplied() {
    // Comes before the event, so that listeners see only the corrected points.
    ResetPointsForRemovedTalents();
    OnSpendedPointsChanged.Raise();
}

void PlayerAttributesModel::ResetPointsForRemovedTalents() {
    for (auto& [type, points] : data.attributeSpendedPoints) {
        // Written straight into the map to avoid one event per entry. Setting 0 instead of erasing
        // keeps the loop's iterator valid and takes the points out of the spent total.
        if (points < 0 || !FindDefinition(type)) points = 0;
    }
}

}  // namespace Veldra::Models
