#include "monetization/daily_rewards/daily_rewards_model.h"

#include "framework/models/models_holder.h"

namespace Veldra {

void DailyReward::Describe(Schema<DailyReward>& schema) {
    schema.Field("coinsReward", &DailyReward::coinsReward);
    schema.Field("itemReward", &DailyReward::itemReward);
}

}  // namespace Veldra

namespace Veldra::Models {

VELDRA_MODEL(DailyRewardsModel, dailyRewardsModel);

void DailyRewardsData::Describe(Schema<DailyRewardsData>& schema) {
    schema.Field("rewardDay", &DailyRewardsData::rewardDay);
    schema.Field("nextRewardDate", &DailyRewardsData::nextRewardDate);
    schema.Field("nextBonusRewardDate", &DailyRewardsData::nextBonusRewardDate);
}

void DailyRewardsModel::Describe(Schema<DailyRewardsModel>& schema) {
    schema.Base<Saved>();
    schema.Field("rewards", &DailyRewardsModel::rewards);
    schema.Field("bonusCoinsReward", &DailyRewardsModel::bonusCoinsReward);
}

void DailyRewardsModel::SetRewardDay(int day) {
    data.rewardDay = day;
    OnChanged.Raise();
}

void DailyRewardsModel::SetNextRewardDate(DateTime date) {
    data.nextRewardDate = date.Ticks();
    OnChanged.Raise();
}

void DailyRewardsModel::SetNextBonusRewardDate(DateTime date) {
    data.nextBonusRewardDate = date.Ticks();
    OnChanged.Raise();
}

void DailyRewardsModel::ApplyData(const std::string& text) {
    Saved::ApplyData(text);
    // A date after tomorrow means that the clock was set back; the next reward comes tomorrow.
    const int64_t tomorrow = DateTime::Now().Date().AddDays(1).Ticks();
    for (int64_t* date : {&data.nextRewardDate, &data.nextBonusRewardDate}) *date = std::min(*date, tomorrow);
    OnChanged.Raise();
}

void DailyRewardsModel::AddItemSources(ItemSources& sources) const {
    for (const DailyReward& reward : rewards) sources.Add(std::span(&reward.itemReward, 1));
}

}  // namespace Veldra::Models
