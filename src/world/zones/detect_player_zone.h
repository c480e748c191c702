#pragma once

#include "platform/scene/call_list.h"

namespace Veldra {

class BoxCollider;

/// Tells when the player enters or leaves a box. The collider gives only the shape, and may be disabled.
class DetectPlayerZone : public Component {
public:
    static void Describe(Schema<DetectPlayerZone>& schema);

    bool IsPlayerInZone() const { return isPlayerInZone; }
    void SetIsPlayerInZone(bool value);

    CallList OnIsPlayerInZoneChanged;

protected:
    void Awake() override;
    void OnDisable() override { SetIsPlayerInZone(false); }

private:
    void FixedUpdate() override;
    bool Contains(Vec3 point) const;

    Ref<BoxCollider> boxCollider;
    bool isPlayerInZone = false;
    /// Zones test on every second step, half of them on each.
    bool isNeedCheck = false;
};

}  // namespace Veldra
