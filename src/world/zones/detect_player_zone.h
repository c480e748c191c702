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
    /// Whether the point lies in the box now, whatever the last test found.
    bool Contains(Vec3 point) const;

    CallList OnIsPlayerInZoneChanged;

protected:
    void Awake() override;
    void OnDisable() override { SetIsPlayerInZone(false); }

private:
    void FixedUpdate() override;

    Ref<BoxCollider> boxCollider;
    bool isPlayerInZone = false;
    /// Zones test on every second step, half of them on each.
    bool isNeedCheck = false;
};

}  // namespace Veldra
