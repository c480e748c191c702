#pragma once

#include <functional>

#include "platform/core/math.h"

namespace Veldra {

class CharacterLocomotion;
class GameDriver;

/// Moves the player's character through the world as a player does: on foot, by its input axes.
class PlayerDriver {
public:
    explicit PlayerDriver(GameDriver& game) : game(game) {}

    static CharacterLocomotion& Character();

    /// Walks, wades and swims along a navigation path until no farther than `within` metres from the place, seen from
    /// above. Throws, saying where, if the character gets stuck.
    void WalkTo(Vec3 place, float within = 1);
    /// Walks in straight lines, for places too tight for path finding. Throws if something is in the way.
    void WalkThrough(std::initializer_list<Vec3> corners);
    /// Turns the view to a point, and waits until the crosshair has seen it.
    void LookAt(Vec3 point);
    /// Skips the walk: puts the character down and waits until it stands.
    void PlaceAt(Vec3 place, float heading = 0);

private:
    /// False when the character stops getting closer.
    bool WalkStraight(Vec3 corner, const std::function<bool()>& hasArrived);
    void SideStep(bool toTheRight);

    GameDriver& game;
};

}  // namespace Veldra
