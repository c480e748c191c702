#pragma once

#include "framework/widgets/button_views.h"

namespace Veldra {
class QuestData;
class ScrollView;
}  // namespace Veldra

namespace Veldra::Views {

enum class RewardState { Unearned, Waiting, Taken };

inline RewardState RewardStateOf(bool isComplete, bool isTaken) {
    if (!isComplete) return RewardState::Unearned;
    return isTaken ? RewardState::Taken : RewardState::Waiting;
}

/// What the rows of the daily quests, the achievements and the collections have in common.
class RewardRowView : public Component {
public:
    static void Describe(Schema<RewardRowView>& schema);

    /// Dims a row that is not active.
    void SetActive(bool isActive);
    /// A waiting reward gets the take button, which calls `take`; a taken one dims the row.
    void ShowReward(int coins, RewardState state, const Listener<>& take);
    /// A waiting reward goes first in its list, and a taken one last.
    void MoveToPlaceFor(RewardState state);

    Ref<Label> descriptionText;
    Ref<GameObject> rewardGo;

private:
    Ref<CanvasGroup> canvasGroup;
    float activeAlpha = 1;
    float inactiveAlpha = 0.3f;
    Ref<Label> coinsRewardText, completedText;
    Ref<ButtonView> takeButton;
};

/// The row of a daily quest or an achievement.
class QuestView : public RewardRowView {
public:
    static void Describe(Schema<QuestView>& schema);

    void ShowProgress(const QuestData& quest, int progress);

    Ref<ButtonView> completeVideoButton;

private:
    Ref<Image> iconImage, progressFillImage;
    Ref<Label> progressText;
};

/// Waits for the layout, then scrolls: 1 is the top and 0 the bottom.
Routine ScrollNextFrame(Ref<ScrollView> scroll, float position);

}  // namespace Veldra::Views
