#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// The tag of everything that is water.
inline constexpr std::string_view WaterTag = "Water";

/// Tells whether its object is at the surface of water, and how deep that water is.
class WaterDetector : public Component {
public:
    static void Describe(Schema<WaterDetector>& schema);

    bool IsInWater() const { return isInWater; }
    bool IsSwim() const { return isSwim; }
    /// From the surface to the ground under it; 0 out of water.
    float CurrentDepth() const { return currentDepth; }
    float SwimDepth() const { return swimDepth; }

    void SetIsInWater(bool value);
    void SetIsSwim(bool value);
    void SetCurrentDepth(float value);

    Event<> OnIsInWaterChanged;
    Event<> OnIsSwimChanged;
    Event<> OnCurrentDepthChanged;

private:
    void Awake() override;
    void OnDisable() override { LeaveWater(); }
    void FixedUpdate() override;
    void Detect();
    void LeaveWater();

    LayerMask waterLayerMask = Layer::Water;
    LayerMask groundLayerMask{Layer::Default, Layer::Terrain, Layer::Building};
    float swimDepth = 0.5f;
    float raycastStartOffsetUP = 0.3f;
    float waterRaycastLenght = 0.5f;

    bool isInWater = false;
    bool isSwim = false;
    float currentDepth = 0;
    bool isNeedUpdateRaycast = false;
};

}  // namespace Veldra
