/*
 * Implements the rod as a held item that throws the float, decides on landing whether fishing can
 * start, and then mirrors the attempt. Using the item starts the throw, whose end calls Land; Land
 * either starts the model's attempt or has the float reeled back. From then on the model leads:
 * its state changes move the float through FollowState, and a win hangs the catch on it.
 */
#include "platform/audio/audio_clip.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/weapons/held_items.h"
#include "world/fishing/fishing_float.h"
#include "world/fishing/fishing_mini_game_model.h"

namespace Veldra {

using Models::FishingState;

/// Casts the float, starts an attempt where it lands on deep enough fishing water, and has the float follow the
/// attempt.
class FPRod : public FPMeleeWeapon {
public:
    static void Describe(Schema<FPRod>& schema) {
        schema.Base<FPMeleeWeapon>();
        schema.Field(VELDRA_MEMBER(FPRod, rayCastMask));
        schema.Field(VELDRA_MEMBER(FPRod, depthCheckMask));
        schema.Field(VELDRA_MEMBER(FPRod, maxFishingDistance));
        schema.Field(VELDRA_MEMBER(FPRod, notDirectFishingDistance));
        schema.Field(VELDRA_MEMBER(FPRod, notDirectDownMaxDistance));
        schema.Field(VELDRA_MEMBER(FPRod, minFishingDepth));
        schema.Field(VELDRA_MEMBER(FPRod, plopSound));
        schema.Field(VELDRA_MEMBER(FPRod, winSound));
        schema.Link(VELDRA_MEMBER(FPRod, fishingFloat)).Required();
    }

private:
    static Models::FishingMiniGameModel& Game() { return *GameModels().fishingMiniGameModel; }

    static Ray Sight() {
        const GameObject& camera = GameModels().playerMainCamera->Owner();
        return {camera.Position(), camera.Forward()};
    }

    void OnEnable() override {
        FPMeleeWeapon::OnEnable();
        // Taken before any change is heard, so the first FollowState compares with the real state.
        previousState = Game().State();
        Listen(Game().OnStateChanged, this, &FPRod::FollowState);
        Listen(Game().OnWin, this, &FPRod::ShowCatch);
        fishingFloat->SetDefaultState();
    }

    // A disabled float kills its tweens, so a reel-in may not reach the step that destroys the
    // catch.
    void OnDisable() override { fishingFloat->HideItemObject(); }

    void OnItemUsed() override {
        const std::optional<RaycastHit> hit = CastAhead();
        fishingFloat->ThrowFloat(hit ? hit->point : Sight().PointAt(maxFishingDistance), {this, &FPRod::Land});
    }

    std::optional<RaycastHit> CastAhead() const {
        return Physics::Raycast(Sight().origin, Sight().direction, maxFishingDistance, rayCastMask, Triggers::Ignore);
    }

    void Land() {
        // Cast anew, so the view at landing decides and not the one at the throw.
        std::optional<RaycastHit> hit = CastAhead();
        if (!hit) {
            // Nothing lies straight ahead within reach, so look down from a point farther out.
            // With a level view 2 above the water and the defaults, this ray starts 10 ahead and
            // meets the water 2 below, within its 8.
            hit = Physics::Raycast(Sight().PointAt(notDirectFishingDistance), -Axis::Up, notDirectDownMaxDistance,
                                   rayCastMask, Triggers::Ignore);
        } else if (!hit->collider->GetComponent<FishingPlace>() && Strike(*hit->collider)) {
            PlayHitSound();
        }
        const auto* place = hit ? hit->collider->GetComponent<FishingPlace>() : nullptr;
        // Anything in `depthCheckMask` within `minFishingDepth` below the surface makes the water
        // too shallow: by default a bottom 3 down refuses, one 6 down doesn't.
        if (!hit || !place || Physics::Raycast(hit->point, -Axis::Up, minFishingDepth, depthCheckMask))
            return fishingFloat->ReturnFloatBack();

        // A place whose catches all weigh nothing has nothing to bite.
        const FishingItem* catchable = place->FishingPlaceSettings().GetRandomFishingItem();
        if (!catchable) return fishingFloat->ReturnFloatBack();
        // Must be set before StarFishing, which raises the state change at once and makes
        // FollowState place the float here.
        fishingPoint = hit->point;
        Game().StarFishing(*catchable);
        PlaySound(plopSound);
    }

    void FollowState() {
        const FishingState before = std::exchange(previousState, Game().State());
        switch (Game().State()) {
            case FishingState::WaitBiting:
                // A missed bite lets the float rise from its dip, while a new attempt puts it
                // straight on the landing point.
                return before == FishingState::Biting ? fishingFloat->StopBiting()
                                                      : fishingFloat->StartFishing(fishingPoint);
            case FishingState::Biting: return fishingFloat->StartBiting();
            case FishingState::Pulling: return fishingFloat->StartPulling();
            case FishingState::NotActive:
                // With no attempt before, there is nothing to reel in, so the float goes home at
                // once.
                return before == FishingState::NotActive ? fishingFloat->SetDefaultState()
                                                         : fishingFloat->ReturnFloatBack();
        }
    }

    void ShowCatch() {
        // The model turned NotActive before raising the win, so the float is already on its way
        // back. The catch rides along and is destroyed when SetDefaultState ends the trip.
        fishingFloat->ShowItemObject(Instantiate(Game().FishingItem().itemObject));
        PlaySound(winSound);
        ReportUse();
    }

    LayerMask rayCastMask, depthCheckMask;
    float maxFishingDistance = 5;
    float notDirectFishingDistance = 10;
    float notDirectDownMaxDistance = 8;
    float minFishingDepth = 5;
    const AudioClip* plopSound = nullptr;
    const AudioClip* winSound = nullptr;
    Ref<FishingFloat> fishingFloat;

    // The model tells only its new state, and FollowState needs the one before to choose the move.
    FishingState previousState = FishingState::NotActive;
    Vec3 fishingPoint;
};

VELDRA_TYPE(FPRod);

}  // namespace Veldra
