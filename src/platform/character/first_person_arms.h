#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Veldra {

class Animator;
class CharacterLocomotion;
class PlayerInput;

/// Gives the arms their weight: they trail behind a turning view, and tell their animator the walking "Speed".
class FirstPersonArms : public Component {
public:
    static void Describe(Schema<FirstPersonArms>& schema);

private:
    void Awake() override;
    void Update() override;

    Ref<Animator> animator;
    Ref<CharacterLocomotion> locomotion;
    Ref<PlayerInput> input;
    Vec2 trail;
    float speed = 0;
};

/// Keeps its object's +Z pointing at another: a forearm at its elbow, a bowstring at the arrow's nock.
class PointAt : public Component {
public:
    static void Describe(Schema<PointAt>& schema);

private:
    void LateUpdate() override;

    Ref<GameObject> target;
    /// Scales an object that is a metre long to end exactly there.
    bool stretch = false;
};

}  // namespace Veldra
