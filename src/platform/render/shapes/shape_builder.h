#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh_data.h"
#include "platform/render/shapes/shape.h"

namespace Veldra {

/// Turns shapes into coloured triangles. The same shapes always give the same triangles.
std::vector<Face> BuildFaces(std::span<const Shape> shapes, ShapeDetail detail);

}  // namespace Veldra
