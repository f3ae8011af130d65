#include "core/CoreHooks.h"

#include "engine/ProcessState.h"

namespace Qel {

CoreHooks& CoreHooks::Get() {
    static CoreHooks hooks;
    return hooks;
}

void CoreHooks::Reset() {
    Get() = CoreHooks{};
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: CoreHooks.
[[maybe_unused]] const bool kProcessReset =
    eng::AddProcessReset("CoreHooks", [] { Qel::CoreHooks::Reset(); });
}  // namespace
