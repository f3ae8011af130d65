/*
 * Keeps one process-wide hook table, empties it on a process reset and lists the slots still
 * unset.
 */
#include "core/CoreHooks.h"

#include "core/HookSlots.h"
#include "engine/ProcessState.h"

namespace Qel {

CoreHooks& CoreHooks::Get() {
    static CoreHooks hooks;
    return hooks;
}

void CoreHooks::Reset() {
    // Assigns in place, so references obtained from Get stay valid and see the emptied slots.
    Get() = CoreHooks{};
}

std::vector<std::string> CoreHooks::Verify() {
    const CoreHooks& h = Get();
    // A new hook needs its own Check line here, or Verify cannot report it.
    return HookSlots("CoreHooks")
        .Check("isRequestInFlight", h.isRequestInFlight)
        .Check("displayApiErrorDialog", h.displayApiErrorDialog)
        .Check("displaySnackBar", h.displaySnackBar)
        .Check("isMenuButtonTouchEnabled", h.isMenuButtonTouchEnabled)
        .Check("isEndMainTutorial", h.isEndMainTutorial)
        .Missing();
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: CoreHooks.
[[maybe_unused]] const bool kCoreHooksReset =
    eng::AddProcessReset("CoreHooks", [] { Qel::CoreHooks::Reset(); });
}  // namespace
