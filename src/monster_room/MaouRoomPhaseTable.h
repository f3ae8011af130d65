// What the room runs in each phase: every screen registers the handlers of the phases it
// owns, and the operations the back key forwards to it, when the room starts. A phase
// without a handler does nothing; a phase registered twice is refused and reported, so two
// screens cannot both believe they own it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "monster_room/MaouRoomPhases.h"

namespace Qel::Room {

class MaouRoomPhaseTable {
public:
    using Handler = std::function<void(float elapsedMs)>;
    // Takes: the header and footer act in this phase (the room's ButtonUpdate runs first).
    enum class Input { None, Takes };
    struct Entry {
        std::string owner;
        Handler handler;
        Input input = Input::None;
    };

    // False (and an error kept) when the phase already has a handler or is no phase.
    bool Register(MaouRoomPhase phase, std::string owner, Handler handler,
                  Input input = Input::None);
    // The screen operation that a back-key row forwards to (see BackRowOf).
    bool RegisterBack(MaouRoomPhase phase, std::string owner, std::function<void()> action);

    const Entry* Find(MaouRoomPhase phase) const;
    const std::function<void()>* FindBack(MaouRoomPhase phase) const;
    // One line per refused registration.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    bool Claim(MaouRoomPhase phase, const std::string& owner, const char* what,
               std::optional<std::string>& slot);

    std::array<std::optional<Entry>, kPhaseCount> entries_;
    std::array<std::optional<std::string>, kPhaseCount> entryOwners_;
    std::array<std::function<void()>, kPhaseCount> backs_;
    std::array<std::optional<std::string>, kPhaseCount> backOwners_;
    std::vector<std::string> errors_;
};

// The back key inside the room, by phase: back to the menu list, an operation of the screen
// that owns the phase, or (no row) nothing but the cancel sound.
struct BackRow {
    enum class Action { Close, Forward };
    Action action;
    bool playsSound = true;
};
const BackRow* BackRowOf(MaouRoomPhase phase);

}  // namespace Qel::Room
