#pragma once

#include <functional>

namespace Veldra {

class GameDriver;

/// Plays the tutorial as an obedient newcomer: it taps and drags where the hand points, and walks where the mark leads.
class TutorialDriver {
public:
    explicit TutorialDriver(GameDriver& game) : game(game) {}

    /// Plays until that many steps are complete. Throws if it gets nowhere.
    void PlayThrough(int steps);

    /// Called with each hint on the screen, before it is followed.
    std::function<void()> onHint = [] {};

private:
    void FollowHint();
    bool FollowControlsLesson();
    void VisitMarkedTarget();

    GameDriver& game;
    /// What was struck may have left remains to loot.
    bool hasStruck = false;
};

}  // namespace Veldra
