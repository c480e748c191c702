/*
 * Holds the tuning for jumps and falls as read-mostly models. The jump model offers both forces
 * and leaves the choice to its reader, while the fall model keeps a switch and answers its height
 * getters from the pair the switch selects.
 */
#pragma once

#include "framework/models/models_holder.h"

// What the Acrobatics talent chooses between.
namespace Veldra::Models {

class PlayerJumpModel : public Component {
public:
    static void Describe(Schema<PlayerJumpModel>& schema);

    float NormalJumpForce() const { return normalJumpForce; }
    float IncreasedJumpForce() const { return increasedJumpForce; }

private:
    float normalJumpForce = 0;
    float increasedJumpForce = 0;
};

class PlayerFallDamageModel : public Component {
public:
    static void Describe(Schema<PlayerFallDamageModel>& schema);

    /// A fall begins to hurt at the first height, and takes all health at the second.
    float MinDamageHeight() const { return increasedDamageHeightOn ? minIncreasedDamageHeight : minNormalDamageHeight; }
    // Reads the same switch as MinDamageHeight, so the two getters give limits from one pair as
    // long as the switch is not changed between the calls.
    float MaxDamageHeight() const { return increasedDamageHeightOn ? maxIncreasedDamageHeight : maxNormalDamageHeight; }
    float WaterNoDamageDepth() const { return waterNoDamageDepth; }
    LayerMask WaterLayerMask() const { return waterLayerMask; }
    LayerMask GroundLayerMask() const { return groundLayerMask; }

    bool IncreasedDamageHeightOn() const { return increasedDamageHeightOn; }
    // Only stores the flag and raises no event, so a caller that keeps a copy of the heights must
    // read them again.
    void SetIncreasedDamageHeightOn(bool on) { increasedDamageHeightOn = on; }

protected:
    void Check(ContentCheck& check) const override;

private:
    float minNormalDamageHeight = 0, maxNormalDamageHeight = 0;
    float minIncreasedDamageHeight = 0, maxIncreasedDamageHeight = 0;
    float waterNoDamageDepth = 0.7f;
    LayerMask waterLayerMask, groundLayerMask;
    // Runtime state: Describe does not list it.
    bool increasedDamageHeightOn = false;
};

}  // namespace Veldra::Models
