/*
 * Holds the rules for what lasts of the pet: whether it is out, how it grows, and how much health
 * it has left. Growth drives health: a new level raises OnLevelChanged, on which the health model
 * moves to the new maximum. After a load each model raises its events, so that listeners read the
 * restored values.
 */
#include "world/pet/pet_models.h"

#include "framework/general_sounds_model.h"

namespace Veldra::Models {
namespace {

constexpr float ResetCheckSeconds = 1;
constexpr int DailyResetHour = 3;

float HealthOfLevel() { return GameModels().petLevelingModel->CurrentLevelInfo().health; }

}  // namespace

VELDRA_MODEL(PetStateModel, petStateModel);
VELDRA_MODEL(PetLevelingModel, petLevelingModel);
VELDRA_MODEL(PetHealthModel, petHealthModel);
VELDRA_MODEL(PlayerCallForHelpModel, playerCallForHelpModel);

void PetStateData::Describe(Schema<PetStateData>& schema) {
    schema.Field(VELDRA_MEMBER(PetStateData, isSummoned));
    schema.Field(VELDRA_MEMBER(PetStateData, aggressiveModeOn));
    schema.Field(VELDRA_MEMBER(PetStateData, gatherModeOn));
    schema.Field(VELDRA_MEMBER(PetStateData, checkDone));
}

void PetStateModel::Describe(Schema<PetStateModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(PetStateModel, petQuestId));
    schema.Field(VELDRA_MEMBER(PetStateModel, petQuestChapterId));
}

void PetStateModel::SpawnAtPosition(Vec3 position) {
    // Set before the switch, because the switch raises its event at once and the spawn controller
    // then reads the position and clears it.
    spawnPosition = position;
    SetIsSummoned(true);
}

void PetStateModel::OnApplied() {
    OnIsSummonedChanged.Raise();
    OnAggressiveModeOnChanged.Raise();
    OnGatherModeOnChanged.Raise();
}

void PetLevelInfo::Describe(Schema<PetLevelInfo>& schema) {
    schema.Field(VELDRA_MEMBER(PetLevelInfo, nextLevelExperience));
    schema.Field(VELDRA_MEMBER(PetLevelInfo, attack)).Required();
    schema.Field(VELDRA_MEMBER(PetLevelInfo, health)).Required();
    schema.Field(VELDRA_MEMBER(PetLevelInfo, armor));
}

void PetLevelingData::Describe(Schema<PetLevelingData>& schema) {
    schema.Field(VELDRA_MEMBER(PetLevelingData, petLevel));
    schema.Field(VELDRA_MEMBER(PetLevelingData, petExperience));
    schema.Field(VELDRA_MEMBER(PetLevelingData, expToday));
    schema.Field(VELDRA_MEMBER(PetLevelingData, resetDailyExpDate));
}

void PetLevelingModel::Describe(Schema<PetLevelingModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(PetLevelingModel, levelsData));
    schema.Field(VELDRA_MEMBER(PetLevelingModel, dailyExpLimit));
}

void PetLevelingModel::Check(ContentCheck& check) const {
    const auto isLifeless = [](const PetLevelInfo& level) { return level.health <= 0; };
    // CurrentLevelInfo needs at least one level to return, and Rescale divides by the full health.
    if (levelsData.empty() || std::ranges::any_of(levelsData, isLifeless)) {
        check.Error(*this, "levelsData", "expected at least one level, each with health above 0");
    }
}

void PetLevelingModel::SetPetLevel(int level) {
    data.petLevel = level;
    OnChanged.Raise();
    OnLevelChanged.Raise();
}

void PetLevelingModel::SetPetExperience(int experience) {
    data.petExperience = experience;
    OnChanged.Raise();
}

void PetLevelingModel::AddExperience(int exp) {
    while (exp > 0 && !IsMaxLevel() && data.expToday < dailyExpLimit) {
        const int goal = CurrentLevelInfo().nextLevelExperience;
        // The step is held to what the level still needs, what is left of the gift and what the
        // day allows. With 40 of 50 experience, a gift of 30 and 95 of 100 for the day, it is
        // min(10, 30, 5) = 5, and 25 are lost.
        const int step = std::min({std::max(goal - PetExperience(), 0), exp, dailyExpLimit - data.expToday});
        data.expToday += step;
        exp -= step;
        SetPetExperience(PetExperience() + step);
        // Short of the goal, either the gift or the day's allowance is used up, so the loop ends
        // at its condition.
        if (PetExperience() < goal) continue;
        // Cleared before the level rises, so that listeners of the new level do not see the old
        // experience.
        SetPetExperience(0);
        SetPetLevel(PetLevel() + 1);
        GameModels().generalSoundsModel->PlaySound(&GeneralSoundsModel::Sounds::levelUp);
    }
    OnAddExperience.Raise(exp);
}

void PetLevelingModel::Update() {
    sinceResetCheck += Time::UnscaledDelta();
    if (sinceResetCheck < ResetCheckSeconds) return;
    sinceResetCheck = 0;
    const DateTime now = DateTime::Now();
    // Falls at 3:00 tomorrow: a check at 14:00 on the 5th, past the stored date, clears the count
    // and stores 3:00 on the 6th.
    const DateTime nextReset = now.Date().AddDays(1).AddHours(DailyResetHour);
    if (now <= ResetDailyExpDate()) {
        // The clock was set back: the day's count stays until the next reset hour.
        data.resetDailyExpDate = std::min(data.resetDailyExpDate, nextReset.Ticks());
        return;
    }
    data.expToday = 0;
    data.resetDailyExpDate = nextReset.Ticks();
}

void PetLevelingModel::OnApplied() {
    // A negative level would index before the start of levelsData; one too high is met by
    // CurrentLevelInfo, which gives the last level.
    for (int* count : {&data.petLevel, &data.petExperience, &data.expToday}) *count = std::max(*count, 0);
    OnChanged.Raise();
    OnLevelChanged.Raise();
}

float PetHealthModel::FullHealth() const { return fullHealth ? *fullHealth : HealthOfLevel(); }

void PetHealthModel::OnApplied() {
    data.health = std::max(data.health, 0.0f);
    OnChanged.Raise();
}

Routine PetHealthModel::FollowLevel() {
    co_await NextFrame();
    // Stored before listening, so that Rescale has an old maximum to measure against.
    fullHealth = HealthOfLevel();
    Listen(GameModels().petLevelingModel->OnLevelChanged, this, &PetHealthModel::Rescale);
    OnChanged.Raise();
}

void PetHealthModel::Rescale() {
    // Must be taken before the maximum changes: 30 of 60 is a half, which becomes 50 of 100. An
    // empty pet stays empty.
    const float share = Health() / FullHealth();
    fullHealth = HealthOfLevel();
    SetHealth(share * FullHealth());
}

}  // namespace Veldra::Models
