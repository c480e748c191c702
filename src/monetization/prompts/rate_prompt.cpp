/*
 * Asks the player for a rating in two ways that share RateGameModel. RateGameController waits out
 * a delay, then compares the player's level with the model's thresholds, at once and again
 * whenever the main menu has closed, and requests and launches the review flow. The popup's
 * controller takes a yes or a no instead; a yes sets GameRated, and a player with that flag set
 * when the delay ends gets no level checks.
 */
#include <algorithm>

#include "framework/controllers/controller_base.h"
#include "framework/models/game_pause_model.h"
#include "framework/views/view_controller_base.h"
#include "monetization/prompts/rate_game_model.h"
#include "platform/services/device_service.h"
#include "platform/services/review_service.h"
#include "platform/services/service_calls.h"
#include "platform/services/services.h"
#include "player/leveling/leveling.h"

namespace Veldra::Controllers {

/// Runs the store's review flow when the hub closes and the player has passed one of the chosen levels.
class RateGameController : public ControllerBase {
protected:
    void Start() override { StartRoutine(InitializeAfterDelay()); }

private:
    static Models::RateGameModel& Model() { return *GameModels().rateGameModel; }

    Routine InitializeAfterDelay() {
        co_await RealSeconds(Model().ShowMessageDelay());
        if (Model().GameRated()) co_return;
        Listen(GameViews().OnEndHide()[Views::ViewConfigID::MainMenu], this, &RateGameController::CheckLevel);
        // A threshold may have been passed already, so the first check does not wait for the menu
        // to close.
        CheckLevel();
    }

    void CheckLevel() {
        const int level = GameModels().levelingModel->PlayerLevel();
        const auto isNewlyPassed = [level](int threshold) {
            // With thresholds 5 and 10, a last level of 0 and a player at level 6, 5 is newly
            // passed (0 < 5 <= 6) and 10 is not. Once 6 is stored, nothing counts as passed until
            // level 10.
            return Model().PlayerLevelWhenLastRateMessage() < threshold && threshold <= level;
        };
        if (std::ranges::none_of(Model().PlayerLevelsShowMessage(), isNewlyPassed)) return;
        Model().SetLastReviewFlowTime(Time::Unscaled());
        // Stored before the request is answered, so a failed request uses up the passed thresholds
        // too. Several passed at once lead to a single request.
        Model().SetPlayerLevelWhenLastRateMessage(level);
        Log::Guarded("The review flow", [] { Services().review->RequestReviewFlow(FirstAnswer(&Launch)); });
    }

    static void Launch(ReviewErrorCode requestError, const ReviewInfo& info) {
        if (requestError != ReviewErrorCode::NoError) return Log::Warning("Error: {}", requestError);
        // A flow that ends without an error does not set GameRated, so the next threshold asks
        // again.
        Services().review->LaunchReviewFlow(info, [](ReviewErrorCode error) {
            if (error != ReviewErrorCode::NoError) Log::Warning("Error: {}", error);
        });
    }
};

VELDRA_TYPE(RateGameController);

}  // namespace Veldra::Controllers

namespace Veldra::Views {

class RateMePopupView : public ViewBase {
public:
    static void Describe(Schema<RateMePopupView>& schema) {
        schema.Method(VELDRA_MEMBER(RateMePopupView, YestButton));
        schema.Method(VELDRA_MEMBER(RateMePopupView, CancelButton));
    }

    void YestButton() { OnYesClick.Raise(); }
    void CancelButton() { OnCancelClick.Raise(); }

    Event<> OnYesClick;
    Event<> OnCancelClick;
};

/// Asks for a rating on the game's store page, for a device without a review flow of its own.
class RateMePopupViewController : public ViewControllerBase<RateMePopupView> {
protected:
    void Show() override {
        Listen(View().OnYesClick, this, &RateMePopupViewController::Rate);
        Listen(View().OnCancelClick, this, &RateMePopupViewController::Close);
        GameModels().gamePauseModel->Pause(Models::GamePauseSource::RateMePopup);
    }

    void Hide() override { GameModels().gamePauseModel->Unpause(Models::GamePauseSource::RateMePopup); }

private:
    void Rate() {
        // Set on yes alone; cancelling leaves the flag as it was.
        GameModels().rateGameModel->SetGameRated(true);
        Close();
        Services().device->OpenWebAddress(GameModels().rateGameModel->StoreLink());
    }
};

VELDRA_TYPE(RateMePopupView);
VELDRA_TYPE(RateMePopupViewController);

}  // namespace Veldra::Views
