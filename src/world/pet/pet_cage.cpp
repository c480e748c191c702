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
        schema.Field("cageGateTransform", &PetCage::cageGateTransform).Required();
        schema.Field("cageGateTargetRotation", &PetCage::cageGateTargetRotation);
        schema.Field("cageGateRotationTime", &PetCage::cageGateRotationTime);
        schema.Field("petAgent", &PetCage::petAgent).Required();
        schema.Field("petTargetPosition", &PetCage::petTargetPosition).Required();
        schema.Field("virtualCamera", &PetCage::virtualCamera).Required();
        schema.Field("cinematicTime", &PetCage::cinematicTime);
    }

    void Interact() override { StartRoutine(FreePet()); }

private:
    static constexpr float PauseBeforeGate = 0.25f;

    Routine FreePet() {
        GameModels().cinematicsModel->StartCinematic();
        virtualCamera->SetActive(true);
        co_await Seconds(PauseBeforeGate);

        Tweens::Kill(cageGateTransform);
        Tweens::LocalRotate(*cageGateTransform, cageGateTargetRotation, cageGateRotationTime);
        co_await Seconds(cageGateRotationTime);

        petAgent->SetDestination(petTargetPosition->Position());
        co_await Seconds(cinematicTime);

        virtualCamera->SetActive(false);
        GameModels().cinematicsModel->FinishCinematic();
        // The storyline decides what becomes of the caged one once its event is told.
        petAgent->Owner().SetActive(true);
        GameModels().petStateModel->SpawnAtPosition(petTargetPosition->Position());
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
