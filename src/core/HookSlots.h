// The empty slots of a hook registry, by name ("CoreHooks.displaySnackBar"): what each
// registry's Verify() lists, so a start-up that forgot to install a step says so instead
// of the step being skipped in silence.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qel {

class HookSlots {
public:
    explicit HookSlots(std::string_view registry) : registry_(registry) {}

    // slot: anything that tests as false while nothing is installed (a std::function).
    template <class Slot>
    HookSlots& Check(std::string_view name, const Slot& slot) {
        if (!slot) missing_.push_back(registry_ + "." + std::string(name));
        return *this;
    }
    HookSlots& Check(std::string_view name, bool installed) {
        if (!installed) missing_.push_back(registry_ + "." + std::string(name));
        return *this;
    }

    const std::vector<std::string>& Missing() const { return missing_; }

private:
    std::string registry_;
    std::vector<std::string> missing_;
};

}  // namespace Qel
