#include "framework/controllers/controller_base.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/character/character_events.h"
#include "player/damage/player_damageable.h"
#include "player/interaction/raycast_manager.h"
#include "player/interaction/raycast_model.h"
#include "player/vitals/vitals.h"
#include "quests/dialogue/dialog_window.h"
#include "quests/npcs/npc_interaction.h"

namespace Veldra::Controllers {

/// Keeps the player still and safe for the length of a conversation, and opens its window when the partner is ready.
class NpcInteractionController : public ControllerBase {
    using Self = NpcInteractionController;

    void OnEnable() override {
        Listen(GameModels().nPCModel->OnNpcInteraction, this, &Self::Begin);
        Listen(GameModels().nPCModel->OnStopNpcInteraction, this, &Self::Release);
        Listen(GameModels().playerHealthModel->OnDeath, this, &Self::BreakOff);
        Listen(GameModels().sceneTransitionModel->OnSceneTransitionStarted, this, &Self::BreakOff);
    }

    void OnDisable() override { BreakOff(); }

    void Begin(IInteractableNPC& npc) {
        if (partner == &npc) return;
        BreakOff();
        partner = &npc;
        npc.OnReadyForInteraction.Add(this, &Self::OpenWindow);
        // First, because a partner that is ready at once and has nothing to say ends it all within the next call.
        HoldPlayer(true);
        npc.StartPlayerInteraction();
    }

    void OpenWindow() {
        partner->OnReadyForInteraction.Remove(this, &Self::OpenWindow);
        GameViews().Show(Views::ViewConfigID::Dialog, Views::DialogViewControllerData(partner));
    }

    /// Ends a conversation from outside, window and all.
    void BreakOff() {
        if (!isPlayerHeld) return;
        Release();
        GameModels().nPCModel->StopNpcInteraction();
    }

    void Release() {
        if (IInteractableNPC* npc = std::exchange(partner, nullptr)) {
            npc->OnReadyForInteraction.Remove(this, &Self::OpenWindow);
            npc->StopPlayerInteraction();
        }
        if (isPlayerHeld) HoldPlayer(false);
    }

    void HoldPlayer(bool isHeld) {
        isPlayerHeld = isHeld;
        GameModels().playerGO->NamedEvent(CharacterEvents::OnEnableGameplayInput).Raise(!isHeld);
        PlayerDamageable::OfPlayer().SetImmunity(isHeld);
        // With nothing targeted, no cursor, hint or outline stands in front of the speaker.
        GameModels().playerGO->GetComponentInChildren<RaycastManager>(Inactive::Include)->SetEnabled(!isHeld);
        GameModels().raycastModel->SetHitCollider(nullptr);
    }

    Ref<IInteractableNPC> partner;
    bool isPlayerHeld = false;
};

VELDRA_TYPE(NpcInteractionController);

}  // namespace Veldra::Controllers
