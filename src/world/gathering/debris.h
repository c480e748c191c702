#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class RigidBody;

struct DestroyedPartSettings {
    static void Describe(Schema<DestroyedPartSettings>& schema);

    Template<> part;
    Vec3 position;
    /// Euler angles.
    Vec3 rotation;
    /// Not applied: a part keeps its template's scale.
    Vec3 scale{1};
};

/// Places the pieces of something broken one by one, and clears them away after a while.
class DestroyedObjectParts : public Component {
public:
    static void Describe(Schema<DestroyedObjectParts>& schema);

    void PlaceParts();

private:
    void OnDisable() override;
    Routine RemovePartsLater();
    void RemoveParts();

    std::vector<DestroyedPartSettings> partsSettings;
    /// This object when left out.
    Ref<GameObject> partsParent;
    float disablePartsDelay = 0;
    std::vector<Ref<GameObject>> parts;
};

/// Places a whole template of debris for a while.
class PartsSpawner : public Component {
public:
    static void Describe(Schema<PartsSpawner>& schema);

    void SpawnParts();

private:
    Template<> debris;
    float partsLifetime = 5;
};

/// Throws a piece of debris as it appears.
class AddForceOnEnable : public Component {
public:
    static void Describe(Schema<AddForceOnEnable>& schema);

private:
    void OnEnable() override;
    Routine AddTorqueNextFrame();

    Ref<RigidBody> rigidbody;
    Vec3 force;
    Vec3 torque;
};

}  // namespace Veldra
