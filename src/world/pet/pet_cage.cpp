/*
 * Plays the freeing of the badger as one routine: camera, gate, walk, then the handover to the
 * pet's state model. Each step waits a fixed time and none asks whether the movement is done, so
 * cinematicTime has to be long enough for the walk. With the default times the scene lasts 0.25 +
 * 1 + 0 = 1.25 seconds.
 */
#include "framework/cinematics/cinematics_model.h"
#include "framework/models/models_holder.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/tween/tween.h"
#include "quests/world_events/world_event_source.h"
#include "world/pet/pet_models.h"

namespace Veldra {

/// The lock of the badger's cage. Opening it plays a short scene, at whose end the badger is the player's pet.
class PetCage : public WorldEventSource, public QuestInteractable {
public:
    static void Describe(Schema<PetCage>& schema) {
        schema.Base<WorldEventSource>();
        schema.Field(VELDRA_MEMBER(PetCage, cageGateTransform)).Required();
        schema.Field(VELDRA_MEMBER(PetCage, cageGateTargetRotation));
        schema.Field(VELDRA_MEMBER(PetCage, cageGateRotationTime));
        schema.Field(VELDRA_MEMBER(PetCage, petAgent)).Required();
        schema.Field(VELDRA_MEMBER(PetCage, petTargetPosition)).Required();
        schema.Field(VELDRA_MEMBER(PetCage, virtualCamera)).Required();
        schema.Field(VELDRA_MEMBER(PetCage, cinematicTime));
    }

    void Interact() override { StartRoutine(FreePet()); }

private:
    static constexpr float PauseBeforeGate = 0.25f;

    Routine FreePet() {
        GameModels().cinematicsModel->StartCinematic();
        virtualCamera->SetActive(true);
        co_await Seconds(PauseBeforeGate);

        // Ends a tween still running on the gate, so that two do not turn it at once.
        Tweens::Kill(cageGateTransform);
        Tweens::LocalRotate(*cageGateTransform, cageGateTargetRotation, cageGateRotationTime);
        // As long as the rotation itself, so the badger sets off when the gate is open.
        co_await Seconds(cageGateRotationTime);

        petAgent->SetDestination(petTargetPosition->Position());
        co_await Seconds(cinematicTime);

        virtualCamera->SetActive(false);
        GameModels().cinematicsModel->FinishCinematic();
        // The storyline decides what becomes of the caged one once its event is told.
        petAgent->Owner().SetActive(true);
        // The pet is summoned at the very point the caged badger was sent to, not beside the
        // player.
        GameModels().petStateModel->SpawnAtPosition(petTargetPosition->Position());
        // Comes last, so that whoever hears the event finds the pet already summoned.
        RaiseEvent();
    }

    Ref<GameObject> cageGateTransform;
    Quat cageGateTargetRotation{1, 0, 0, 0};
    float cageGateRotationTime = 1;
    Ref<NavMeshAgent> petAgent;
    Ref<GameObject> petTargetPosition;
    Ref<GameObject> virtualCamera;
    float cinematicTime = 0;
};

VELDRA_TYPE(PetCage);

}  // namespace Veldra
