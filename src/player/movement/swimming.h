#pragma once

#include "framework/controllers/controller_base.h"

namespace Veldra {
class CharacterLocomotion;
class FirstPersonView;
class TargetPlayer;
}  // namespace Veldra

namespace Veldra::Controllers {

/// Slows the swimming player, and lowers the eyes, the hit box and the creatures' aim with the depth of the water.
class PlayerSwimController : public ControllerBase {
public:
    static void Describe(Schema<PlayerSwimController>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// The player's eyes, when the player sees through them.
    FirstPersonView* FindFirstPersonView();
    void UpdateOffset();
    void FollowDepth();
    void UpdateSpeed();
    void SetSwimSpeed(bool active);

    float offsetChangeSpeed = 10;

    Ref<CharacterLocomotion> characterLocomotion;
    Ref<FirstPersonView> firstPersonView;
    Ref<GameObject> hitBox;
    Ref<TargetPlayer> targetPlayer;
    Vec3 originalLookOffset, targetLookOffset;
    float offsetY = 0;
};

}  // namespace Veldra::Controllers
