// This thread's CPU time, for the anchors that benchmarks measure by hand beside their own
// figure: on a shared machine wall time counts other processes' turns, CPU time does not.
#pragma once

#include <time.h>

namespace qelbench {

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace qelbench
