/*
 * Switches quest badges on and off from the state of the quest models. One component covers a
 * whole tab or all tabs together, the other a single chapter. Both keep no state about news: the
 * events they listen to only trigger `UpdateNotification`, which asks the models again and sets
 * the badge object active or not.
 */
#include "quests/hud/quest_badges.h"

#include "framework/models/models_holder.h"
#include "quests/achievements/achievements_model.h"
#include "quests/collections/collections_model.h"
#include "quests/daily/quests_model.h"
#include "quests/storyline/main_quests_model.h"

namespace Veldra {
namespace {

Models::MainQuestsModel& Storyline() { return *GameModels().mainQuestsModel; }
Models::QuestsModel& Daily() { return *GameModels().questsModel; }

}  // namespace

/// Lights a badge while the quest tab that `notificationType` names (with `All`, any of them) has something new or
/// something to collect.
class QuestsNotificationActivator : public Component {
public:
    enum class QuestsNotificationType { All, Main, Daily, Achievements, Collections };

    static void Describe(Schema<QuestsNotificationActivator>& schema) {
        schema.Field(VELDRA_MEMBER(Self, notificationObject)).Required();
        schema.Field(VELDRA_MEMBER(Self, notificationType));
    }

private:
    using Self = QuestsNotificationActivator;
    using Area = QuestsNotificationType;

    // Updates at once, as the models may already hold news before the first event arrives. The
    // same events are heard for every `notificationType`, so a change in one tab also makes the
    // badges of the others ask again.
    void OnEnable() override {
        UpdateNotification();
        for (Event<>* change :
             {&Daily().OnActiveQuestsChanged, &Daily().OnQuestsWatchedByPlayerChanged,
              &Storyline().OnQuestsWatchedByPlayerChanged, &Storyline().OnActiveChapterChanged,
              &Storyline().OnActiveChapterRewardTaken, &GameModels().achievementsModel->AchievementsChanged,
              &GameModels().collectionsModel->CollectionsChanged}) {
            Listen(*change, this, &Self::UpdateNotification);
        }
        Listen(Storyline().OnQuestIsCompleteChanged, this, &Self::UpdateNotification);
    }

    void UpdateNotification() { notificationObject->SetActive(HasNews(notificationType)); }

    // A tab with a "watched" flag has news until the player has looked at it, and after that while
    // a reward waits. Achievements and collections go by rewards alone.
    static bool HasNews(Area area) {
        switch (area) {
            case Area::Main: return !Storyline().QuestsWatchedByPlayer() || Storyline().IsChapterRewardWaiting();
            case Area::Daily: return !Daily().QuestsWatchedByPlayer() || Daily().IsAnyRewardWaiting();
            case Area::Achievements: return GameModels().achievementsModel->IsAnyRewardWaiting();
            case Area::Collections: return GameModels().collectionsModel->IsAnyRewardWaiting();
            // Asks the four tabs in turn and stops at the first with news. A new tab needs its own
            // case and a term here.
            case Area::All:
                return HasNews(Area::Main) || HasNews(Area::Daily) || HasNews(Area::Achievements) ||
                       HasNews(Area::Collections);
        }
        // Reached only by a value that is none of the enumerators.
        return false;
    }

    Ref<GameObject> notificationObject;
    QuestsNotificationType notificationType = Area::All;
};

VELDRA_TYPE(QuestsNotificationActivator);
VELDRA_TYPE(ChapterNotificationActivator);

void ChapterNotificationActivator::Describe(Schema<ChapterNotificationActivator>& schema) {
    schema.Field(VELDRA_MEMBER(ChapterNotificationActivator, notificationObject)).Required();
}

// Keeps a pointer, so the chapter must outlive this component or be replaced by another `Init`.
void ChapterNotificationActivator::Init(const ChapterData& chapter) {
    chapterData = &chapter;
    UpdateNotification();
}

void ChapterNotificationActivator::OnEnable() {
    using Self = ChapterNotificationActivator;
    Listen(Storyline().OnActiveChapterChanged, this, &Self::UpdateNotification);
    Listen(Storyline().OnActiveChapterRewardTaken, this, &Self::UpdateNotification);
    Listen(Storyline().OnQuestIsCompleteChanged, this, &Self::UpdateNotification);
    Listen(Storyline().OnQuestIsRewardTakenChanged, this, &Self::UpdateNotification);
}

void ChapterNotificationActivator::UpdateNotification() {
    // An event can arrive before `Init` has named a chapter. The badge is then left as it is.
    if (!chapterData) return;
    // The waiting chapter reward is asked for without naming a chapter, so it counts only on the
    // badge of the active one. Other chapters can still light up through a quest of their own
    // whose reward waits.
    const bool hasOwnReward = chapterData == Storyline().ActiveChapterData() && Storyline().IsChapterRewardWaiting();
    notificationObject->SetActive(hasOwnReward || Storyline().FirstQuestWithRewardWaiting(*chapterData));
}

}  // namespace Veldra
