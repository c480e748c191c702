#pragma once

#include "framework/views/views_system.h"

namespace Veldra {
class Bar;
class EnemyHealth;
class IHealth;
}  // namespace Veldra

namespace Veldra::Views {

/// A small health bar that floats over a point of the world.
class EnemyHealthView : public ViewBase {
public:
    static void Describe(Schema<EnemyHealthView>& schema);

    void SetHealth(float fraction);
    /// Keeps within the screen and shrinks with distance; shows nothing for a point far away or behind the camera.
    void Follow(Vec3 point, float pointScale);

private:
    Ref<Bar> indicatorSlider;
    /// Fractions of the screen.
    float horizontalPadding = 0.065f;
    float verticalPadding = 0.025f;
    float maxShowDistance = 40;
    float minScale = 0.2f;
    float maxScale = 1;
};

/// Shows a health bar over a body while it is hurt but alive.
class HealthViewControllerBase : public Component {
public:
    static void Describe(Schema<HealthViewControllerBase>& schema);

protected:
    virtual IHealth& WatchedHealth() const = 0;

    void OnEnable() override;
    void OnDisable() override { view.Hide(); }
    void LateUpdate() override { FollowPivot(); }

private:
    void ShowHealth();
    void FollowPivot();

    Ref<GameObject> pivot;
    ShownView view;
};

class EnemyHealthViewController : public HealthViewControllerBase {
public:
    static void Describe(Schema<EnemyHealthViewController>& schema);

private:
    IHealth& WatchedHealth() const override;

    Ref<EnemyHealth> enemyHealth;
};

}  // namespace Veldra::Views
