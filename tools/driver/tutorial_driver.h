#pragma once

#include <functional>

#include "platform/core/object.h"

namespace Veldra {

class GameDriver;
class GameObject;

/// Plays the tutorial as an obedient newcomer: it taps and drags where the hand points, and walks where the mark leads.
class TutorialDriver {
public:
    explicit TutorialDriver(GameDriver& game) : game(game) {}

    /// Plays until that many steps are complete. Throws if it gets nowhere.
    void PlayThrough(int steps);

    /// Called with each hint on the screen, before it is followed.
    std::function<void()> onHint = [] {};
    /// Called once as the newcomer comes up to a hunted animal, walking towards it.
    std::function<void()> onCloseIn = [] {};
    /// Whether the newcomer leaves the striking to the auto attack, and only walks up to what is hunted.
    bool letsTheAutoAttackStrike = false;

private:
    void FollowHint();
    bool FollowControlsLesson();
    void VisitMarkedTarget();
    /// Hunts as a newcomer does: walks to where the animal is, at a walk, and strikes at it from there, again and
    /// again. Answers whether it is dead.
    bool Stalk(GameObject& creature);
    /// Hunts as a newcomer who never touches the attack button: walks where the mark points, and once the animal is
    /// seen close by, keeps it in the crosshair and steps up to it. Stops when it is dead, or when the mark moves on.
    void Approach(GameObject& creature);

    GameDriver& game;
    /// What was struck may have left remains to loot.
    bool hasStruck = false;
    /// The animal that the newcomer last came up to.
    Ref<GameObject> closedInOn;
};

}  // namespace Veldra
