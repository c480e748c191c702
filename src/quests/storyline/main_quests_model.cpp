/*
 * Quest progress is kept as records found by quest id: reading an unknown quest gives blank values
 * and leaves the list alone, while the first write appends a record. The active chapter is held by
 * its id and turned into a place in the list whenever it is asked for. Setters store first and
 * raise their event afterwards, so a listener that reads the model back sees the new value.
 */
#include "quests/storyline/main_quests_model.h"

#include <set>

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(MainQuestsModel, mainQuestsModel);

void MainQuestsData::QuestSaveData::Describe(Schema<QuestSaveData>& schema) {
    schema.Field(VELDRA_MEMBER(QuestSaveData, questID));
    schema.Field(VELDRA_MEMBER(QuestSaveData, activeStepIndex));
    schema.Field(VELDRA_MEMBER(QuestSaveData, stepProgress));
    schema.Field(VELDRA_MEMBER(QuestSaveData, isComplete));
    schema.Field(VELDRA_MEMBER(QuestSaveData, isRewardTaken));
}

void MainQuestsData::Describe(Schema<MainQuestsData>& schema) {
    schema.Field(VELDRA_MEMBER(MainQuestsData, activeChapterID));
    schema.Field(VELDRA_MEMBER(MainQuestsData, activeChapterRewardTaken));
    schema.Field(VELDRA_MEMBER(MainQuestsData, questSaveDataList));
    schema.Field(VELDRA_MEMBER(MainQuestsData, questsWatchedByPlayer));
}

void MainQuestsModel::Describe(Schema<MainQuestsModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(MainQuestsModel, chapterDatas));
}

void MainQuestsModel::Check(ContentCheck& check) const {
    // One set serves all chapters, because saved records are found by quest id alone: two quests
    // with the same id would share their progress even from different chapters.
    std::set<int> questIDs;
    const ChapterData* previous = nullptr;
    for (const ChapterData* chapter : chapterDatas) {
        if (previous && chapter->id <= previous->id) check.Error(*chapter, "id", "chapter ids must grow");
        // Each chapter is compared with the one just before it, even if that one was reported: of
        // the ids 1, 5, 3, 4 only the 3 is an error.
        previous = chapter;
        for (const MainQuestData* quest : chapter->quests) {
            if (questIDs.insert(quest->id).second) continue;
            check.Error(*quest, fmt::format("the quest id {} is repeated", quest->id));
        }
    }
}

void MainQuestsModel::Initialized() {
    // The flag goes up before the event, because the quests' world targets controller checks it
    // when called and would otherwise do nothing.
    isInitialized = true;
    OnIsInitializedChanged.Raise();
}

void MainQuestsModel::SetActiveChapterID(int id) {
    data.activeChapterID = id;
    OnActiveChapterChanged.Raise();
}

const ChapterData* MainQuestsModel::ActiveChapterData() const {
    const size_t index = ActiveChapterIndex();
    return index < chapterDatas.size() ? chapterDatas[index] : nullptr;
}

size_t MainQuestsModel::ActiveChapterIndex() const {
    // An unknown id finds the end, which gives the number of chapters: with the ids 10, 20 and 30,
    // an active 20 gives 1 and an active 99 gives 3. ActiveChapterData turns the latter into null.
    return std::ranges::find(chapterDatas, data.activeChapterID, &ChapterData::id) - chapterDatas.begin();
}

const MainQuestData* MainQuestsModel::FirstQuestWithRewardWaiting(const ChapterData& chapter) const {
    for (const MainQuestData* quest : chapter.quests) {
        if (IsQuestRewardWaiting(quest->id)) return quest;
    }
    return nullptr;
}

const MainQuestData* MainQuestsModel::FirstIncompleteQuest() const {
    const ChapterData* chapter = ActiveChapterData();
    // Null therefore has two meanings, no active chapter or nothing left to do in it, and
    // IsActiveChapterComplete tells them apart by asking for the chapter first.
    if (!chapter) return nullptr;
    for (const MainQuestData* quest : chapter->quests) {
        if (!GetQuestIsComplete(quest->id)) return quest;
    }
    return nullptr;
}

void MainQuestsModel::SetIsActiveChapterRewardTaken(bool value) {
    // Only the change from untaken to taken is announced. Clearing the flag for a new chapter is
    // silent, and setting it twice raises one event.
    const bool wasTaken = std::exchange(data.activeChapterRewardTaken, value);
    if (value && !wasTaken) OnActiveChapterRewardTaken.Raise();
}

void MainQuestsModel::SetQuestsWatchedByPlayer(bool value) {
    SetAndRaiseIfChanged(data.questsWatchedByPlayer, value, OnQuestsWatchedByPlayerChanged);
}

void MainQuestsModel::SetQuestActiveStepIndex(int questID, int activeStepIndex) {
    Edit(questID).activeStepIndex = activeStepIndex;
    OnQuestActiveStepChanged.Raise(questID, activeStepIndex);
}

const MainQuestStepData& MainQuestsModel::ActiveStepOf(const MainQuestData& quest) const {
    // A quest without a record reads as index 0, so its first step is the active one.
    return quest.StepAt(GetQuestActiveStepIndex(quest.id));
}

void MainQuestsModel::SetQuestActiveStepProgress(int questID, int progress) {
    Edit(questID).stepProgress = progress;
    OnQuestActiveStepProgressChanged.Raise(questID, progress);
}

void MainQuestsModel::AddQuestActiveStepProgress(int questID, int progress) {
    // Going through the setter announces the new total and not the amount: 3 stored and 2 added
    // raise 5.
    SetQuestActiveStepProgress(questID, SaturatingAdd(GetQuestActiveStepProgress(questID), progress));
}

void MainQuestsModel::SetQuestIsComplete(int questID, bool isComplete) {
    Edit(questID).isComplete = isComplete;
    OnQuestIsCompleteChanged.Raise(questID, isComplete);
}

void MainQuestsModel::SetQuestIsRewardTaken(int questID, bool isRewardTaken) {
    Edit(questID).isRewardTaken = isRewardTaken;
    OnQuestIsRewardTakenChanged.Raise(questID, isRewardTaken);
}

void MainQuestsModel::ApplyData(const std::string& text) {
    Saved::ApplyData(text);
    // None of the four quest events is raised for loaded records, so whoever shows quest state has
    // to read it again on the chapter's event.
    OnActiveChapterChanged.Raise();
    OnQuestsWatchedByPlayerChanged.Raise();
}

MainQuestsModel::QuestSaveData MainQuestsModel::Read(int questID) const {
    const auto found = std::ranges::find(data.questSaveDataList, questID, &QuestSaveData::questID);
    // The answer is a copy, so changing it stores nothing. A blank one carries questID 0, not the
    // id that was asked for.
    return found == data.questSaveDataList.end() ? QuestSaveData{} : *found;
}

MainQuestsModel::QuestSaveData& MainQuestsModel::Edit(int questID) {
    std::vector<QuestSaveData>& records = data.questSaveDataList;
    const auto found = std::ranges::find(records, questID, &QuestSaveData::questID);
    // Appending may move the records, so the reference is good only until another quest is first
    // written. The setters store through it at once and raise their events afterwards, when a
    // listener may add records.
    return found == records.end() ? records.emplace_back(QuestSaveData{.questID = questID}) : *found;
}

}  // namespace Veldra::Models
