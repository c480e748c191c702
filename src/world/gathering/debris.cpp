#include "world/gathering/debris.h"

#include "platform/physics/rigid_body.h"

namespace Veldra {

VELDRA_TYPE(DestroyedObjectParts);
VELDRA_TYPE(PartsSpawner);
VELDRA_TYPE(AddForceOnEnable);

void DestroyedPartSettings::Describe(Schema<DestroyedPartSettings>& schema) {
    schema.Field("part", &DestroyedPartSettings::part).Required();
    schema.Field("position", &DestroyedPartSettings::position);
    schema.Field("rotation", &DestroyedPartSettings::rotation);
    schema.Field("scale", &DestroyedPartSettings::scale);
}

void DestroyedObjectParts::Describe(Schema<DestroyedObjectParts>& schema) {
    schema.Field("partsSettings", &DestroyedObjectParts::partsSettings);
    schema.Field("partsParent", &DestroyedObjectParts::partsParent);
    schema.Field("disablePartsDelay", &DestroyedObjectParts::disablePartsDelay);
    schema.Method("PlaceParts", &DestroyedObjectParts::PlaceParts);
}

void DestroyedObjectParts::PlaceParts() {
    for (const DestroyedPartSettings& settings : partsSettings) {
        Placement placement(partsParent ? partsParent.Get() : &Owner());
        placement.active = false;
        GameObject& part = Instantiate(settings.part, placement);
        part.SetLocal(settings.position, FromEuler(settings.rotation), part.LocalScale());
        part.SetActive(true);
        parts.emplace_back(&part);
    }
    StartRoutine(RemovePartsLater());
}

void DestroyedObjectParts::OnDisable() {
    StopAllRoutines();
    RemoveParts();
}

Routine DestroyedObjectParts::RemovePartsLater() {
    co_await Seconds(disablePartsDelay);
    RemoveParts();
}

void DestroyedObjectParts::RemoveParts() {
    for (GameObject* part : std::exchange(parts, {})) Destroy(part);
}

void PartsSpawner::Describe(Schema<PartsSpawner>& schema) {
    schema.Field("debris", &PartsSpawner::debris).Required();
    schema.Field("partsLifetime", &PartsSpawner::partsLifetime);
    schema.Method("SpawnParts", &PartsSpawner::SpawnParts);
}

void PartsSpawner::SpawnParts() {
    Destroy(&Instantiate(debris, {Position(), Owner().Rotation(), &Owner()}), partsLifetime);
}

void AddForceOnEnable::Describe(Schema<AddForceOnEnable>& schema) {
    schema.Link("rigidbody", &AddForceOnEnable::rigidbody).Required();
    schema.Field("force", &AddForceOnEnable::force);
    schema.Field("torque", &AddForceOnEnable::torque);
}

void AddForceOnEnable::OnEnable() {
    rigidbody->AddForce(force);
    StartRoutine(AddTorqueNextFrame());
}

Routine AddForceOnEnable::AddTorqueNextFrame() {
    co_await NextFrame();
    rigidbody->AddTorque(torque);
}

}  // namespace Veldra
