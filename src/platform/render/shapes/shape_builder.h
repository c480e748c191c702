#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh_data.h"
#include "platform/render/shapes/shape.h"

namespace Veldra {

/// Turns shapes into coloured triangles. The same shapes always give the same triangles.
std::vector<Face> BuildFaces(std::span<const Shape> shapes, ShapeDetail detail);

/// Leaves out the faces that lie within a closed, convex piece of the same faces, such as the ends of a plank that
/// are sunk in a post: nobody can ever see them, and drawing costs by the triangle.
void DropBuriedFaces(std::vector<Face>& faces);

}  // namespace Veldra
