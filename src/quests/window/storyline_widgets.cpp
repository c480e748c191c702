#include "quests/window/storyline_widgets.h"

#include "platform/ui/controls/scroll_view.h"

namespace Veldra::Views {

VELDRA_TYPE(ChapterTabButtonView);
VELDRA_TYPE(MainQuestTabButtonView);
VELDRA_TYPE(MainQuestView);
VELDRA_TYPE(MainQuestStepView);
VELDRA_TYPE(MainQuestsView);

void ChapterTabButtonView::Describe(Schema<ChapterTabButtonView>& schema) {
    schema.Base<TabsButtonView>();
    schema.Field("lockObject", &ChapterTabButtonView::lockObject).Required();
    schema.Field("selectedActiveObject", &ChapterTabButtonView::selectedActiveObject).Required();
}

void ChapterTabButtonView::SetIsLocked(bool isLocked) {
    lockObject->SetActive(isLocked);
    button->SetInteractable(!isLocked);
}

void ChapterTabButtonView::SetIsSelected(bool selected) {
    TabsButtonView::SetIsSelected(selected);
    selectedActiveObject->SetActive(selected);
}

void MainQuestTabButtonView::Describe(Schema<MainQuestTabButtonView>& schema) {
    schema.Base<TabsButtonView>();
    schema.Field("completedGO", &MainQuestTabButtonView::completedGO).Required();
    schema.Field("hasRewardGO", &MainQuestTabButtonView::hasRewardGO).Required();
}

void MainQuestView::Describe(Schema<MainQuestView>& schema) {
    schema.Field("iconImage", &MainQuestView::iconImage).Required();
    schema.Field("progressFillImage", &MainQuestView::progressFillImage).Required();
    schema.Field("nameText", &MainQuestView::nameText).Required();
    schema.Field("descriptionText", &MainQuestView::descriptionText).Required();
    schema.Field("coinsRewardText", &MainQuestView::coinsRewardText).Required();
    schema.Field("completedText", &MainQuestView::completedText).Required();
    schema.Field("takeRewardButton", &MainQuestView::takeRewardButton).Required();
    schema.Field("goButton", &MainQuestView::goButton).Required();
    schema.Field("rewardGO", &MainQuestView::rewardGO).Required();
}

void MainQuestStepView::Describe(Schema<MainQuestStepView>& schema) {
    schema.Field("iconImage", &MainQuestStepView::iconImage).Required();
    schema.Field("descriptionText", &MainQuestStepView::descriptionText).Required();
    schema.Field("progressText", &MainQuestStepView::progressText).Required();
    schema.Field("completeText", &MainQuestStepView::completeText).Required();
    schema.Field("trackToggle", &MainQuestStepView::trackToggle).Required();
    schema.Link("canvasGroup", &MainQuestStepView::canvasGroup).Required();
}

void MainQuestStepView::SetActive(bool isActive) { canvasGroup->SetAlpha(isActive ? 1.0f : 0.5f); }

void MainQuestsView::Describe(Schema<MainQuestsView>& schema) {
    schema.Field("contentGO", &MainQuestsView::contentGO).Required();
    schema.Field("chapterNameText", &MainQuestsView::chapterNameText).Required();
    schema.Field("chapterCoinsRewardText", &MainQuestsView::chapterCoinsRewardText).Required();
    schema.Field("chapterStatusText", &MainQuestsView::chapterStatusText).Required();
    schema.Field("rewardGO", &MainQuestsView::rewardGO).Required();
    schema.Field("chapterTakeButton", &MainQuestsView::chapterTakeButton).Required();
    schema.Field("chapterButtons", &MainQuestsView::chapterButtons).Required();
    schema.Field("questTabButtons", &MainQuestsView::questTabButtons).Required();
    schema.Field("questsDescriptionView", &MainQuestsView::questsDescriptionView).Required();
    schema.Field("questsScrollRect", &MainQuestsView::questsScrollRect).Required();
    schema.Field("questDescriptionScrollRect", &MainQuestsView::questDescriptionScrollRect).Required();
}

}  // namespace Veldra::Views
