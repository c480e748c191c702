/*
 * Writes the two quest banners of the HUD and opens the quests menu when they are tapped. The
 * controller turns requests from QuestsMessagesModel and events of the storyline and daily models
 * into a text and a highlight, and QuestMessageView does the sliding, tinting and hiding. The main
 * banner is shared by storyline quests, the chapter's reward and tutorial messages, so
 * showingMainQuest and isTutorialMessage record what it holds. The daily banner keeps no such
 * record: its text is worked out afresh from the model at each update.
 */
#include "framework/hub/main_menu_view_model.h"
#include "framework/views/view_controller_base.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "quests/daily/quests_model.h"
#include "quests/hud/quests_messages_model.h"
#include "quests/storyline/main_quests_model.h"
#include "quests/storyline/quest_texts.h"

namespace Veldra::Views {

/// One banner: it slides in, and pulses while a reward waits.
class QuestMessageView : public Component {
public:
    static void Describe(Schema<QuestMessageView>& schema) {
        using V = QuestMessageView;
        schema.Link(VELDRA_MEMBER(V, messageTransform)).Required();
        schema.Link(VELDRA_MEMBER(V, textMessage)).Required();
        schema.Field(VELDRA_MEMBER(V, questIcon)).Required();
        schema.Field(VELDRA_MEMBER(V, questMidIcon)).Required();
        schema.Field(VELDRA_MEMBER(V, hidePosition));
        schema.Field(VELDRA_MEMBER(V, showPosition));
        schema.Field(VELDRA_MEMBER(V, animationTime));
        schema.Field(VELDRA_MEMBER(V, ease));
        schema.Field(VELDRA_MEMBER(V, normalTextColor));
        schema.Field(VELDRA_MEMBER(V, animationTextColor1));
        schema.Field(VELDRA_MEMBER(V, animationTextColor2));
        schema.Field(VELDRA_MEMBER(V, completeAnimationTime));
        schema.Method(VELDRA_MEMBER(V, Click));
    }

    Label& TextMessage() const { return *textMessage; }
    bool IsShowing() const { return Owner().ActiveSelf(); }
    void Click() { OnClick.Raise(); }

    void ShowMessage() {
        messageTransform->Owner().SetActive(true);
        // A slide that is still running would go on moving the banner, so it is ended before the
        // banner is put back at its start.
        Tweens::Kill(messageTransform);
        messageTransform->SetAnchoredPosition(hidePosition);
        // A reward is taken while the hub pauses the game, and the next line should not wait off the screen.
        Tweens::AnchoredMove(*messageTransform, showPosition, animationTime).SetEase(ease).SetUnscaled();
    }

    // Ends the pulse first, because the tint repeats forever and would otherwise outlast the
    // banner's time on screen. The banner vanishes at once, without sliding out.
    void HideMessage() {
        StopCompleteAnimation();
        messageTransform->Owner().SetActive(false);
    }

    // The pulse itself ends inside SetColors, which kills the label's tint before giving it the
    // normal colour.
    void StopCompleteAnimation() {
        questMidIcon->Owner().SetActive(false);
        SetColors(normalTextColor, normalTextColor);
    }

    // The icons take the second colour at once and keep it, while the text starts from the first
    // and swings to the second and back. A repeated call starts the pulse again, since SetColors
    // ends the running one.
    void PlayCompleteAnimation() {
        questMidIcon->Owner().SetActive(true);
        SetColors(animationTextColor2, animationTextColor1);
        Tweens::Tint(*textMessage, animationTextColor2, completeAnimationTime)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    }

    Event<> OnClick;

private:
    void SetColors(Color icons, Color text) {
        questIcon->SetColor(icons);
        questMidIcon->SetColor(icons);
        // Must come before the colour is set: a tint still running would overwrite it on its next
        // step.
        Tweens::Kill(textMessage);
        textMessage->SetColor(text);
    }

    Ref<RectTransform> messageTransform;
    Ref<Label> textMessage;
    Ref<Image> questIcon, questMidIcon;
    Vec2 hidePosition, showPosition;
    float animationTime = 0.3f;
    Ease ease = Ease::OutCubic;
    Color normalTextColor, animationTextColor1, animationTextColor2;
    // The time of one swing between the two colours. The way back is a loop of its own, so with 1
    // a full pulse takes 2.
    float completeAnimationTime = 1;
};

class QuestsMessagesView : public ViewBase {
public:
    static void Describe(Schema<QuestsMessagesView>& schema) {
        schema.Field(VELDRA_MEMBER(QuestsMessagesView, mainMessageView)).Required();
        schema.Field(VELDRA_MEMBER(QuestsMessagesView, dailyMessageView)).Required();
    }

    Ref<QuestMessageView> mainMessageView, dailyMessageView;
};

/// Writes the storyline's banner and that of the daily quests, and opens their tabs on a tap.
class QuestsMessagesViewController : public ViewControllerBase<QuestsMessagesView> {
    using Self = QuestsMessagesViewController;

    static Models::MainQuestsModel& Storyline() { return *GameModels().mainQuestsModel; }
    static const std::string& RewardText() { return Localize(Tables::Other, "Key_Quest_Complete_Reward"); }
    static void OpenTab(QuestViewTabID tab) {
        GameModels().mainMenuViewModel->Show(MainMenuTabs::Quests, std::nullopt, tab);
    }

