#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Veldra {

class LineRenderer;

enum class FloatState { Default, Throw, WaitBiting, Biting, Pulling, ReturnBack };

/// The float of a rod, and the line from the rod's tip to it. The float keeps its place in the world while the rod
/// moves.
class FishingFloat : public Component {
public:
    static void Describe(Schema<FishingFloat>& schema);

    FloatState State() const { return state; }
    /// Stops whatever the float was doing.
    void SetState(FloatState value);

    void SetDefaultState();
    void ThrowFloat(Vec3 target, const Listener<>& landed);
    void StartFishing(Vec3 point);
    void StartBiting();
    void StopBiting();
    void StartPulling();
    void ReturnFloatBack();

    /// Hangs the object on the float, and destroys it when the float is back or another takes its place.
    void ShowItemObject(GameObject& object);
    void HideItemObject();

    Event<> StateChanged;

protected:
    void LateUpdate() override;
    void OnDisable() override { Tweens::Kill(this); }

private:
    Tween MoveTo(Vec3 target, float seconds);
    void Sway();

    Ref<GameObject> floatTransform, defaultPoint, rodTopPoint, itemObjectContainer;
    Ref<LineRenderer> fishingLineRenderer;
    float floatFlyTime = 0.5f;
    float bitingShiftY = -0.1f;
    float bitingMoveTime = 0.2f;
    float pullingShiftY = -0.25f;
    float pullingMoveSpeed = 0.25f;
    float pullingRadius = 0.5f;

    FloatState state = FloatState::Default;
    Vec3 place, fishingPoint;
    Ref<GameObject> itemObject;
};

}  // namespace Veldra
