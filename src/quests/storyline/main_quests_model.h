#pragma once

#include "platform/storage/saver.h"
#include "quests/storyline/storyline_data.h"

namespace Veldra::Models {

struct MainQuestsData {
    struct QuestSaveData {
        static void Describe(Schema<QuestSaveData>& schema);

        int questID = 0;
        int activeStepIndex = 0;
        int stepProgress = 0;
        bool isComplete = false;
        bool isRewardTaken = false;
    };

    static void Describe(Schema<MainQuestsData>& schema);

    int activeChapterID = 0;
    bool activeChapterRewardTaken = false;
    /// One record for each quest that was ever written, in the order of first writing.
    std::vector<QuestSaveData> questSaveDataList;
    bool questsWatchedByPlayer = false;
};

/// How far the storyline has come. It holds no rules: the setters of a quest store, and raise their event every time.
class MainQuestsModel : public Saved<MainQuestsData> {
public:
    using QuestSaveData = Data::QuestSaveData;
    /// The numbers that the quest events below carry: a quest's `id`, its active step's place among its steps, and
    /// that step's progress.
    using QuestID = int;
    using StepIndex = int;
    using StepProgress = int;

    static void Describe(Schema<MainQuestsModel>& schema);

    const std::vector<const ChapterData*>& ChapterDatas() const { return chapterDatas; }
    /// True once the driver has bound the conditions, which it does after the tutorial.
    bool IsInitialized() const { return isInitialized; }
    void Initialized();

    int ActiveChapterID() const { return data.activeChapterID; }
    void SetActiveChapterID(int id);
    /// None when no chapter has the active id.
    const ChapterData* ActiveChapterData() const;
    /// Its place among the chapters; their number when there is none.
    size_t ActiveChapterIndex() const;
    bool IsActiveChapterComplete() const { return ActiveChapterData() && !FirstIncompleteQuest(); }
    /// Of the active chapter; none when there is no such quest.
    const MainQuestData* FirstIncompleteQuest() const;
    bool IsActiveChapterRewardTaken() const { return data.activeChapterRewardTaken; }
    void SetIsActiveChapterRewardTaken(bool value);
    bool IsChapterRewardWaiting() const { return IsActiveChapterComplete() && !IsActiveChapterRewardTaken(); }
    bool QuestsWatchedByPlayer() const { return data.questsWatchedByPlayer; }
    void SetQuestsWatchedByPlayer(bool value);

    int GetQuestActiveStepIndex(int questID) const { return Read(questID).activeStepIndex; }
    void SetQuestActiveStepIndex(int questID, int activeStepIndex);
    const MainQuestStepData& ActiveStepOf(const MainQuestData& quest) const;
    int GetQuestActiveStepProgress(int questID) const { return Read(questID).stepProgress; }
    void SetQuestActiveStepProgress(int questID, int progress);
    void AddQuestActiveStepProgress(int questID, int progress);
    bool GetQuestIsComplete(int questID) const { return Read(questID).isComplete; }
    void SetQuestIsComplete(int questID, bool isComplete);
    bool GetQuestIsRewardTaken(int questID) const { return Read(questID).isRewardTaken; }
    void SetQuestIsRewardTaken(int questID, bool isRewardTaken);
    bool IsQuestRewardWaiting(int questID) const {
        return GetQuestIsComplete(questID) && !GetQuestIsRewardTaken(questID);
    }
    /// None when the chapter has no such quest.
    const MainQuestData* FirstQuestWithRewardWaiting(const ChapterData& chapter) const;

    /// Reports something scripted that a step may be waiting for.
    void TriggerWorldQuestEvent(const std::string& eventID) { OnWorldQuestEvent.Raise(eventID); }

    /// Raises its events even when there is no saved record.
    void ApplyData(const std::string& text) override;

    Event<> OnIsInitializedChanged;
    Event<> OnActiveChapterChanged;
    Event<> OnActiveChapterRewardTaken;
    Event<> OnQuestsWatchedByPlayerChanged;
    /// Each of these four gives the quest and the value that its setter stored.
    Event<QuestID, StepIndex> OnQuestActiveStepChanged;
    Event<QuestID, StepProgress> OnQuestActiveStepProgressChanged;
    Event<QuestID, bool> OnQuestIsCompleteChanged;
    Event<QuestID, bool> OnQuestIsRewardTakenChanged;
    Event<const std::string&> OnWorldQuestEvent;

private:
    void Check(ContentCheck& check) const override;
    /// A blank record for a quest that was never written.
    QuestSaveData Read(int questID) const;
    QuestSaveData& Edit(int questID);

    std::vector<const ChapterData*> chapterDatas;
    bool isInitialized = false;
};

}  // namespace Veldra::Models
