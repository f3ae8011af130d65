#include "core/libdef.h"

#include "engine/Display.h"
#include "engine/ProcessState.h"

namespace Qel {
namespace {

struct DisplayRates {
    bool read = false;
    float width = 1.0f;
    float height = 1.0f;
};

DisplayRates& Rates() {
    static DisplayRates rates;
    if (!rates.read) {
        const eng::Vec2 pixels =
            eng::Display::Headless() ? eng::Display::VirtualSize() : eng::Display::WindowSize();
        rates.read = true;
        // A display that reports no size leaves the design size as it is.
        rates.width = pixels.x > 0 ? libdef::DISPLAY_WIDTH / pixels.x : 1.0f;
        rates.height = pixels.y > 0 ? libdef::DISPLAY_HEIGHT / pixels.y : 1.0f;
    }
    return rates;
}

}  // namespace

float libdef::DISPLAY_WIDTH_RATE() {
    return Rates().width;
}

float libdef::DISPLAY_HEIGHT_RATE() {
    return Rates().height;
}

void libdef::ForgetDisplayRates() {
    Rates() = DisplayRates{};
}

}  // namespace Qel

namespace Qel {

void libdef::SeedRandom(uint64_t seed) {
    // Both halves count, so seeds that differ only above bit 31 still give other sequences.
    g_random.SetSeed(static_cast<int32_t>(static_cast<uint32_t>(seed ^ (seed >> 32))));
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: libdef.g_random.
[[maybe_unused]] const bool kRandomReset =
    eng::AddProcessReset("libdef.g_random", [] { Qel::libdef::g_random = Qel::CRandom{}; });
}  // namespace
