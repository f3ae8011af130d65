// A script of input reports, each delivered at the start of a given frame: tests drive
// scenes with it, and a recorded run replays exactly from the same seed. Text form, one
// report a line: "<frame> down|move|up <id> <x> <y>", "<frame> cancel <id>",
// "<frame> keydown|keyup back|return|backspace", "<frame> text <utf-8 to end of line>".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"

namespace eng {

class InputTape {
public:
    struct Entry {
        int frame = 0;
        InputEvent event;
    };

    void Add(int frame, InputEvent event);
    // A finger down at frame, up at frame + holdFrames (0: within the same frame).
    void Tap(int frame, Vec2 position, int holdFrames = 1, int pointer = 0);
    // Down at from, steps moves to to, one per frame, then up the frame after.
    void Drag(int frame, Vec2 from, Vec2 to, int steps, int pointer = 0);

    const std::vector<Entry>& Entries() const { return entries_; }
    // Removes and returns the reports due at or before frame, in order.
    std::vector<InputEvent> TakeDue(int frame);
    bool Empty() const { return next_ >= entries_.size(); }
    int LastFrame() const;

    std::string Save() const;
    // Null with the failing line number and reason in error.
    static std::optional<InputTape> Parse(std::string_view text, std::string* error);

private:
    std::vector<Entry> entries_;  // kept sorted by frame, stable
    size_t next_ = 0;
};

}  // namespace eng
