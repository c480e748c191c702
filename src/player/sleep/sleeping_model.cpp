/*
 * Registers the sleeping model, describes its fields, and measures the time since the last waking
 * against the cooldown.
 */
#include "player/sleep/sleeping_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(SleepingModel, sleepingModel);

void SleepingData::Describe(Schema<SleepingData>& schema) {
    schema.Field(VELDRA_MEMBER(SleepingData, lastSleepedDay));
    schema.Field(VELDRA_MEMBER(SleepingData, lastSleepedTime));
}

void SleepingModel::Describe(Schema<SleepingModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(SleepingModel, sleepCooldown));
    schema.Field(VELDRA_MEMBER(SleepingModel, morningTime));
    schema.Field(VELDRA_MEMBER(SleepingModel, noonTime));
    schema.Field(VELDRA_MEMBER(SleepingModel, eveningTime));
    schema.Field(VELDRA_MEMBER(SleepingModel, midnightTime));
}

// After waking on day 3 at 0.275 with a cooldown of 0.5, day 3 at 0.75 gives 0.475 and is refused,
// while day 4 at 0.1 gives 0.825 and is allowed. Exactly the cooldown is still refused.
bool SleepingModel::CanSleepAt(int day, float time) const {
    const float wholeDays = static_cast<float>(day) - static_cast<float>(data.lastSleepedDay);
    return wholeDays + time - data.lastSleepedTime > sleepCooldown;
}

}  // namespace Veldra::Models
