/*
 * Drives the storyline tab from the main quests model. Two indices, the selected chapter and the
 * quest within it, decide what is drawn; the other state is read from the model on each redraw.
 * Clicks on chapters and quests change the indices, while model events call Refresh, which redraws
 * without moving the selection. Taking a reward adds coins and marks it taken in the model, and
 * the tab follows through those events.
 */
#include "framework/purchases/coins_model.h"
#include "framework/views/view_controller_base.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/row_cloning.h"
#include "quests/hud/quest_badges.h"
#include "quests/storyline/main_quests_model.h"
#include "quests/storyline/quest_texts.h"
#include "quests/window/reward_rows.h"
#include "quests/window/step_routes.h"
#include "quests/window/storyline_widgets.h"

namespace Veldra::Views {

/// The chapters and their quests, and the place where both pay their coins.
class MainQuestsViewController : public ViewControllerBase<MainQuestsView> {
    using Self = MainQuestsViewController;

    static Models::MainQuestsModel& Storyline() { return *GameModels().mainQuestsModel; }
    const ChapterData& SelectedChapter() const { return *Storyline().ChapterDatas()[selectedChapterIndex]; }

    // With no active chapter the content is switched off and nothing is set up, though the quests
    // still count as watched. Otherwise the chapter buttons must exist before SelectChapter, whose
    // Refresh marks them as selected or locked.
    void Show() override {
        Storyline().SetQuestsWatchedByPlayer(true);
        View().contentGO->SetActive(Storyline().ActiveChapterData() != nullptr);
        if (!Storyline().ActiveChapterData()) return;

        SetUpChapterButtons();
        SelectChapter(Storyline().ActiveChapterIndex());
        Listen(View().chapterTakeButton->Clicks(), this, &Self::TakeChapterReward);
        Listen(Storyline().OnActiveChapterChanged, this, &Self::Refresh);
        Listen(Storyline().OnActiveChapterRewardTaken, this, &Self::Refresh);
        Listen(Storyline().OnQuestActiveStepChanged, this, &Self::Refresh);
        Listen(Storyline().OnQuestActiveStepProgressChanged, this, &Self::Refresh);
        Listen(Storyline().OnQuestIsCompleteChanged, this, &Self::Refresh);
        Listen(Storyline().OnQuestIsRewardTakenChanged, this, &Self::Refresh);
    }

    // These buttons got their listeners straight from AddListener. SetUpChapterButtons does not
    // clear old ones, so without this the next Show would make a chapter click run twice.
    void Hide() override {
        for (ChapterTabButtonView* button : View().chapterButtons) button->RemoveAllListeners();
        for (MainQuestTabButtonView* button : View().questTabButtons) button->RemoveAllListeners();
    }

    void SetUpChapterButtons() {
        const std::vector<const ChapterData*>& chapters = Storyline().ChapterDatas();
        ShowClonedRows(View().chapterButtons, chapters.size());
        for (size_t index = 0; index < chapters.size(); ++index) {
            ChapterTabButtonView& button = *View().chapterButtons[index];
            button.SetText(chapters[index]->shortName);
            // The index is captured by value, as the loop variable is gone by the time of a click.
            button.AddListener(this, [this, index] { SelectChapter(index); });
            if (auto* badge = button.GetComponent<ChapterNotificationActivator>()) badge->Init(*chapters[index]);
        }
    }

    // Both indices change together, because a quest index from one chapter may be out of range in
    // another.
    void SelectChapter(size_t index) {
        selectedChapterIndex = index;
        selectedQuestIndex = DefaultQuestIndex(SelectedChapter().quests);
        Refresh();

        // Turns the quest's place into a scroll position, where 1 is the top. With five quests and
        // index 1 it is 1 - 1/4 = 0.75, and the last quest gives 0. The size is cast before 1 is
        // taken off, so an empty chapter gives -1 instead of wrapping round; it and a single quest
        // stay at the top, with no division by zero.
        const auto lastIndex = static_cast<float>(SelectedChapter().quests.size()) - 1;
        const float scroll = lastIndex > 0 ? 1 - static_cast<float>(selectedQuestIndex) / lastIndex : 1;
        StartRoutine(ScrollNextFrame(View().questsScrollRect, scroll));
    }

    // Prefers the first quest with a waiting reward, then the first that is not complete, then the
    // first storyline quest, then index 0. If the first quest is taken, the second running and the
    // third waiting, the result is 2. An empty list also gives 0, which ShowDescription has to
    // catch.
    static size_t DefaultQuestIndex(const std::vector<const MainQuestData*>& quests) {
        const auto hasReward = [](const MainQuestData* quest) { return Storyline().IsQuestRewardWaiting(quest->id); };
        const auto isRunning = [](const MainQuestData* quest) { return !Storyline().GetQuestIsComplete(quest->id); };
        auto found = std::ranges::find_if(quests, hasReward);
        if (found == quests.end()) found = std::ranges::find_if(quests, isRunning);
        if (found == quests.end()) found = std::ranges::find_if(quests, &MainQuestData::isStoryLineQuest);
        return found == quests.end() ? 0 : found - quests.begin();
    }

    void SelectQuest(size_t index) {
        // The exchange stores the new index and gives back the old one, so a click on the selected
        // quest redraws nothing.
        if (std::exchange(selectedQuestIndex, index) == index) return;
        ShowQuestButtons();
        ShowDescription();
    }

    void Refresh() {
        ShowChapterButtons();
        ShowChapterPanel();
        ShowQuestButtons();
        ShowDescription();
    }

