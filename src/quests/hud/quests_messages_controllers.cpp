/*
 * Chooses the main banner's line and sends it as a request through QuestsMessagesModel, whose
 * events the banners' view controller answers. The controller waits for the storyline, subscribes
 * to its changes, and makes its first choice when the localization is ready. Each later change
 * runs the whole choice again, so no state is kept between them.
 */
#include "framework/settings/settings_models.h"
#include "framework/views/view_activator.h"
#include "platform/ui/sprite.h"
#include "quests/hud/quests_messages_model.h"
#include "quests/storyline/main_quests_model.h"

namespace Veldra::Models {

VELDRA_MODEL(QuestsMessagesModel, questsMessagesModel);

void QuestsMessagesModel::Describe(Schema<QuestsMessagesModel>& schema) {
    schema.Field(VELDRA_MEMBER(QuestsMessagesModel, defaultQuestIcon));
}

}  // namespace Veldra::Models

namespace Veldra::Controllers {

class ActivateQuestsMessageViewController : public ViewActivator<Views::ViewConfigID::QuestsMessages> {};

/// Chooses the main banner's line: a waiting reward before the next thing to do.
class QuestsMessagesController : public ControllerBase {
    using Self = QuestsMessagesController;

    static Models::MainQuestsModel& Storyline() { return *GameModels().mainQuestsModel; }
    static Models::QuestsMessagesModel& Banners() { return *GameModels().questsMessagesModel; }

    void OnEnable() override {
        if (Storyline().IsInitialized()) {
            Initialize();
        } else {
            Listen(Storyline().OnIsInitializedChanged, this, &Self::Initialize);
        }
    }

    void Initialize() {
        // Drops the wait for OnIsInitializedChanged, so that another change of it cannot subscribe
        // everything a second time.
        StopListening();
        Listen(Storyline().OnActiveChapterChanged, this, &Self::UpdateMessage);
        Listen(Storyline().OnActiveChapterRewardTaken, this, &Self::UpdateMessage);
        Listen(Storyline().OnQuestActiveStepChanged, this, &Self::UpdateMessage);
        Listen(Storyline().OnQuestIsCompleteChanged, this, &Self::UpdateMessage);
        Listen(Storyline().OnQuestIsRewardTakenChanged, this, &Self::UpdateMessage);
        StartRoutine(ShowOnceLocalized());
    }

    Routine ShowOnceLocalized() {
        // The lines are localized when they are shown, so the first ones wait until the texts can
        // be looked up.
        co_await Until([] { return GameModels().localizationModel->IsInitialized(); });
        UpdateMessage();
        Banners().UpdateDaily();
    }

    void UpdateMessage() {
        if (const MainQuestData* running = Storyline().FirstIncompleteQuest()) {
            // If one quest is complete but unpaid and the next is running, the unpaid one is
            // shown. Taking its reward raises an event that leads back here, and the running one
            // follows. The chapter's own reward is considered once no quest is incomplete.
            const MainQuestData* unpaid = Storyline().FirstQuestWithRewardWaiting(*Storyline().ActiveChapterData());
            Banners().ShowMainQuestMessage(unpaid ? *unpaid : *running);
        } else if (Storyline().IsChapterRewardWaiting()) {
            Banners().ShowChapterComplete();
        } else {
            Banners().HideMessage();
        }
    }
};

VELDRA_TYPE(ActivateQuestsMessageViewController);
VELDRA_TYPE(QuestsMessagesController);

}  // namespace Veldra::Controllers
