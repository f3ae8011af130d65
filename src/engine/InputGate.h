// One gate that decides whether touches reach the game. Whoever must keep input out (a
// request in flight, the error dialog, a fade, a tutorial lock, a pause) takes a named hold
// and the gate stays shut while any hold lives; a hold releases itself on destruction, so
// the end of one reason never reopens input that another still holds. A hold shuts the
// channels it names: UI events (every EventListener and button through UICamera), touch
// polling (InputManager), and the two button families' class-wide switches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/HeldList.h"

namespace eng {

class InputGate {
public:
    enum Channel : uint32_t {
        kEvents = 1u << 0,       // UICamera sends nothing
        kPolling = 1u << 1,      // InputManager reports no touch
        kMenuButtons = 1u << 2,  // the menu buttons' class-wide switch
        kQelButtons = 1u << 3,   // the game buttons' class-wide switch
        kAll = kEvents | kPolling | kMenuButtons | kQelButtons,
    };

    // The reasons the game names, for holds and for reading the gate's state.
    static constexpr const char* kRequest = "request in flight";
    static constexpr const char* kErrorDialog = "error dialog";
    static constexpr const char* kFade = "fade";
    static constexpr const char* kTutorial = "tutorial lock";
    static constexpr const char* kPause = "pause";

    // One live hold: why, and the channels it shuts.
    struct Reason {
        std::string reason;
        uint32_t channels;
    };
    // Move-only; an empty hold holds nothing. Release is idempotent.
    using Hold = HeldList<Reason>::Handle;

    [[nodiscard]] static Hold Take(std::string reason, uint32_t channels = kAll);
    // No live hold shuts any of channels.
    static bool IsOpen(uint32_t channels = kAll);
    // The reasons of the live holds, oldest first (a reason appears once per hold).
    static std::vector<std::string> Holders();
    // Drops every hold (the process reset; holds still alive then release nothing).
    static void Reset();
};

// A class-wide on/off switch kept as a facade over the gate: writing false takes the
// switch's own hold, true releases that hold only. Reads and writes like a bool.
class GateSwitch {
public:
    GateSwitch(const char* reason, uint32_t channels) : reason_(reason), channels_(channels) {}
    GateSwitch& operator=(bool on);
    // The switch's own state, not the gate's.
    operator bool() const { return !hold_.Held(); }

private:
    const char* reason_;
    uint32_t channels_;
    InputGate::Hold hold_;
};

}  // namespace eng
