#pragma once

#include "platform/storage/saver.h"
#include "quests/conditions/quest_data.h"

namespace Veldra::Models {

struct AchievementsData {
    static void Describe(Schema<AchievementsData>& schema);

    /// Only of those that have had any progress.
    std::vector<QuestSaveData> achievementSaveDatas;
};

/// The goals that last the whole game.
class AchievementsModel : public Saved<AchievementsData> {
public:
    static void Describe(Schema<AchievementsModel>& schema);

    const std::vector<const QuestData*>& Achievements() const { return achievements; }
    const std::vector<QuestSaveData>& AchievementSaves() const { return data.achievementSaveDatas; }
    const QuestData* GetAchievementData(std::string_view id) const { return FindQuest(achievements, id); }
    /// A blank record for one without progress.
    QuestSaveData GetAchievementSaveData(std::string_view id) const;
    bool IsAnyRewardWaiting() const;

    void SetAchievementProgress(const std::string& id, int progress);
    void AddAchievementProgress(const std::string& id, int progress);
    /// Does nothing for one without progress.
    void SetAchievementRewardTaken(std::string_view id, bool rewardTaken);

    Event<> AchievementsChanged;
    Event<const std::string&> AchievementProgressChanged;
    /// Once, on the write that crosses the target.
    Event<const std::string&> AchievementComplete;

private:
    void OnApplied() override { AchievementsChanged.Raise(); }
    void Check(ContentCheck& check) const override { CheckQuestIds(check, achievements); }

    std::vector<const QuestData*> achievements;
};

/// Requests for the popup that announces an achievement or a collection.
class AchievementPopupViewModel : public Component {
public:
    void ShowPopup(const std::string& message, const Sprite* icon) { OnShowPopup.Raise(message, icon); }

    Event<const std::string&, const Sprite*> OnShowPopup;
};

}  // namespace Veldra::Models
