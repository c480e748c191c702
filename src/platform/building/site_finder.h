#pragma once

#include "platform/building/conditions.h"

namespace Veldra {

/// Where `piece` goes for someone who looks along `sight`: the socket nearest to the line of sight that it fits, or
/// else the surface looked at, facing the viewer and then turned by `turn`.
PieceSite FindPieceSite(const PieceBehaviour& piece, const Ray& sight, Quat turn);

}  // namespace Veldra
