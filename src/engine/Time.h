// The frame clock as game code sees it. Every logic frame is 1/30 s of unscaled time, so a
// run with the same seed and input replays the same in a window and headless.
#pragma once

namespace eng {

class Time {
public:
    // Scaled length of the current frame, seconds (1/30 times the time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // Negative values are taken as 0.
    static void SetTimeScale(float scale);
    // Scaled game time since the engine started, including the current frame.
    static double TimeSinceStart();
    static double UnscaledTime();
    // Frames begun since the engine started; the first frame is 1 (0 before any frame).
    static int FrameCount();
    // Real seconds since the engine started, from the device's monotonic clock.
    static double RealtimeSinceStartup();
};

}  // namespace eng
