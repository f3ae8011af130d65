#include "engine/ProcessState.h"

#include <utility>

#include "engine/Engine.h"

namespace eng {

namespace {
struct ResetEntry {
    std::string name;
    std::function<void()> reset;
};
// Function-local: owners register from their own static initialisers, in any order.
std::vector<ResetEntry>& Entries() {
    static std::vector<ResetEntry> entries;
    return entries;
}
}  // namespace

bool AddProcessReset(std::string name, std::function<void()> reset) {
    for (ResetEntry& e : Entries()) {
        if (e.name == name) {
            e.reset = std::move(reset);
            return true;
        }
    }
    Entries().push_back({std::move(name), std::move(reset)});
    return true;
}

void ResetProcessState() {
    // Objects first: their OnDestroy may still reach the services reset below.
    Engine::Reset();
    // A reset may register another owner (a singleton made while resetting); index, not
    // iterators, so the vector may grow meanwhile.
    for (size_t i = 0; i < Entries().size(); ++i) {
        auto reset = Entries()[i].reset;
        if (reset) reset();
    }
}

std::vector<std::string> ProcessResetNames() {
    std::vector<std::string> names;
    for (const ResetEntry& e : Entries()) names.push_back(e.name);
    return names;
}

}  // namespace eng
