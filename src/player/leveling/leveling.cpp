/*
 * Holds the player's progress and the table of levels, and raises an event on each write to the
 * level or the experience. The setters store what they are given; only OnApplied brings the values
 * into range.
 */
#include "player/leveling/leveling.h"

namespace Veldra::Models {

VELDRA_MODEL(LevelingModel, levelingModel);

void PlayerLevelInfo::Describe(Schema<PlayerLevelInfo>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerLevelInfo, experience)).Required();
    schema.Field(VELDRA_MEMBER(PlayerLevelInfo, attributePoints));
    schema.Field(VELDRA_MEMBER(PlayerLevelInfo, craftPoints));
    schema.Field(VELDRA_MEMBER(PlayerLevelInfo, healthPoints));
}

void LevelingData::Describe(Schema<LevelingData>& schema) {
    schema.Field(VELDRA_MEMBER(LevelingData, playerLevel));
    schema.Field(VELDRA_MEMBER(LevelingData, playerExperience));
}

void LevelingModel::Describe(Schema<LevelingModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(LevelingModel, levelsData));
}

void LevelingModel::SetPlayerLevel(int level) {
    data.playerLevel = level;
    OnLevelChanged.Raise();
}

void LevelingModel::SetPlayerExperience(int experience) {
    data.playerExperience = experience;
    OnExperienceChanged.Raise();
}

// With the table from SetupLevels, a player at level 5 has 4 points, one each for levels 2 to 5.
int LevelingModel::GetAllAttributePoints() const {
    int points = 0;
    for (const auto& [level, info] : levelsData) {
        if (level <= PlayerLevel()) points += info.attributePoints;
    }
    return points;
}

void LevelingModel::SetupLevels() {
    constexpr int LastLevel = 40, Step = 500, LevelsPerStep = 4;
    levelsData.clear();
    for (int level = 2, experience = Step; level <= LastLevel; ++level) {
        levelsData[level] = {.experience = experience};
        // The integer division holds the increment steady for four levels. Levels 2 to 6 cost 500,
        // 1000, 1500, 2000 and 2500; from there the increment is 1000, so level 7 costs 3500.
        experience += Step * (1 + (level - 2) / LevelsPerStep);
    }
}

void LevelingModel::OnApplied() {
    // Only a damaged record lies outside these: below them no level-up comes, and far above them sums overflow.
    constexpr int HighestCredibleLevel = 10'000;
    data.playerLevel = std::clamp(data.playerLevel, 1, HighestCredibleLevel);
    data.playerExperience = std::max(data.playerExperience, 0);
    // Raised after both values are in range, since a listener of either event may read both.
    OnLevelChanged.Raise();
    OnExperienceChanged.Raise();
}

}  // namespace Veldra::Models
