#pragma once

#include "framework/views/view_base.h"
#include "framework/widgets/button_views.h"

namespace Veldra {
class ScrollView;
}

namespace Veldra::Views {

class ChapterTabButtonView : public TabsButtonView {
public:
    static void Describe(Schema<ChapterTabButtonView>& schema);

    void SetIsLocked(bool isLocked);
    void SetIsSelected(bool selected) override;

private:
    Ref<GameObject> lockObject, selectedActiveObject;
};

class MainQuestTabButtonView : public TabsButtonView {
public:
    static void Describe(Schema<MainQuestTabButtonView>& schema);

    void SetIsCompleted(bool isCompleted) { completedGO->SetActive(isCompleted); }
    void SetIsHasReward(bool hasReward) { hasRewardGO->SetActive(hasReward); }

private:
    Ref<GameObject> completedGO, hasRewardGO;
};

/// The panel that describes one quest.
class MainQuestView : public Component {
public:
    static void Describe(Schema<MainQuestView>& schema);

    Ref<Image> iconImage, progressFillImage;
    Ref<Label> nameText, descriptionText, coinsRewardText, completedText;
    Ref<ButtonView> takeRewardButton, goButton;
    Ref<GameObject> rewardGO;
};

/// A row for one step of a quest, dimmed while the step is not the one being worked on. The storyline tab describes a
/// quest in one panel instead, so no view places it.
class MainQuestStepView : public Component {
public:
    static void Describe(Schema<MainQuestStepView>& schema);

    void SetActive(bool isActive);

    Ref<Image> iconImage;
    Ref<Label> descriptionText, progressText, completeText;
    Ref<Toggle> trackToggle;
    Ref<CanvasGroup> canvasGroup;
};

/// The storyline tab.
class MainQuestsView : public ViewBase {
public:
    static void Describe(Schema<MainQuestsView>& schema);

    /// All of the tab; it is switched off while no chapter is active.
    Ref<GameObject> contentGO;
    Ref<Label> chapterNameText, chapterCoinsRewardText, chapterStatusText;
    Ref<GameObject> rewardGO;
    Ref<ButtonView> chapterTakeButton;
    std::vector<Ref<ChapterTabButtonView>> chapterButtons;
    std::vector<Ref<MainQuestTabButtonView>> questTabButtons;
    Ref<MainQuestView> questsDescriptionView;
    Ref<ScrollView> questsScrollRect, questDescriptionScrollRect;
};

}  // namespace Veldra::Views
