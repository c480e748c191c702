#pragma once

#include "platform/localization/localization.h"
#include "quests/conditions/quest_condition_data.h"
#include "quests/pointers/world_target_type.h"

namespace Veldra {

class Sprite;

/// One thing to do, counted by a condition up to a target.
class MainQuestStepData : public Asset {
public:
    static void Describe(Schema<MainQuestStepData>& schema);

    std::string descriptionKey;
    std::string shortDescriptionKey;
    int completeProgress = 1;
    const Sprite* icon = nullptr;
    WorldTargetType worldTargetType = WorldTargetType::None;
    std::unique_ptr<IQuestConditionData> questConditionData;

protected:
    void Check(ContentCheck& check) const override;
};

/// A quest of the storyline: steps that are done in order.
class MainQuestData : public Asset {
public:
    static void Describe(Schema<MainQuestData>& schema);

    /// The string table of its own texts and of its steps'.
    const char* TextTable() const { return isStoryLineQuest ? Tables::Storyline : Tables::Other; }
    /// An index from a saved game may outlive a change to the steps, so it is clamped.
    int ClampStepIndex(int index) const;
    const MainQuestStepData& StepAt(int index) const { return *questStepDatas[ClampStepIndex(index)]; }

    int id = 0;
    bool isStoryLineQuest = false;
    bool isBigCompleteTextDescription = false;
    std::string nameKey;
    std::string completeDescriptionKey;
    const Sprite* icon = nullptr;
    int coinsReward = 0;
    std::vector<const MainQuestStepData*> questStepDatas;

protected:
    void Check(ContentCheck& check) const override;
};

/// Quests that are worked on side by side.
class ChapterData : public Asset {
public:
    static void Describe(Schema<ChapterData>& schema);

    const MainQuestData* FindQuest(int questID) const;
    bool HasQuest(int questID) const { return FindQuest(questID) != nullptr; }

    int id = 0;
    std::string shortName = "I";
    StringKey<Tables::Other> nameKey;
    int coinsReward = 0;
    std::vector<const MainQuestData*> quests;
};

}  // namespace Veldra
