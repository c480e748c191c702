#include "quests/window/reward_rows.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "quests/conditions/quest_data.h"

namespace Veldra::Views {

VELDRA_TYPE(QuestView);

void RewardRowView::Describe(Schema<RewardRowView>& schema) {
    schema.Link("canvasGroup", &RewardRowView::canvasGroup).Required();
    schema.Field("activeAlpha", &RewardRowView::activeAlpha);
    schema.Field("inactiveAlpha", &RewardRowView::inactiveAlpha);
    schema.Field("descriptionText", &RewardRowView::descriptionText).Required();
    schema.Field("coinsRewardText", &RewardRowView::coinsRewardText).Required();
    schema.Field("completedText", &RewardRowView::completedText).Required();
    schema.Field("takeButton", &RewardRowView::takeButton).Required();
    schema.Field("rewardGo", &RewardRowView::rewardGo).Required();
}

void RewardRowView::SetActive(bool isActive) { canvasGroup->SetAlpha(isActive ? activeAlpha : inactiveAlpha); }

void RewardRowView::ShowReward(int coins, RewardState state, const Listener<>& take) {
    SetActive(state != RewardState::Taken);
    coinsRewardText->SetText(FormatNumber(coins));
    rewardGo->SetActive(state != RewardState::Taken);
    completedText->Owner().SetActive(state == RewardState::Taken);
    takeButton->Owner().SetActive(state == RewardState::Waiting);
    takeButton->RemoveAllListeners();
    takeButton->AddListener(this, take);
}

void RewardRowView::MoveToPlaceFor(RewardState state) {
    if (state == RewardState::Waiting) Owner().SetAsFirstSibling();
    if (state == RewardState::Taken) Owner().SetAsLastSibling();
}

void QuestView::Describe(Schema<QuestView>& schema) {
    schema.Base<RewardRowView>();
    schema.Field("iconImage", &QuestView::iconImage).Required();
    schema.Field("progressFillImage", &QuestView::progressFillImage).Required();
    schema.Field("progressText", &QuestView::progressText).Required();
    schema.Field("completeVideoButton", &QuestView::completeVideoButton).Required();
}

void QuestView::ShowProgress(const QuestData& quest, int progress) {
    const int shown = std::clamp(progress, 0, quest.completeProgress);
    descriptionText->SetText(quest.description.Text());
    iconImage->SetSprite(quest.icon);
    progressText->SetText(FormatText("{0} / {1}", shown, quest.completeProgress));
    progressFillImage->SetFillAmount(static_cast<float>(shown) / static_cast<float>(quest.completeProgress));
}

Routine ScrollNextFrame(Ref<ScrollView> scroll, float position) {
    co_await NextFrame();
    scroll->SetVerticalNormalizedPosition(position);
}

}  // namespace Veldra::Views