    // Subscribes, then fills the daily banner alone. The main banner waits for a request, as the
    // choice of its line is made by QuestsMessagesController.
    void Show() override {
        Models::QuestsMessagesModel& requests = *GameModels().questsMessagesModel;
        Listen(requests.OnShowTutorialMessage, this, &Self::ShowTutorialMessage);
        Listen(requests.OnShowMainQuestMessage, this, &Self::ShowMainQuest);
        Listen(requests.OnShowChapterComplete, this, &Self::ShowChapterComplete);
        Listen(requests.OnHideMessage, this, &Self::HideMainBanner);
        Listen(requests.OnUpdateDaily, this, &Self::UpdateDailyQuests);
        Listen(Storyline().OnQuestActiveStepProgressChanged, this, &Self::UpdateCount);
        Listen(GameModels().questsModel->OnActiveQuestsChanged, this, &Self::UpdateDailyQuests);
        Listen(Engine::Get<Localization>().OnSelectedLocaleChanged, this, &Self::Translate);
        Listen(View().dailyMessageView->OnClick, this, [] { OpenTab(QuestViewTabID::Daily); });
        Listen(View().mainMessageView->OnClick, this, [this] {
            // A tutorial message has no quest behind it, so a tap on it opens nothing. The flag is
            // read when the tap comes, not when the listener is added.
            if (!isTutorialMessage) OpenTab(QuestViewTabID::Storyline);
        });
        UpdateDailyQuests();
    }

    static void Write(QuestMessageView& banner, std::string_view text, bool isHighlighted) {
        banner.TextMessage().SetText(text);
        if (isHighlighted) {
            banner.PlayCompleteAnimation();
        } else {
            // Needed when the banner showed a waiting reward before: its pulse would go on under
            // the plain text.
            banner.StopCompleteAnimation();
        }
    }

    // The one way to put a line on the main banner. A null quest marks a line that belongs to no
    // quest, which UpdateCount and Translate then leave alone. The pointer is kept, so the quest
    // must outlive its stay here.
    void ShowMainBanner(const MainQuestData* quest, std::string_view text, bool isHighlighted) {
        showingMainQuest = quest;
        isTutorialMessage = false;
        Write(*View().mainMessageView, text, isHighlighted);
        View().mainMessageView->ShowMessage();
    }

    void ShowMainQuest(const MainQuestData& quest) {
        const bool isComplete = Storyline().GetQuestIsComplete(quest.id);
        ShowMainBanner(&quest, isComplete ? RewardText() : StepLine(quest), isComplete);
    }

    void ShowChapterComplete() {
        ShowMainBanner(nullptr, Localize(Tables::Other, "Key_Chapter_Complete_Reward"), true);
    }

    void ShowTutorialMessage(const std::string& text) {
        ShowMainBanner(nullptr, text, true);
        // Set after ShowMainBanner, which clears the flag for whatever it shows.
        isTutorialMessage = true;
    }

    void HideMainBanner() {
        // Forgotten so that later progress or a change of locale does not write to the hidden
        // banner or bring it back.
        showingMainQuest = nullptr;
        View().mainMessageView->HideMessage();
    }

    /// A count that reaches the target is left to the request that follows it.
    void UpdateCount(int questID, int progress) {
        // Progress of other quests is ignored, as is progress that comes while the banner is
        // hidden or holds a line without a quest.
        if (!showingMainQuest || showingMainQuest->id != questID) return;
        // With a target of 10, a progress of 9 rewrites the line and 10 leaves it as it is.
        if (progress < Storyline().ActiveStepOf(*showingMainQuest).completeProgress) {
            // Replaces the text alone, so that the banner does not slide in again at each step of
            // the count.
            View().mainMessageView->TextMessage().SetText(StepLine(*showingMainQuest));
        }
    }

    void UpdateDailyQuests() {
        const Models::QuestsModel& daily = *GameModels().questsModel;
        QuestMessageView& banner = *View().dailyMessageView;
        const int remaining = static_cast<int>(daily.ActiveQuestSaveDatas().size());
        if (remaining == 0) {
            banner.HideMessage();
            return;
        }
        // A waiting reward takes the place of the count, even while other quests are still to be
        // done.
        if (daily.IsAnyRewardWaiting()) {
            Write(banner, RewardText(), true);
        } else {
            // The active quests are the ones left, so the count shown is the rest: with 5 in total
            // and 2 active, CountSuffix is given 3 and 5.
            const int total = daily.MaxQuestsCount();
            Write(banner, Localize(Tables::Other, "Key_complete_daily") + CountSuffix(total - remaining, total), false);
        }
        // A banner already on screen changes its text in place instead of sliding in again.
        if (!banner.IsShowing()) banner.ShowMessage();
    }

    void Translate() {
        UpdateDailyQuests();
        // Goes through ShowMainQuest to look the text up again, which also checks anew whether the
        // quest is complete.
        if (showingMainQuest) ShowMainQuest(*showingMainQuest);
    }

    // The quest on the main banner, not owned. Null while the banner is hidden or holds a line
    // without a quest.
    const MainQuestData* showingMainQuest = nullptr;
    bool isTutorialMessage = false;
};

VELDRA_TYPE(QuestMessageView);
VELDRA_TYPE(QuestsMessagesView);
VELDRA_TYPE(QuestsMessagesViewController);

}  // namespace Veldra::Views
