#pragma once

#include "support/items_fixture.h"

namespace Veldra {

/// The shipped game, for tests of what stands in a player's home.
class StationsFixture : public ItemsFixture {
protected:
    /// Stands a piece two metres in front of the player, and `aside` to the right.
    static GameObject& Stand(std::string_view piece, float aside = 0) {
        return Spawn(piece, GameModels().playerGO->Position() + Vec3(aside, 0, 2));
    }

    void Use(const GameObject& piece) {
        player.LookAt(piece.Position() + Axis::Up * 0.2f);
        RunFor(0.2);
        ui.Tap("Interact Cursor");
    }
};

}  // namespace Veldra
