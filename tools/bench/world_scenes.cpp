#include "bench/bench.h"

namespace Veldra {

/// The view that a new game opens on.
VELDRA_BENCH_SCENE(start) {}

}  // namespace Veldra
