// The game's global constants: design screen size, frame rate and the time units counted
// in frames, plus the one generator that all game randomness draws from. Frame-based
// lengths elsewhere are written as multiples of SECOND, MINUTE and HOUR.
#pragma once

#include <cstdint>

#include "core/CRandom.h"

namespace Qel {

struct libdef {
    libdef() = delete;

    // The process-wide game generator; the title scene seeds it once per start, the client
    // from --seed, so a battle replays from its seed.
    static inline CRandom g_random{};
    // The seed of g_random from a run's seed (any 64-bit value; the generator takes 32 bits).
    static void SeedRandom(uint64_t seed);

    static constexpr int SCREEN_W = 720;
    static constexpr int SCREEN_H = 1240;
    static constexpr int DISPLAY_WIDTH = 720;
    static constexpr int DISPLAY_HEIGHT = 1240;
    // The UI root is laid out on a taller canvas than the game area; the game logic keeps
    // to DISPLAY_HEIGHT.
    static constexpr int UI_ROOT_WIDTH = 720;
    static constexpr int UI_ROOT_HEIGHT = 1280;

    // Design size over the device's size in pixels (headless: the virtual screen), read
    // from the display the first time either is asked for and kept for the process, so a
    // window run must know its window before the game first asks.
    static float DISPLAY_WIDTH_RATE();
    static float DISPLAY_HEIGHT_RATE();
    static void ForgetDisplayRates();  // tests: the next read takes the display again

    static constexpr int FPS = 30;
    static constexpr int FPS_ANIM = 60;
    static constexpr float ONE_FRAME = 1.0f / FPS;
    static constexpr int HALF_FPS = FPS / 2;
    static constexpr int SECOND = FPS;
    static constexpr int MINUTE = SECOND * 60;
    static constexpr int HOUR = MINUTE * 60;
    static constexpr int SERVER_START_ID = 1;
    static constexpr int FADE_TIME = SECOND / 4;

    static constexpr float Interpolate(float a, float b, float ratio) {
        return b * ratio + (1.0f - ratio) * a;
    }
};

}  // namespace Qel
