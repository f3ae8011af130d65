// Counts every allocation of a benchmark program, for the "nothing allocated per frame"
// figures. Include it in exactly one file of a program: it replaces the global operator new
// and delete, which may be defined only once and never inline.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace qelbench {
inline std::atomic<long> g_allocations{0};
inline long Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}
}  // namespace qelbench

// GCC cannot see that these two replace the global pair together, and takes free() on what
// this operator new returned for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    qelbench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
