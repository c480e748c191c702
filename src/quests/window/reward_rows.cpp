/*
 * Fills the reward rows shared by several quest lists. A row's look follows from one RewardState,
 * which decides the dimming, the take button, the completed text and the place in the list. Quest
 * rows add an icon and a progress bar, and a small routine scrolls a list one frame later.
 */
#include "quests/window/reward_rows.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "quests/conditions/quest_data.h"

namespace Veldra::Views {

VELDRA_TYPE(QuestView);

void RewardRowView::Describe(Schema<RewardRowView>& schema) {
    schema.Link(VELDRA_MEMBER(RewardRowView, canvasGroup)).Required();
    schema.Field(VELDRA_MEMBER(RewardRowView, activeAlpha));
    schema.Field(VELDRA_MEMBER(RewardRowView, inactiveAlpha));
    schema.Field(VELDRA_MEMBER(RewardRowView, descriptionText)).Required();
    schema.Field(VELDRA_MEMBER(RewardRowView, coinsRewardText)).Required();
    schema.Field(VELDRA_MEMBER(RewardRowView, completedText)).Required();
    schema.Field(VELDRA_MEMBER(RewardRowView, takeButton)).Required();
    schema.Field(VELDRA_MEMBER(RewardRowView, rewardGo)).Required();
}

void RewardRowView::SetActive(bool isActive) { canvasGroup->SetAlpha(isActive ? activeAlpha : inactiveAlpha); }

// Can be called again on the same row with a new state, because it sets both the on and the off
// case of each part.
void RewardRowView::ShowReward(int coins, RewardState state, const Listener<>& take) {
    SetActive(state != RewardState::Taken);
    coinsRewardText->SetText(FormatNumber(coins));
    rewardGo->SetActive(state != RewardState::Taken);
    completedText->Owner().SetActive(state == RewardState::Taken);
    takeButton->Owner().SetActive(state == RewardState::Waiting);
    // Without this, a row shown twice would call `take` twice for one click.
    takeButton->RemoveAllListeners();
    takeButton->AddListener(this, take);
}

// An unearned reward keeps its place. Among several waiting rows, the one moved last ends up on
// top.
void RewardRowView::MoveToPlaceFor(RewardState state) {
    if (state == RewardState::Waiting) Owner().SetAsFirstSibling();
    if (state == RewardState::Taken) Owner().SetAsLastSibling();
}

void QuestView::Describe(Schema<QuestView>& schema) {
    schema.Base<RewardRowView>();
    schema.Field(VELDRA_MEMBER(QuestView, iconImage)).Required();
    schema.Field(VELDRA_MEMBER(QuestView, progressFillImage)).Required();
    schema.Field(VELDRA_MEMBER(QuestView, progressText)).Required();
    schema.Field(VELDRA_MEMBER(QuestView, completeVideoButton)).Required();
}

// The count is clamped first, so 7 of 5 reads "5 / 5" with a full bar, and 2 of 5 fills 0.4. The
// quest's target must be above zero, as it is the divisor.
void QuestView::ShowProgress(const QuestData& quest, int progress) {
    const int shown = std::clamp(progress, 0, quest.completeProgress);
    descriptionText->SetText(quest.description.Text());
    iconImage->SetSprite(quest.icon);
    progressText->SetText(FormatText("{0} / {1}", shown, quest.completeProgress));
    progressFillImage->SetFillAmount(static_cast<float>(shown) / static_cast<float>(quest.completeProgress));
}

// The Ref is taken by value because the routine goes on after its caller has returned.
Routine ScrollNextFrame(Ref<ScrollView> scroll, float position) {
    co_await NextFrame();
    scroll->SetVerticalNormalizedPosition(position);
}

}  // namespace Veldra::Views