    void ShowChapterButtons() {
        for (size_t index = 0; index < View().chapterButtons.size(); ++index) {
            View().chapterButtons[index]->SetIsSelected(index == selectedChapterIndex);
            // With chapter 1 active out of four, 0 and 1 are open while 2 and 3 are locked.
            View().chapterButtons[index]->SetIsLocked(index > Storyline().ActiveChapterIndex());
        }
    }

    // Later chapters are locked, so a selected chapter that is not active is an earlier one and
    // reads as completed, with its reward hidden. The active chapter shows its reward while in
    // progress or waiting; once the reward is taken, it looks like an earlier one.
    void ShowChapterPanel() {
        const bool isActive = selectedChapterIndex == Storyline().ActiveChapterIndex();
        const bool isInProgress = isActive && !Storyline().IsActiveChapterComplete();
        const bool isRewardWaiting = isActive && Storyline().IsChapterRewardWaiting();
        View().chapterNameText->SetText(SelectedChapter().nameKey.Text());
        View().chapterCoinsRewardText->SetText(FormatNumber(SelectedChapter().coinsReward));
        View().rewardGO->SetActive(isInProgress || isRewardWaiting);
        View().chapterTakeButton->Owner().SetActive(isRewardWaiting);
        View().chapterStatusText->Owner().SetActive(!isRewardWaiting);
        View().chapterStatusText->SetText(Localize(Tables::UI, isInProgress ? "Key_In_Progress" : "Key_Completed"));
    }

    void ShowQuestButtons() {
        const std::vector<const MainQuestData*>& quests = SelectedChapter().quests;
        ShowClonedRows(View().questTabButtons, quests.size());
        for (size_t index = 0; index < quests.size(); ++index) {
            const MainQuestData& quest = *quests[index];
            MainQuestTabButtonView& button = *View().questTabButtons[index];
            button.SetIcon(quest.icon);
            button.SetText(Localize(quest.TextTable(), quest.nameKey));
            button.SetIsSelected(index == selectedQuestIndex);
            button.SetIsCompleted(Storyline().GetQuestIsComplete(quest.id));
            button.SetIsHasReward(Storyline().IsQuestRewardWaiting(quest.id));
            // The rows are reused on each redraw, so old listeners would pile up and could carry
            // an outdated index.
            button.RemoveAllListeners();
            button.AddListener(this, [this, index] { SelectQuest(index); });
        }
    }

    void ShowDescription() {
        // Reached when the chapter has no quests, as index 0 is then already too large. The panel
        // keeps what it showed before.
        if (selectedQuestIndex >= SelectedChapter().quests.size()) {
            Log::Error("Error: SelectedQuestIndex is out of range!");
            return;
        }
        const MainQuestData& quest = *SelectedChapter().quests[selectedQuestIndex];
        const MainQuestStepData& step = Storyline().ActiveStepOf(quest);
        // Progress belongs to the active step and not to the whole quest: 3 of 4 in this step
        // fills 0.75 of the bar, whatever came before it.
        const auto count = static_cast<float>(Storyline().GetQuestActiveStepProgress(quest.id));
        MainQuestView& panel = *View().questsDescriptionView;
        panel.iconImage->SetSprite(quest.icon);
        panel.coinsRewardText->SetText(FormatNumber(quest.coinsReward));
        panel.progressFillImage->SetFillAmount(count / static_cast<float>(step.completeProgress));
        panel.nameText->SetText(StepLine(quest));
        panel.descriptionText->SetText(QuestText(quest));
        ShowQuestActions(panel, quest);
        StartRoutine(ScrollNextFrame(View().questDescriptionScrollRect, 0));
    }

    // One state picks one of three: the go button while unearned, the take button while waiting,
    // the completed text once taken.
    void ShowQuestActions(MainQuestView& panel, const MainQuestData& quest) {
        const RewardState state =
            RewardStateOf(Storyline().GetQuestIsComplete(quest.id), Storyline().GetQuestIsRewardTaken(quest.id));
        panel.completedText->Owner().SetActive(state == RewardState::Taken);
        panel.rewardGO->SetActive(state != RewardState::Taken);
        panel.takeRewardButton->Owner().SetActive(state == RewardState::Waiting);
        panel.takeRewardButton->RemoveAllListeners();
        panel.takeRewardButton->AddListener(this, [&quest] { TakeQuestReward(quest); });
        panel.goButton->Owner().SetActive(state == RewardState::Unearned);
        panel.goButton->RemoveAllListeners();
        // The step is looked up at the click, so the button leads to the step active then. The
        // captured quest is the content object itself, not a local copy.
        panel.goButton->AddListener(this, [&quest] { GoToStep(Storyline().ActiveStepOf(quest)); });
    }

    static void TakeQuestReward(const MainQuestData& quest) {
        // Asked again at the click, so a reward that is no longer waiting is not paid.
        if (!Storyline().IsQuestRewardWaiting(quest.id)) return;
        GameModels().coinsModel->AddCoins(quest.coinsReward);
        Storyline().SetQuestIsRewardTaken(quest.id, true);
    }

    // Pays for the active chapter, not the selected one. ShowChapterPanel shows the button only
    // when the two are the same.
    void TakeChapterReward() {
        if (!Storyline().IsChapterRewardWaiting()) return;
        GameModels().coinsModel->AddCoins(Storyline().ActiveChapterData()->coinsReward);
        Storyline().SetIsActiveChapterRewardTaken(true);
    }

    // An index into the model's ChapterDatas, which SelectedChapter uses without a range check.
    size_t selectedChapterIndex = 0;
    size_t selectedQuestIndex = 0;
};

VELDRA_TYPE(MainQuestsViewController);

}  // namespace Veldra::Views
