/*
 * Turns the events of cinematicsModel into one switch over camera, HUD, immunity and gameplay
 * input. SetPlaying gives all four a definite value instead of toggling them, so a second finish
 * in a row sends the same values again.
 */
#include "framework/cinematics/cinematics_model.h"
#include "framework/controllers/controller_base.h"
#include "platform/character/character_events.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "player/damage/player_damageable.h"
#include "player/vitals/vitals.h"

namespace Veldra::Controllers {

/// Takes the player's view, interface, controls and vulnerability away for the length of a cinematic.
class CinematicsController : public ControllerBase {
    void OnEnable() override {
        // Has to come before the listeners, because SetPlaying uses it.
        playerDamageable = &PlayerDamageable::OfPlayer();
        Listen(GameModels().cinematicsModel->CinematicStarted, this, [this] { SetPlaying(true); });
        Listen(GameModels().cinematicsModel->CinematicFinished, this, [this] { SetPlaying(false); });
        // Death gives everything back early. The shot's own finish may still follow and repeats
        // the same call.
        Listen(GameModels().playerHealthModel->OnDeath, this, [this] { SetPlaying(false); });
    }

    void SetPlaying(bool isPlaying) {
        GameModels().cinematicsModel->FirstPersonCamera().SetEnabled(!isPlaying);
        GameModels().cinematicsModel->HUDCanvas().SetEnabled(!isPlaying);
        playerDamageable->SetImmunity(isPlaying);
        GameModels().playerGO->NamedEvent(CharacterEvents::OnEnableGameplayInput).Raise(!isPlaying);
    }

    Ref<PlayerDamageable> playerDamageable;
};

VELDRA_TYPE(CinematicsController);

}  // namespace Veldra::Controllers
