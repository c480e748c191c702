#include "player/sleep/sleeping_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(SleepingModel, sleepingModel);

void SleepingData::Describe(Schema<SleepingData>& schema) {
    schema.Field("lastSleepedDay", &SleepingData::lastSleepedDay);
    schema.Field("lastSleepedTime", &SleepingData::lastSleepedTime);
}

void SleepingModel::Describe(Schema<SleepingModel>& schema) {
    schema.Base<Saved>();
    schema.Field("sleepCooldown", &SleepingModel::sleepCooldown);
    schema.Field("morningTime", &SleepingModel::morningTime);
    schema.Field("noonTime", &SleepingModel::noonTime);
    schema.Field("eveningTime", &SleepingModel::eveningTime);
    schema.Field("midnightTime", &SleepingModel::midnightTime);
}

bool SleepingModel::CanSleepAt(int day, float time) const {
    const float wholeDays = static_cast<float>(day) - static_cast<float>(data.lastSleepedDay);
    return wholeDays + time - data.lastSleepedTime > sleepCooldown;
}

}  // namespace Veldra::Models
