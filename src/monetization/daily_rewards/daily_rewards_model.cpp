/*
 * Keeps the player's place in the daily rewards and decides whether today's reward or bonus is
 * already gone. Days are compared as midnights in ticks, taken from the device's clock. Either a
 * next date in the future or a note of today blocks a claim, so a claim has to record both. The
 * setters raise OnChanged but the notes do not, so a caller notes the day first and sets the date
 * afterwards.
 */
#include "monetization/daily_rewards/daily_rewards_model.h"

#include <algorithm>

#include "framework/models/models_holder.h"

namespace Veldra {

void DailyReward::Describe(Schema<DailyReward>& schema) {
    schema.Field(VELDRA_MEMBER(DailyReward, coinsReward));
    schema.Field(VELDRA_MEMBER(DailyReward, itemReward));
}

}  // namespace Veldra

namespace Veldra::Models {
namespace {

/// A year of daily bonuses; the run of rewards is far shorter.
constexpr size_t RememberedDays = 366;

}  // namespace

VELDRA_MODEL(DailyRewardsModel, dailyRewardsModel);

void DailyRewardsData::Describe(Schema<DailyRewardsData>& schema) {
    schema.Field(VELDRA_MEMBER(DailyRewardsData, rewardDay));
    schema.Field(VELDRA_MEMBER(DailyRewardsData, nextRewardDate));
    schema.Field(VELDRA_MEMBER(DailyRewardsData, nextBonusRewardDate));
    schema.Field(VELDRA_MEMBER(DailyRewardsData, rewardDates));
    schema.Field(VELDRA_MEMBER(DailyRewardsData, bonusRewardDates));
}

void DailyRewardsModel::Describe(Schema<DailyRewardsModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(DailyRewardsModel, rewards));
    schema.Field(VELDRA_MEMBER(DailyRewardsModel, bonusCoinsReward));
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

// With the next date on day 9 and day 9 itself noted, the date alone would allow a claim on day 9,
// and the note refuses it.
bool DailyRewardsModel::IsTakenToday(DateTime next, const std::vector<int64_t>& taken) {
    const DateTime today = DateTime::Now().Date();
    return next.Date() > today || std::ranges::find(taken, today.Ticks()) != taken.end();
}

void DailyRewardsModel::NoteToday(std::vector<int64_t>& taken) {
    const int64_t today = DateTime::Now().Date().Ticks();
    if (std::ranges::find(taken, today) == taken.end()) taken.push_back(today);
    // The oldest days are at the front, so 367 entries lose just the first.
    if (taken.size() > RememberedDays) taken.erase(taken.begin(), taken.end() - RememberedDays);
}

void DailyRewardsModel::ApplyData(const std::string& text) {
    Saved::ApplyData(text);
    // A game saved before the days were noted has its last claim on the day before its next date.
    const auto noteLastDay = [](int64_t next, std::vector<int64_t>& taken) {
        if (next > 0 && taken.empty()) taken.push_back(DateTime(next).Date().AddDays(-1).Ticks());
    };
    // This must come before the dates are pulled back. With a next date on day 11 and the clock on
    // day 8, day 10 is noted and the date then becomes day 9; the other way round, day 8 would be
    // noted.
    noteLastDay(data.nextRewardDate, data.rewardDates);
    noteLastDay(data.nextBonusRewardDate, data.bonusRewardDates);
    // A date after tomorrow means that the clock was set back; the next reward comes tomorrow.
    const int64_t tomorrow = DateTime::Now().Date().AddDays(1).Ticks();
    for (int64_t* date : {&data.nextRewardDate, &data.nextBonusRewardDate}) *date = std::min(*date, tomorrow);
    OnChanged.Raise();
}

void DailyRewardsModel::AddItemSources(ItemSources& sources) const {
    for (const DailyReward& reward : rewards) sources.Add(std::span(&reward.itemReward, 1));
}

}  // namespace Veldra::Models
