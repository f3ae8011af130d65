/*
 * Keeps the list of live input holds and tells whether given channels are free of them. Take adds
 * a hold, whose handle removes it again, and GateSwitch turns assigning a bool into one such hold.
 */
#include "engine/InputGate.h"

#include <algorithm>
#include <utility>

#include "engine/ProcessState.h"

namespace eng {

namespace {
// Never destroyed: a class-wide switch still holding at exit releases into it.
HeldList<InputGate::Reason>& HeldReasons() {
    static auto* state = new HeldList<InputGate::Reason>;
    return *state;
}

[[maybe_unused]] const bool kInputGateReset =
    AddProcessReset("InputGate", [] { InputGate::Reset(); });
}  // namespace

InputGate::Hold InputGate::Take(std::string reason, uint32_t channels) {
    return HeldReasons().Add({std::move(reason), channels});
}

// Channels are bits: a hold on kEvents (1) leaves IsOpen(kPolling) true, as 1 & 2 is 0, but makes
// IsOpen(kAll) false.
bool InputGate::IsOpen(uint32_t channels) {
    const auto& holds = HeldReasons().Entries();
    return std::none_of(holds.begin(), holds.end(),
                        [channels](const auto& e) { return (e.value.channels & channels) != 0; });
}

std::vector<std::string> InputGate::Holders() {
    std::vector<std::string> out;
    for (const auto& e : HeldReasons().Entries()) out.push_back(e.value.reason);
    return out;
}

void InputGate::Reset() {
    HeldReasons().Clear();
}

// A second false keeps the hold already taken.
GateSwitch& GateSwitch::operator=(bool on) {
    if (on)
        hold_.Release();
    else if (!hold_.Held())
        hold_ = InputGate::Take(reason_, channels_);
    return *this;
}

}  // namespace eng
