#pragma once

#include <vector>

#include "framework/items/item_sources.h"
#include "platform/core/date_time.h"
#include "platform/inventory/item_definition.h"
#include "platform/storage/saver.h"

namespace Veldra {

/// One day's reward: the item if there is one, or else the coins.
struct DailyReward {
    static void Describe(Schema<DailyReward>& schema);

    int coinsReward = 0;
    ItemDefinitionAmount itemReward;
};

}  // namespace Veldra

namespace Veldra::Models {

struct DailyRewardsData {
    static void Describe(Schema<DailyRewardsData>& schema);

    int rewardDay = 0;
    int64_t nextRewardDate = 0;
    int64_t nextBonusRewardDate = 0;
    /// The midnights of the days on which rewards and bonuses were taken, the latest last. The next dates are pulled
    /// back when the clock was set back, and these keep such a clock from giving a day's reward again.
    std::vector<int64_t> rewardDates;
    std::vector<int64_t> bonusRewardDates;
};

/// The run of rewards, one to claim on each calendar day, and the daily bonus for a video. A missed day loses nothing.
class DailyRewardsModel : public Saved<DailyRewardsData>, public IItemSource {
public:
    static void Describe(Schema<DailyRewardsModel>& schema);
    void AddItemSources(ItemSources& sources) const override;

    const std::vector<DailyReward>& Rewards() const { return rewards; }
    int BonusCoinsReward() const { return bonusCoinsReward; }

    /// How many rewards have been claimed, and so the index of the next.
    int RewardDay() const { return std::max(data.rewardDay, 0); }
    void SetRewardDay(int day);
    /// The midnights from which the next claim and the next bonus are allowed.
    DateTime NextRewardDate() const { return DateTime(data.nextRewardDate); }
    void SetNextRewardDate(DateTime date);
    DateTime NextBonusRewardDate() const { return DateTime(data.nextBonusRewardDate); }
    void SetNextBonusRewardDate(DateTime date);

    bool HasDaysLeft() const { return RewardDay() < std::ssize(rewards); }
    bool IsTodayRewardTaken() const { return IsTakenToday(NextRewardDate(), data.rewardDates); }
    bool IsBonusRewardTaken() const { return IsTakenToday(NextBonusRewardDate(), data.bonusRewardDates); }
    /// Notes today as a day whose reward, or whose bonus, has been given.
    void NoteRewardTaken() { NoteToday(data.rewardDates); }
    void NoteBonusTaken() { NoteToday(data.bonusRewardDates); }
    bool CanClaim() const { return HasDaysLeft() && !IsTodayRewardTaken(); }

    void ApplyData(const std::string& text) override;

    Event<> OnChanged;

private:
    static bool IsTakenToday(DateTime next, const std::vector<int64_t>& taken);
    static void NoteToday(std::vector<int64_t>& taken);

    std::vector<DailyReward> rewards;
    int bonusCoinsReward = 10;
};

}  // namespace Veldra::Models
