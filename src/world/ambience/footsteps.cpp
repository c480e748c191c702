/*
 * Plays the player's step sounds by distance covered and a landing sound by height fallen. Update
 * gathers horizontal movement into a timer and plays a clip each time it passes one step, with the
 * water detector deciding which pair of clips is used. Landing comes as an event instead, and
 * finds its surface with a ray of its own.
 */
#include "framework/models/models_holder.h"
#include "platform/audio/audio.h"
#include "platform/character/character_locomotion.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "player/movement/water_detector.h"
#include "player/vitals/movement_settings.h"

namespace Veldra {

/// The sounds of the player walking, wading, swimming and landing.
class PlayerFoostepsEffect : public Component {
public:
    static void Describe(Schema<PlayerFoostepsEffect>& schema) {
        using Self = PlayerFoostepsEffect;
        schema.Field(VELDRA_MEMBER(Self, characterLocomotion)).Required();
        schema.Field(VELDRA_MEMBER(Self, waterDetector)).Required();
        schema.Link(VELDRA_MEMBER(Self, audioSource)).Required();
        schema.Field(VELDRA_MEMBER(Self, groundStep1));
        schema.Field(VELDRA_MEMBER(Self, groundStep2));
        schema.Field(VELDRA_MEMBER(Self, waterStep1));
        schema.Field(VELDRA_MEMBER(Self, waterStep2));
        schema.Field(VELDRA_MEMBER(Self, waterSwim1));
        schema.Field(VELDRA_MEMBER(Self, waterSwim2));
        schema.Field(VELDRA_MEMBER(Self, fallGround));
        schema.Field(VELDRA_MEMBER(Self, fallWater));
        schema.Field(VELDRA_MEMBER(Self, stepsVolume));
        schema.Field(VELDRA_MEMBER(Self, stepsSpeed));
        schema.Field(VELDRA_MEMBER(Self, minHeightFallSound));
    }

private:
    void OnEnable() override { Listen(characterLocomotion->OnLand, this, &PlayerFoostepsEffect::Land); }

    void Update() override {
        // Progress towards the next step is kept, not reset, while the player stands or is in the
        // air.
        if (!characterLocomotion->Grounded() || !characterLocomotion->Moving()) return;
        const Vec3 velocity = characterLocomotion->Velocity();
        // The timer counts in steps, not seconds: at 2 m/s, 4 steps to the metre and frames of
        // 0.02 s it grows by 0.16, and passes 1 on the seventh frame. Vertical speed is left out,
        // so climbing adds nothing.
        timer += std::hypot(velocity.x, velocity.z) * stepsSpeed * Time::Delta();
        if (timer <= 1) return;
        audioSource->PlayOneShot(StepClip(), stepsVolume);
        timer = 0;
        // One flag serves the three pairs, so the alternation carries on when the player walks
        // from ground into water.
        isFirstStep = !isFirstStep;
    }

    const AudioClip* StepClip() const {
        // Swimming is asked first, so it wins when the detector also reports being in water.
        if (waterDetector->IsSwim()) return isFirstStep ? waterSwim1 : waterSwim2;
        if (waterDetector->IsInWater()) return isFirstStep ? waterStep1 : waterStep2;
        return isFirstStep ? groundStep1 : groundStep2;
    }

    void Land(float height) {
        if (height >= minHeightFallSound) audioSource->PlayOneShot(IsOnWater() ? fallWater : fallGround);
    }

    bool IsOnWater() const {
        constexpr float Lift = 0.1f, Reach = 0.3f;
        // The ray starts 0.1 above the player's position so that a surface level with it can still
        // be hit, and with a length of 0.3 it ends 0.2 below. No hit, or a hit on something
        // without the water tag, counts as ground.
        const auto hit = Physics::Raycast(characterLocomotion->Position() + Axis::Up * Lift, -Axis::Up, Reach,
                                          GameModels().playerFallDamageModel->WaterLayerMask());
        return hit && hit->collider->Owner().Tag() == WaterTag;
    }

    Ref<CharacterLocomotion> characterLocomotion;
    Ref<WaterDetector> waterDetector;
    Ref<AudioSource> audioSource;
    const AudioClip *groundStep1 = nullptr, *groundStep2 = nullptr;
    const AudioClip *waterStep1 = nullptr, *waterStep2 = nullptr;
    const AudioClip *waterSwim1 = nullptr, *waterSwim2 = nullptr;
    const AudioClip *fallGround = nullptr, *fallWater = nullptr;
    float stepsVolume = 0.5f;
    /// Steps to the metre.
    float stepsSpeed = 4;
    float minHeightFallSound = 0.3f;
    float timer = 0;
    bool isFirstStep = true;
};

VELDRA_TYPE(PlayerFoostepsEffect);

}  // namespace Veldra
