#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace Veldra {

class GameDriver;
class PieceBehaviour;

/// Builds the way a player does: through the build window, by looking and tapping.
class BuildingDriver {
public:
    explicit BuildingDriver(GameDriver& game) : game(game) {}

    /// Opens the build window if need be, and taps its way to the building.
    void Choose(std::string_view item);
    /// Looks at the point and taps the place button. None if that placed nothing.
    PieceBehaviour* PlaceAt(Vec3 point);
    /// Gives the player the item, chooses it and places it. Throws if it does not fit.
    PieceBehaviour& Build(std::string_view item, Vec3 point);
    void CloseWindow();

    /// A hut of two cells by the beach: a doorway at the front, stairs in the right cell and a roofed room upstairs in
    /// the left. Answers its first foundation, the left one.
    PieceBehaviour& BuildHut();

private:
    GameDriver& game;
};

}  // namespace Veldra
