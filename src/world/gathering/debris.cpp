/*
 * Broken objects become loose pieces here, either one by one from a list of settings or as one
 * whole template, and a piece can be pushed as it is enabled. Pieces placed one by one are kept in
 * a list, which is cleared after a delay or on disable, whichever comes first. The whole template
 * gets its lifetime when it is created and is not tracked.
 */
#include "world/gathering/debris.h"

#include "platform/physics/rigid_body.h"

namespace Veldra {

VELDRA_TYPE(DestroyedObjectParts);
VELDRA_TYPE(PartsSpawner);
VELDRA_TYPE(AddForceOnEnable);

void DestroyedPartSettings::Describe(Schema<DestroyedPartSettings>& schema) {
    schema.Field(VELDRA_MEMBER(DestroyedPartSettings, part)).Required();
    schema.Field(VELDRA_MEMBER(DestroyedPartSettings, position));
    schema.Field(VELDRA_MEMBER(DestroyedPartSettings, rotation));
    schema.Field(VELDRA_MEMBER(DestroyedPartSettings, scale));
}

void DestroyedObjectParts::Describe(Schema<DestroyedObjectParts>& schema) {
    schema.Field(VELDRA_MEMBER(DestroyedObjectParts, partsSettings));
    schema.Field(VELDRA_MEMBER(DestroyedObjectParts, partsParent));
    schema.Field(VELDRA_MEMBER(DestroyedObjectParts, disablePartsDelay));
    schema.Method(VELDRA_MEMBER(DestroyedObjectParts, PlaceParts));
}

void DestroyedObjectParts::PlaceParts() {
    for (const DestroyedPartSettings& settings : partsSettings) {
        Placement placement(partsParent ? partsParent.Get() : &Owner());
        // Created inactive, so that components on the part, such as AddForceOnEnable, are enabled
        // only once it stands in its place.
        placement.active = false;
        GameObject& part = Instantiate(settings.part, placement);
        part.SetLocal(settings.position, FromEuler(settings.rotation), part.LocalScale());
        part.SetActive(true);
        parts.emplace_back(&part);
    }
    // The list is shared between calls: with a delay of 5 seconds and calls at 0 and 3, the first
    // routine clears both sets at 5.
    StartRoutine(RemovePartsLater());
}

void DestroyedObjectParts::OnDisable() {
    // Stopping the routine also drops the pending removal, so the parts have to go right here.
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
    schema.Field(VELDRA_MEMBER(PartsSpawner, debris)).Required();
    schema.Field(VELDRA_MEMBER(PartsSpawner, partsLifetime));
    schema.Method(VELDRA_MEMBER(PartsSpawner, SpawnParts));
}

void PartsSpawner::SpawnParts() {
    Destroy(&Instantiate(debris, {Position(), Owner().Rotation(), &Owner()}), partsLifetime);
}

void AddForceOnEnable::Describe(Schema<AddForceOnEnable>& schema) {
    schema.Link(VELDRA_MEMBER(AddForceOnEnable, rigidbody)).Required();
    schema.Field(VELDRA_MEMBER(AddForceOnEnable, force));
    schema.Field(VELDRA_MEMBER(AddForceOnEnable, torque));
}

void AddForceOnEnable::OnEnable() {
    rigidbody->AddForce(force);
    // The force goes in at once and the torque a frame later. Both are applied on each enable, so
    // a piece that is enabled again is pushed again.
    StartRoutine(AddTorqueNextFrame());
}

Routine AddForceOnEnable::AddTorqueNextFrame() {
    co_await NextFrame();
    rigidbody->AddTorque(torque);
}

}  // namespace Veldra
