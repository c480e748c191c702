#pragma once

#include "framework/models/models_holder.h"
#include "platform/storage/saver.h"

namespace Veldra::Models {

struct PlayerLevelInfo {
    static void Describe(Schema<PlayerLevelInfo>& schema);
    bool operator==(const PlayerLevelInfo&) const = default;

    /// What it takes to get here from the level before.
    int experience = 0;
    int attributePoints = 1;
    int craftPoints = 1;
    float healthPoints = 0;
};

using LevelInfoDictionary = std::map<int, PlayerLevelInfo>;

struct LevelingData {
    static void Describe(Schema<LevelingData>& schema);

    int playerLevel = 1;
    /// Gathered since reaching the level.
    int playerExperience = 0;
};

/// The player's level and experience, and the table of levels.
class LevelingModel : public Saved<LevelingData> {
public:
    static void Describe(Schema<LevelingModel>& schema);

    /// The one way to grant experience. It only announces the grant; the leveling controller turns it into levels.
    void AddExperience(int exp) { OnAddExperience.Raise(exp); }

    /// The setters announce every assignment.
    int PlayerLevel() const { return data.playerLevel; }
    void SetPlayerLevel(int level);
    int PlayerExperience() const { return data.playerExperience; }
    void SetPlayerExperience(int experience);
    void LevelUP() { OnLevelUP.Raise(); }

    const LevelInfoDictionary& LevelsData() const { return levelsData; }
    /// None when the table has no such level.
    const PlayerLevelInfo* TryGetCurrentLevelInfo() const { return FindIn(levelsData, PlayerLevel()); }
    const PlayerLevelInfo* TryGetNexLevelInfo() const { return FindIn(levelsData, SaturatingAdd(PlayerLevel(), 1)); }
    bool IsLastLevel() const { return TryGetNexLevelInfo() == nullptr; }
    /// The talent points of all levels reached.
    int GetAllAttributePoints() const;

    /// Rebuilds the table by the rule that the shipped one was written from.
    void SetupLevels();

    Event<> OnLevelChanged;
    Event<> OnLevelUP;
    Event<> OnExperienceChanged;
    Event<int> OnAddExperience;

private:
    void OnApplied() override;

    LevelInfoDictionary levelsData;
};

}  // namespace Veldra::Models
