#pragma once

#include "framework/models/models_holder.h"
#include "platform/core/date_time.h"
#include "platform/storage/saver.h"
#include "player/damage/damage.h"

// All that lasts of the pet. Its object is pooled and respawned freely, and keeps nothing.
namespace Veldra::Models {

struct PetStateData {
    static void Describe(Schema<PetStateData>& schema);

    bool isSummoned = false;
    bool aggressiveModeOn = true;
    bool gatherModeOn = false;
    /// Whether the saved game has been tested for a pet quest that it passed without a pet.
    bool checkDone = false;
};

class PetStateModel : public Saved<PetStateData> {
public:
    static void Describe(Schema<PetStateModel>& schema);

    int PetQuestId() const { return petQuestId; }
    int PetQuestChapterId() const { return petQuestChapterId; }

    bool IsSummoned() const { return data.isSummoned; }
    void SetIsSummoned(bool value) { SetAndRaiseIfChanged(data.isSummoned, value, OnIsSummonedChanged); }
    bool AggressiveModeOn() const { return data.aggressiveModeOn; }
    void SetAggressiveModeOn(bool value) {
        SetAndRaiseIfChanged(data.aggressiveModeOn, value, OnAggressiveModeOnChanged);
    }
    bool GatherModeOn() const { return data.gatherModeOn; }
    void SetGatherModeOn(bool value) { SetAndRaiseIfChanged(data.gatherModeOn, value, OnGatherModeOnChanged); }
    bool CheckDone() const { return data.checkDone; }
    void SetCheckDone(bool value) { data.checkDone = value; }

    /// Where the next summoning puts the pet; beside the player if nowhere.
    std::optional<Vec3> SpawnPosition() const { return spawnPosition; }
    void SetSpawnPosition(const std::optional<Vec3>& position) { spawnPosition = position; }
    void SpawnAtPosition(Vec3 position);
    /// For after the player has been moved: brings a summoned pet along.
    void TryRespawn() { OnTryRespawn.Raise(); }

    Event<> OnIsSummonedChanged, OnAggressiveModeOnChanged, OnGatherModeOnChanged, OnTryRespawn;

private:
    void OnApplied() override;

    int petQuestId = 71;
    int petQuestChapterId = 10;
    std::optional<Vec3> spawnPosition;
};

struct PetLevelInfo {
    static void Describe(Schema<PetLevelInfo>& schema);

    /// What completes this level.
    int nextLevelExperience = 0;
    float attack = 0;
    float health = 0;
    float armor = 0;
};

struct PetLevelingData {
    static void Describe(Schema<PetLevelingData>& schema);

    /// From 0; the player sees one more.
    int petLevel = 0;
    int petExperience = 0;
    int expToday = 0;
    int64_t resetDailyExpDate = 0;
};

/// The pet grows by being fed, up to a limit each day.
class PetLevelingModel : public Saved<PetLevelingData> {
public:
    static void Describe(Schema<PetLevelingModel>& schema);

    /// What the daily limit or the last level leaves over is lost.
    void AddExperience(int exp);

    int PetLevel() const { return data.petLevel; }
    void SetPetLevel(int level);
    int PetExperience() const { return data.petExperience; }
    void SetPetExperience(int experience);
    int ExpToday() const { return data.expToday; }
    int DailyExpLimit() const { return dailyExpLimit; }
    DateTime ResetDailyExpDate() const { return DateTime(data.resetDailyExpDate); }

    const std::vector<PetLevelInfo>& LevelsData() const { return levelsData; }
    const PetLevelInfo& CurrentLevelInfo() const { return IsMaxLevel() ? levelsData.back() : levelsData[PetLevel()]; }
    bool IsMaxLevel() const { return PetLevel() >= std::ssize(levelsData) - 1; }

    Event<> OnChanged;
    Event<> OnLevelChanged;
    /// Raised at the end of every `AddExperience`, with the part that was lost.
    Event<int> OnAddExperience;

protected:
    void Update() override;
    void Check(ContentCheck& check) const override;

private:
    void OnApplied() override;

    std::vector<PetLevelInfo> levelsData;
    int dailyExpLimit = 100;
    float sinceResetCheck = 0;
};

struct PetHealthData {
    static void Describe(Schema<PetHealthData>& schema) { schema.Field(VELDRA_MEMBER(PetHealthData, health)); }

    float health = 50;
};

/// The pet's health. Its maximum is that of the pet's level, and a new level keeps the share that is left.
class PetHealthModel : public Saved<PetHealthData>, public IHealth {
public:
    float Health() const override { return data.health; }
    void SetHealth(float value) override { StoreHealth(data.health, value); }
    float FullHealth() const override;
    void SetFullHealth(float value) override { fullHealth = value; }
    bool IsFull() const override { return Health() >= FullHealth(); }

protected:
    void AfterStart() override { StartRoutine(FollowLevel()); }

private:
    void OnApplied() override;
    Routine FollowLevel();
    void Rescale();

    /// Unset while the records are being restored, so that the level's arrival does not count as a level gained.
    std::optional<float> fullHealth;
};

/// Tells the pet whom to fight.
class PlayerCallForHelpModel : public Component {
public:
    void PlayerCallForHelp(Target& attacker) { OnPlayerCallForHelp.Raise(attacker); }

    Event<Target&> OnPlayerCallForHelp;
};

}  // namespace Veldra::Models
