#pragma once

#include <vector>

#include "platform/core/math.h"

namespace Veldra {

/// The solid world within one tile of the navigation mesh. Triangles are three corners each.
struct NavGeometry {
    /// Open sheets, such as the ground and water.
    std::vector<Vec3> surfaces;
    /// Closed convex shapes. These are filled, so that no walkable ground is found inside them.
    std::vector<std::vector<Vec3>> solids;
};

/// One square of the navigation mesh, and the walker that the mesh is made for.
namespace NavTile {

inline constexpr float CellSize = 0.4f;
inline constexpr int CellsPerSide = 64;
inline constexpr float Size = CellSize * CellsPerSide;

inline constexpr float WalkerHeight = 1.6f;
inline constexpr float WalkerClimb = 0.6f;
inline constexpr float WalkerSlope = 46;

Int2 At(Vec3 point);
/// The space whose geometry shapes a tile: the tile and a margin around it.
Bounds Surroundings(Int2 tile);
/// The tile in Detour's format; empty when nothing in it is walkable. Safe on any thread.
std::vector<unsigned char> Build(Int2 tile, const NavGeometry& geometry);

}  // namespace NavTile
}  // namespace Veldra
