// The anchor the frame figures are read against: one full-frame copy of the 720x1240
// surface, the best of a few in CPU time, measured in the same process as the frame.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/ui/Texture.h"
#include "support/CpuClock.h"

namespace qelbench {

inline double FrameCopyMs() {
    auto a = eng::Texture::Solid(720, 1240, eng::Color::Black());
    auto b = eng::Texture::Solid(720, 1240, eng::Color::White());
    double best = 1e9;
    for (int i = 0; i < 50; ++i) {
        const double start = CpuSeconds();
        eng::Texture::CopyPixels(*b, *a);
        benchmark::ClobberMemory();
        best = std::min(best, (CpuSeconds() - start) * 1e3);
    }
    return best;
}

}  // namespace qelbench
