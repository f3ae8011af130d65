#include "engine/InputGate.h"

#include <algorithm>
#include <utility>

#include "engine/ProcessState.h"

namespace eng {

namespace {
struct Entry {
    uint64_t id;
    std::string reason;
    uint32_t channels;
};
struct GateState {
    std::vector<Entry> holds;
    uint64_t nextId = 1;
};
// Never destroyed: a class-wide switch still holding at exit releases into it.
GateState& State() {
    static GateState* state = new GateState;
    return *state;
}

[[maybe_unused]] const bool kProcessReset =
    AddProcessReset("InputGate", [] { InputGate::Reset(); });
}  // namespace

InputGate::Hold& InputGate::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void InputGate::Hold::Release() {
    if (id_ == 0) return;
    // Ids are never reused, so a hold that outlived a reset finds nothing and frees nothing.
    std::erase_if(State().holds, [id = id_](const Entry& e) { return e.id == id; });
    id_ = 0;
}

InputGate::Hold InputGate::Take(std::string reason, uint32_t channels) {
    GateState& s = State();
    const uint64_t id = s.nextId++;
    s.holds.push_back({id, std::move(reason), channels});
    return Hold(id);
}

bool InputGate::IsOpen(uint32_t channels) {
    return std::none_of(State().holds.begin(), State().holds.end(),
                        [channels](const Entry& e) { return (e.channels & channels) != 0; });
}

std::vector<std::string> InputGate::Holders() {
    std::vector<std::string> out;
    for (const Entry& e : State().holds) out.push_back(e.reason);
    return out;
}

void InputGate::Reset() {
    State().holds.clear();
}

GateSwitch& GateSwitch::operator=(bool on) {
    if (on)
        hold_.Release();
    else if (!hold_.Held())
        hold_ = InputGate::Take(reason_, channels_);
    return *this;
}

}  // namespace eng
