// Input as components read it, updated once at the start of each frame before any
// component runs. Touches are in virtual-screen pixels with the origin at the bottom left
// (y up), like a phone's touch reports. Sources: SDL events (the mouse is touch 0; Ctrl or
// Alt with the mouse adds touch 1 mirrored through the screen centre, for pinching; real
// touch events), Push() for code, and an InputTape for tests and replays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

union SDL_Event;

namespace eng {

class InputTape;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // virtual-screen pixels, bottom-left origin
    Vec2 deltaPosition;  // since the previous frame
};

enum class Key { Back, Return, Backspace };

// One raw report, delivered at the start of the next frame. A touch changes phase at most
// once a frame, so a report that would undo this frame's change (the release of a touch that
// just began, the press of one that just ended) and all reports after it wait a frame: every
// press and release is seen, in order.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text };
    Kind kind = Kind::PointerDown;
    int pointer = 0;  // touch id
    Vec2 position;    // virtual-screen pixels, bottom-left origin
    Key key = Key::Back;
    std::string text;  // UTF-8, for Text

    static InputEvent Down(int id, Vec2 p) { return {Kind::PointerDown, id, p, Key::Back, {}}; }
    static InputEvent Move(int id, Vec2 p) { return {Kind::PointerMove, id, p, Key::Back, {}}; }
    static InputEvent Up(int id, Vec2 p) { return {Kind::PointerUp, id, p, Key::Back, {}}; }
    static InputEvent Cancel(int id) { return {Kind::PointerCancel, id, {}, Key::Back, {}}; }
    static InputEvent KeyPress(Key k) { return {Kind::KeyDown, 0, {}, k, {}}; }
    static InputEvent KeyRelease(Key k) { return {Kind::KeyUp, 0, {}, k, {}}; }
    static InputEvent Typed(std::string t) { return {Kind::Text, 0, {}, Key::Back, std::move(t)}; }
};

class Input {
public:
    static int TouchCount();
    // Touches in the order their fingers went down. Index out of range gives a default touch.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static bool GetKey(Key key);      // held
    static bool GetKeyDown(Key key);  // pressed this frame
    static bool GetKeyUp(Key key);    // released this frame
    // The back key (Escape) released this frame. While the software keyboard is open,
    // Escape closes the keyboard instead and is not a back press.
    static bool BackKeyReleased() { return GetKeyUp(Key::Back); }

    // Text typed on the device's keyboard this frame that no software keyboard took
    // (UTF-8; empty on most frames). Screens with their own keys read it to take typing.
    static const std::string& TypedText();
    // Asks for the device's text input while on (counted: each true is paired with a false).
    static void WantTypedText(bool on);

    // Queues a report for the next frame's input step.
    static void Push(InputEvent event);
    // Translates an SDL input event (mouse, finger, key, text) and queues it. Returns
    // whether it was an input event.
    static bool HandleSdlEvent(const SDL_Event& event);
    // Replays a tape: an entry of frame f is delivered in engine frame startFrame + f, so
    // a tape can count from a moment of the run rather than from its start. Null stops.
    static void Play(std::shared_ptr<InputTape> tape, int startFrame = 0);
    // Records every report delivered from engine frame startFrame on into a tape, as
    // frames counted from there (null stops recording).
    static void Record(std::shared_ptr<InputTape> tape, int startFrame = 0);
};

}  // namespace eng
