/*
 * Ties the storyline tab's widgets to their data fields and holds the few setters that do more
 * than switch one object. The widgets decide nothing about quests: the tab's controller reads the
 * model, then calls the setters or writes to the public fields. It uses those fields without null
 * tests, which is why they are marked as required.
 */
#include "quests/window/storyline_widgets.h"

#include "platform/ui/controls/scroll_view.h"

namespace Veldra::Views {

VELDRA_TYPE(ChapterTabButtonView);
VELDRA_TYPE(MainQuestTabButtonView);
VELDRA_TYPE(MainQuestView);
VELDRA_TYPE(MainQuestStepView);
VELDRA_TYPE(MainQuestsView);

void ChapterTabButtonView::Describe(Schema<ChapterTabButtonView>& schema) {
    // Takes in the base button's fields too, such as the `button` that SetIsLocked uses.
    schema.Base<TabsButtonView>();
    schema.Field(VELDRA_MEMBER(ChapterTabButtonView, lockObject)).Required();
    schema.Field(VELDRA_MEMBER(ChapterTabButtonView, selectedActiveObject)).Required();
}

// The lock object is just the picture; making the button not interactable is what keeps a locked
// chapter from being selected.
void ChapterTabButtonView::SetIsLocked(bool isLocked) {
    lockObject->SetActive(isLocked);
    button->SetInteractable(!isLocked);
}

// Overrides the base so that a call through TabsButtonView also switches the extra object. The
// base call has to stay, or the common selected look would no longer follow.
void ChapterTabButtonView::SetIsSelected(bool selected) {
    TabsButtonView::SetIsSelected(selected);
    selectedActiveObject->SetActive(selected);
}

void MainQuestTabButtonView::Describe(Schema<MainQuestTabButtonView>& schema) {
    schema.Base<TabsButtonView>();
    // Both marks are switched independently of each other, so a completed quest with a waiting
    // reward shows the two together.
    schema.Field(VELDRA_MEMBER(MainQuestTabButtonView, completedGO)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestTabButtonView, hasRewardGO)).Required();
}

// This panel has no logic of its own; the controller fills it for the selected quest.
void MainQuestView::Describe(Schema<MainQuestView>& schema) {
    schema.Field(VELDRA_MEMBER(MainQuestView, iconImage)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestView, progressFillImage)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestView, nameText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestView, descriptionText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestView, coinsRewardText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestView, completedText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestView, takeRewardButton)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestView, goButton)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestView, rewardGO)).Required();
}

void MainQuestStepView::Describe(Schema<MainQuestStepView>& schema) {
    schema.Field(VELDRA_MEMBER(MainQuestStepView, iconImage)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestStepView, descriptionText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestStepView, progressText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestStepView, completeText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestStepView, trackToggle)).Required();
    schema.Link(VELDRA_MEMBER(MainQuestStepView, canvasGroup)).Required();
}

// Changes the opacity alone, to full or half. The row stays switched on and keeps its place,
// unlike SetActive on a game object.
void MainQuestStepView::SetActive(bool isActive) { canvasGroup->SetAlpha(isActive ? 1.0f : 0.5f); }

void MainQuestsView::Describe(Schema<MainQuestsView>& schema) {
    schema.Field(VELDRA_MEMBER(MainQuestsView, contentGO)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestsView, chapterNameText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestsView, chapterCoinsRewardText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestsView, chapterStatusText)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestsView, rewardGO)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestsView, chapterTakeButton)).Required();
    // The number of chapter and quest buttons follows the content: the controller passes these two
    // lists to ShowClonedRows with the count it needs, then indexes them up to that count.
    schema.Field(VELDRA_MEMBER(MainQuestsView, chapterButtons)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestsView, questTabButtons)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestsView, questsDescriptionView)).Required();
    // Two separate scroll views: the quest list is moved when a chapter is selected, the
    // description each time it is redrawn.
    schema.Field(VELDRA_MEMBER(MainQuestsView, questsScrollRect)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestsView, questDescriptionScrollRect)).Required();
}

}  // namespace Veldra::Views
