/*
 * Returns clock values kept in the engine state, except for the real time, which is worked out
 * from the device's clock at each call.
 */
#include "engine/Time.h"

#include "engine/Device.h"
#include "engine/EngineState.h"

namespace eng {

float Time::DeltaTime() { return internal::State().deltaTime; }
float Time::UnscaledDeltaTime() { return internal::State().unscaledDeltaTime; }
float Time::TimeScale() { return internal::State().timeScale; }
// Written as a test for greater than zero so that NaN, which fails it, also becomes 0.
void Time::SetTimeScale(float scale) { internal::State().timeScale = scale > 0.f ? scale : 0.f; }
double Time::TimeSinceStart() { return internal::State().time; }
double Time::UnscaledTime() { return internal::State().unscaledTime; }
int Time::FrameCount() { return internal::State().frame; }
double Time::RealtimeSinceStartup() {
    return static_cast<double>(Device().MonotonicMillis() - internal::State().startMonotonicMillis) / 1000.0;
}

}  // namespace eng
