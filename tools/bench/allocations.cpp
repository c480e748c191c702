/*
 * Replaces the global operator new and delete with versions over malloc and free that count
 * allocations per thread.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local uint64_t allocationCount = 0;
}

uint64_t Veldra::AllocationCount() { return allocationCount; }

void* operator new(std::size_t size) {
    ++allocationCount;
    // Zero bytes become one, since malloc(0) may return null and look like a failure.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
