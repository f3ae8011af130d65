/*
 * Builds, plays, writes and reads a list of input reports ordered by frame. Tap, Drag and Parse
 * all put their reports in through Add, which keeps that order. TakeDue moves the cursor next_
 * over what it hands out and erases nothing, so Save and LastFrame still cover the whole tape
 * after playing. Save and Parse share one text form and have to change together.
 */
#include "engine/InputTape.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace eng {

// The search starts at next_, so a report added for a frame already played lands at the cursor and
// comes out with the next TakeDue.
void InputTape::Add(int frame, InputEvent event) {
    // Stable by frame: reports of one frame keep the order they were added in.
    auto pos = std::upper_bound(entries_.begin() + static_cast<long>(next_), entries_.end(), frame,
                                [](int f, const Entry& e) { return f < e.frame; });
    entries_.insert(pos, Entry{frame, std::move(event)});
}

// With holdFrames 0 or less both reports share a frame; the down is added first and so stays
// first.
void InputTape::Tap(int frame, Vec2 position, int holdFrames, int pointer) {
    Add(frame, InputEvent::Down(pointer, position));
    Add(frame + std::max(0, holdFrames), InputEvent::Up(pointer, position));
}

// From (0, 0) to (30, 0) at frame 10 in 3 steps: down at 10, moves to x 10, 20 and 30 at frames 11
// to 13, up at 14. At least one step is forced, which also keeps the division below from being by
// zero.
void InputTape::Drag(int frame, Vec2 from, Vec2 to, int steps, int pointer) {
    steps = std::max(1, steps);
    Add(frame, InputEvent::Down(pointer, from));
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Add(frame + i, InputEvent::Move(pointer, from + (to - from) * t));
    }
    Add(frame + steps + 1, InputEvent::Up(pointer, to));
}

// Entries of skipped frames come out late instead of being lost. The loop stops at the first later
// entry, so it relies on the order Add keeps.
std::vector<InputEvent> InputTape::TakeDue(int frame) {
    std::vector<InputEvent> due;
    while (next_ < entries_.size() && entries_[next_].frame <= frame) due.push_back(entries_[next_++].event);
    return due;
}

// An empty tape gives 0, the same as a tape whose last report is in frame 0.
int InputTape::LastFrame() const { return entries_.empty() ? 0 : entries_.back().frame; }

namespace {
const char* KeyName(Key k) {
    switch (k) {
        case Key::Back:
            return "back";
        case Key::Return:
            return "return";
        case Key::Backspace:
            return "backspace";
    }
    return "back";
}
}  // namespace

std::string InputTape::Save() const {
    std::string out;
    for (const Entry& e : entries_) {
        const InputEvent& ev = e.event;
        switch (ev.kind) {
            case InputEvent::Kind::PointerDown:
            case InputEvent::Kind::PointerMove:
            case InputEvent::Kind::PointerUp: {
                const char* verb = ev.kind == InputEvent::Kind::PointerDown ? "down"
                                   : ev.kind == InputEvent::Kind::PointerMove ? "move"
                                                                              : "up";
                // fmt's plain {} writes a finite float in the shortest form that reads back to the
                // same value, so positions survive saving.
                out += fmt::format("{} {} {} {} {}\n", e.frame, verb, ev.pointer, ev.position.x, ev.position.y);
                break;
            }
            case InputEvent::Kind::PointerCancel:
                out += fmt::format("{} cancel {}\n", e.frame, ev.pointer);
                break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
                out += fmt::format("{} {} {}\n", e.frame, ev.kind == InputEvent::Kind::KeyDown ? "keydown" : "keyup",
                                   KeyName(ev.key));
                break;
            case InputEvent::Kind::Text: {
                std::string text = ev.text;
                // A line break inside the text would split the entry in two when parsed, so it is
                // saved as a space.
                std::replace(text.begin(), text.end(), '\n', ' ');
                out += fmt::format("{} text {}\n", e.frame, text);
                break;
            }
        }
    }
    return out;
}

// Stops at the first bad line and returns nothing of the tape; error is written just on failure.
std::optional<InputTape> InputTape::Parse(std::string_view text, std::string* error) {
    InputTape tape;
    int lineNo = 0;
    // Takes lineNo by reference and so names the line being read. Lines count from 1, blank and #
    // lines included.
    auto fail = [&](std::string_view why) -> std::optional<InputTape> {
        if (error) *error = fmt::format("input tape line {}: {}", lineNo, why);
        return std::nullopt;
    };
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its line break; start then passes the end of the text and the
        // loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in{std::string(line)};
        int frame = 0;
        std::string verb;
        if (!(in >> frame >> verb) || frame < 0) return fail("expected \"<frame> <kind> ...\"");
        if (verb == "down" || verb == "move" || verb == "up") {
            int id = 0;
            float x = 0, y = 0;
            if (!(in >> id >> x >> y)) return fail("expected \"<frame> " + verb + " <id> <x> <y>\"");
            InputEvent ev = verb == "down" ? InputEvent::Down(id, {x, y})
                            : verb == "move" ? InputEvent::Move(id, {x, y})
                                             : InputEvent::Up(id, {x, y});
            tape.Add(frame, ev);
        } else if (verb == "cancel") {
            int id = 0;
            if (!(in >> id)) return fail("expected \"<frame> cancel <id>\"");
            tape.Add(frame, InputEvent::Cancel(id));
        } else if (verb == "keydown" || verb == "keyup") {
            std::string name;
            in >> name;
            Key k;
            if (name == "back")
                k = Key::Back;
            else if (name == "return")
                k = Key::Return;
            else if (name == "backspace")
                k = Key::Backspace;
            else
                return fail("unknown key \"" + name + "\"");
            tape.Add(frame, verb == "keydown" ? InputEvent::KeyPress(k) : InputEvent::KeyRelease(k));
        } else if (verb == "text") {
            // Cut from the line, not read from the stream, to keep the spaces: "4 text  hi" with
            // two spaces gives " hi". Just a number stands before the verb, so the first match is
            // the verb itself.
            size_t at = line.find("text");
            std::string_view rest = line.substr(at + 4);
            if (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
            tape.Add(frame, InputEvent::Typed(std::string(rest)));
        } else {
            return fail("unknown kind \"" + verb + "\"");
        }
    }
    return tape;
}

}  // namespace eng
