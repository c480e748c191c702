/*
 * Carries the player from death to return. Empty health pauses the game and opens the window,
 * whose buttons lead to `Restart` or, through a coin purchase, to `ResurrectIfPaid`. Both go
 * through `Revive`, which closes the window, lifts the pause and resets health, food and water,
 * before the death model tells its listeners.
 */
#include "framework/controllers/controller_base.h"
#include "framework/general_sounds_model.h"
#include "framework/models/game_pause_model.h"
#include "framework/purchases/purchases_model.h"
#include "monetization/store/store_window.h"
#include "player/damage/player_damageable.h"
#include "player/death/death_window.h"
#include "player/death/player_death_model.h"
#include "player/movement/player_placement.h"
#include "player/vitals/vitals.h"

namespace Veldra::Controllers {

/// Stops the game when the player's health is gone, and brings the player back as they choose.
class PlayerDeathController : public ControllerBase {
protected:
    void OnEnable() override {
        Listen(GameModels().playerHealthModel->OnChanged, this, &PlayerDeathController::DieIfEmpty);
        // Health may already be empty by now, with no further change coming to report it.
        DieIfEmpty();
    }

private:
    void DieIfEmpty() {
        if (!GameModels().playerHealthModel->IsEmpty()) return;
        GameModels().gamePauseModel->Pause(Models::GamePauseSource::Death);
        // Health may report a change while it is still empty. The open window is then kept, and
        // its buttons aren't subscribed a second time.
        if (!deathView) ShowWindow();
        GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::lose);
    }

    void ShowWindow() {
        deathView.Show(Views::ViewConfigID::Death);
        Views::DeathView& window = *Ref(deathView.As<Views::DeathView>());
        buttons.Add(window.OnRestartButton, this, &PlayerDeathController::Restart);
        buttons.Add(window.OnResurectCoinsButton, this, &PlayerDeathController::BuyResurrection);
        // The subscriptions last for one showing, so that the next `ShowWindow` starts with an
        // empty set.
        buttons.Add(window.OnHide, this, [this] { buttons.Clear(); });
    }

    void Revive() {
        deathView.Hide();
        GameModels().gamePauseModel->Unpause(Models::GamePauseSource::Death);
        GameModels().playerHealthModel->ResetHealth();
        GameModels().playerFoodModel->ResetFood();
        GameModels().playerWaterModel->ResetWater();
    }

    void Restart() {
        Revive();
        // The player is sent back before `OnRestart` is raised by the call below, so keep this
        // order for its listeners.
        ReturnPlayerToStart();
        GameModels().playerDeathModel->Restart();
    }

    void BuyResurrection() {
        Models::PurchasesModel& purchases = *GameModels().purchasesModel;
        if (purchases.IsCanMakePurchase(PurchaseId::ResurrectCoins)) {
            purchases.MakePurchase(PurchaseId::ResurrectCoins, {this, &PlayerDeathController::ResurrectIfPaid});
        } else {
            // The death window isn't closed here and the pause stays, so the player can come back
            // from the store and choose again.
            Views::OpenStore(Views::StoreTabs::Coins);
        }
    }

    void ResurrectIfPaid(bool paid, const PurchaseReward*) {
        // An unpaid purchase leaves the window, the pause and the empty health as they were.
        if (!paid) return;
        Revive();
        // A resurrected player isn't moved, and what killed them may still be near, so hits are
        // ignored for a while: 3 seconds by default.
        PlayerDamageable::OfPlayer().SetInvulnerability(GameModels().playerDeathModel->ResurectInvulnerabilityTime());
        GameModels().playerDeathModel->Resurect();
    }

    Views::ShownView deathView;
    Subscriptions buttons;
};

VELDRA_TYPE(PlayerDeathController);

}  // namespace Veldra::Controllers
