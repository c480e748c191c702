#pragma once

#include <cstdint>

namespace Veldra {

/// How often the calling thread has used `operator new` so far.
uint64_t AllocationCount();

}  // namespace Veldra
