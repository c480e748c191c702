/*
 * Drives two lists of objects in opposite directions from one zone: on entry the first goes on and
 * the second off, and on leaving the reverse.
 */
#include "world/zones/detect_player_zone.h"

namespace Veldra {

/// Switches some objects on, and others off, while the player is in a zone.
class ObjectsActivator : public Component {
public:
    static void Describe(Schema<ObjectsActivator>& schema) {
        schema.Link(VELDRA_MEMBER(ObjectsActivator, detectPlayerZone)).Required();
        schema.Field(VELDRA_MEMBER(ObjectsActivator, objectsToActivate));
        schema.Field(VELDRA_MEMBER(ObjectsActivator, objectsToDeactivate));
    }

private:
    void OnEnable() override {
        // The zone reports only changes, so the state for a player outside has to be set here
        // first.
        Switch(false);
        Listen(detectPlayerZone->OnIsPlayerInZoneChanged, this, [this] { Switch(detectPlayerZone->IsPlayerInZone()); });
    }

    void Switch(bool isInside) {
        SetAllActive(objectsToActivate, isInside);
        // Runs second, so it decides for an object that is in both lists.
        SetAllActive(objectsToDeactivate, !isInside);
    }

    static void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
        for (const Ref<GameObject>& object : objects) {
            // Entries that refer to nothing are skipped.
            if (object) object->SetActive(active);
        }
    }

    Ref<DetectPlayerZone> detectPlayerZone;
    std::vector<Ref<GameObject>> objectsToActivate, objectsToDeactivate;
};

VELDRA_TYPE(ObjectsActivator);

}  // namespace Veldra
