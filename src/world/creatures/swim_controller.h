/*
 * Declares the swimming behaviour shared by creatures, leaving the choice of health pool to a
 * subclass.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Veldra {

class Animator;
class EnemyHealth;
class EnemyRunSpeedModificator;
class IHealth;
class WaterDetector;

/// Lowers a body that walks on the surface of water into it, slows it there, and fades its swimming animation in.
class SwimControllerBase : public Component {
public:
    static void Describe(Schema<SwimControllerBase>& schema);

protected:
    // Used from OnEnable and again whenever the depth changes, so it must return a live pool for
    // as long as the component is enabled.
    virtual IHealth& WatchedHealth() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsDeadInDeepWater() const;
    void SetViewHeight(float height);
    void UpdateViewHeight();
    void UpdateSpeed();
    void UpdateAnimation();
    void SinkIfSwimming();

    Ref<WaterDetector> waterDetector;
    Ref<Animator> animator;
    Ref<GameObject> viewTransform;
    Ref<EnemyRunSpeedModificator> enemyRunSpeedModificator;
    float swimRunSpeedMultiplier = 0.5f;
    float swimDeathOffset = -0.3f;
    float swimDeathOffsetDelay = 1;

    // Stay at -1 until OnEnable looks them up by name.
    int groundLayer = -1, waterLayer = -1;
    // True while this component's own multiplier is in force in the speed modificator.
    bool isSlowed = false;
    // Kept so that a restart or OnDisable can kill them.
    Tween layerTween, deathTween;
};

class EnemySwimController : public SwimControllerBase {
public:
    static void Describe(Schema<EnemySwimController>& schema);

private:
    IHealth& WatchedHealth() const override;

    Ref<EnemyHealth> enemyHealth;
};

}  // namespace Veldra
