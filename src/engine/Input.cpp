/*
 * Turns raw reports from SDL, from code and from a tape into the touch, key and text state that is
 * read during a frame. HandleSdlEvent and Push append to a queue; BeginInputFrame drains it once a
 * frame through MustWait and Deliver, and the getters then read the result. Everything sits in the
 * one InputState behind In(). Its touches and frameStart vectors are paired by index, so whatever
 * adds or removes an entry in one must do the same in the other.
 */
#include "engine/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Display.h"
#include "engine/EngineState.h"

namespace eng {

namespace {
InputState& In() {
    return internal::State().input;
}

// Back is 0, Return 1 and Backspace 2. The loop in BeginInputFrame that clears down and up counts
// to 3, so a new Key needs that bound raised too.
int KeyIndex(Key k) {
    return static_cast<int>(k);
}

// The pointer aims into the touches vector and is no longer valid after a push_back or erase
// there. An id has at most one entry, because MustWait holds back a new press while the ended
// touch of the same id is still listed.
Touch* FindTouch(InputState& in, int id) {
    for (auto& t : in.touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// A touch may change phase once a frame: a report that would overwrite a phase set this
// frame (the release of a touch that began, the press of one that ended) waits for the next
// frame, so a press and release inside one frame still read as a whole tap.
bool MustWait(InputState& in, const InputEvent& e) {
    // Down and up of id 0 queued together: frame N delivers the down and holds the up, frame N+1
    // makes the touch Stationary and delivers the up as Ended, and frame N+2 removes it.
    const Touch* t = FindTouch(in, e.pointer);
    if (!t) return false;
    switch (e.kind) {
        case InputEvent::Kind::PointerUp:
        case InputEvent::Kind::PointerCancel:
            return t->phase == TouchPhase::Began;
        case InputEvent::Kind::PointerDown:
            return t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
        // Moves, keys and text never wait on their own account, but they do wait when they stand
        // behind a report that must.
        default:
            return false;
    }
}

// Applies one report to the state. The caller must have asked MustWait first, since a phase set
// here replaces the one before it.
void Deliver(InputState& in, const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown: {
            Touch* t = FindTouch(in, e.pointer);
            if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                // A second down without an up: treat as a move.
                t->position = e.position;
                // A touch that began this frame keeps Began while its position moves on; otherwise
                // readers would never see the press.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                break;
            }
            // The delta stays empty here, as BeginInputFrame works out the deltas once all of the
            // frame's reports are in.
            in.touches.push_back(Touch{e.pointer, TouchPhase::Began, e.position, {}});
            in.frameStart.push_back(e.position);
            break;
        }
        case InputEvent::Kind::PointerMove: {
            Touch* t = FindTouch(in, e.pointer);
            // A move without a live touch is dropped, and one to the same position leaves the
            // touch Stationary.
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
            if (t->position == e.position) break;
            t->position = e.position;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            break;
        }
        case InputEvent::Kind::PointerUp: {
            Touch* t = FindTouch(in, e.pointer);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
            // The position of the release counts as well, so the last stretch of a swipe shows in
            // deltaPosition of the Ended touch.
            t->position = e.position;
            t->phase = TouchPhase::Ended;
            break;
        }
        case InputEvent::Kind::PointerCancel: {
            Touch* t = FindTouch(in, e.pointer);
            if (t && t->phase != TouchPhase::Ended) t->phase = TouchPhase::Canceled;
            break;
        }
        case InputEvent::Kind::KeyDown: {
            const int k = KeyIndex(e.key);
            SoftwareKeyboard* kb = in.keyboard.get();
            if (kb && kb->Active()) {
                // An open keyboard takes these keys, as a phone's back closes its keyboard.
                if (e.key == Key::Back) kb->Cancel();
                if (e.key == Key::Return) kb->Submit();
                if (e.key == Key::Backspace) kb->Erase();
                // Marks the press as taken, so that the matching release is dropped too, even if
                // Cancel or Submit has closed the keyboard by then.
                in.swallowed[k] = true;
                break;
            }
            // A second press without a release does not count as a new one. Keys do not wait as
            // touches do: a press and release in one frame leave down and up both true and held
            // false.
            if (!in.held[k]) in.down[k] = true;
            in.held[k] = true;
            break;
        }
        case InputEvent::Kind::KeyUp: {
            const int k = KeyIndex(e.key);
            if (in.swallowed[k]) {
                in.swallowed[k] = false;
                break;
            }
            if (in.held[k]) in.up[k] = true;
            in.held[k] = false;
            break;
        }
        case InputEvent::Kind::Text:
            if (in.keyboard && in.keyboard->Active())
                in.keyboard->Type(e.text);
            else
                in.typed += e.text;
            break;
    }
}
}  // namespace

namespace internal {
// Runs in a fixed order: drop ended touches, reset the one-frame state, gather the reports,
// deliver them until one must wait, then compute the deltas.
void BeginInputFrame(int frame) {
    InputState& in = In();
    // Touches that ended last frame are gone; the rest are stationary until told otherwise.
    for (size_t i = in.touches.size(); i-- > 0;) {
        TouchPhase p = in.touches[i].phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
            // Walking from the back keeps the indices still to visit valid after an erase.
            in.touches.erase(in.touches.begin() + static_cast<long>(i));
            in.frameStart.erase(in.frameStart.begin() + static_cast<long>(i));
        }
    }
    for (size_t i = 0; i < in.touches.size(); ++i) {
        in.touches[i].phase = TouchPhase::Stationary;
        // This is the baseline that deltaPosition is measured from at the end of the method.
        in.frameStart[i] = in.touches[i].position;
    }
    for (int k = 0; k < 3; ++k) in.down[k] = in.up[k] = false;
    in.typed.clear();

    // Reports held back last frame come first, then this frame's, in the order they came.
    std::vector<InputEvent> events = std::move(in.waiting);
    // Runs beside events index by index: true for a report from the queue, false for one from a
    // tape. Held-back reports keep the flag they had.
    std::vector<bool> live = std::move(in.waitingLive);
    in.waiting.clear();
    in.waitingLive.clear();
    events.insert(events.end(), std::make_move_iterator(in.queue.begin()),
                  std::make_move_iterator(in.queue.end()));
    live.resize(events.size(), true);
    // Moving the elements out leaves the queue at its old length, so without this clear they would
    // be delivered again next frame.
    in.queue.clear();
    if (in.tape) {
        // With tapeStart 100, an entry of tape frame 5 falls due in engine frame 105.
        auto due = in.tape->TakeDue(frame - in.tapeStart);
        events.insert(events.end(), std::make_move_iterator(due.begin()),
                      std::make_move_iterator(due.end()));
        live.resize(events.size(), false);
    }
    for (size_t i = 0; i < events.size(); ++i) {
        // Asked anew for each report, because the deliveries before it in this loop may have
        // changed the phase it looks at.
        if (MustWait(in, events[i])) {
            // Everything after it waits too, so reports are never reordered.
            in.waiting.assign(std::make_move_iterator(events.begin() + static_cast<long>(i)),
                              std::make_move_iterator(events.end()));
            in.waitingLive.assign(live.begin() + static_cast<long>(i), live.end());
            break;
        }
        // Recorded under the frame of delivery, not of arrival: a release held back from frame 10
        // goes on the tape in frame 11.
        if (in.recording && frame >= in.recordingStart)
            in.recording->Add(frame - in.recordingStart, events[i]);
        Deliver(in, events[i]);
        const InputEvent& e = events[i];
        // A tape's press never enters liveDown, while a release from either source removes the id.
        // std::erase takes out all equal entries, which covers a second down without an up.
        if (e.kind == InputEvent::Kind::PointerDown && live[i])
            in.liveDown.push_back(e.pointer);
        else if (e.kind == InputEvent::Kind::PointerUp || e.kind == InputEvent::Kind::PointerCancel)
            std::erase(in.liveDown, e.pointer);
    }
    // Several moves in one frame add up: from (10, 10) through (14, 10) to (20, 12) the delta is
    // (10, 2). A touch that began gives zero even when moves followed in the same frame.
    for (size_t i = 0; i < in.touches.size(); ++i)
        in.touches[i].deltaPosition = in.touches[i].phase == TouchPhase::Began
                                          ? Vec2{}
                                          : in.touches[i].position - in.frameStart[i];
}
// Looks at the three places a live press can be: already delivered, still queued, or held back.
// The queue holds no tape reports, so just the waiting ones need their flag checked.
bool LiveTouchDownOrComing() {
    const InputState& in = In();
    if (!in.liveDown.empty()) return true;
    for (const InputEvent& e : in.queue)
        if (e.kind == InputEvent::Kind::PointerDown) return true;
    for (size_t i = 0; i < in.waiting.size(); ++i)
        if (in.waiting[i].kind == InputEvent::Kind::PointerDown && in.waitingLive[i]) return true;
    return false;
}
}  // namespace internal

int Input::TouchCount() {
    return static_cast<int>(In().touches.size());
}

const Touch& Input::GetTouch(int index) {
    // The default touch has id 0 and phase Began, so it reads like a fresh press; compare the
    // index with TouchCount to tell them apart. A reference to a real touch holds until the next
    // input frame changes the vector.
    static const Touch none{};
    const auto& touches = In().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return none;
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
    return In().touches;
}

const std::string& Input::TypedText() {
    return In().typed;
}

// SDL is told just when the count leaves or reaches zero: true, true, false counts 1, 2, 1 and
// starts text input once. An extra false stops at zero, and the count is kept even while SDL video
// is not running.
void Input::WantTypedText(bool on) {
    InputState& in = In();
    const int before = in.typedWanted;
    in.typedWanted = std::max(0, in.typedWanted + (on ? 1 : -1));
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || (before > 0) == (in.typedWanted > 0)) return;
    // An open software keyboard keeps the device's text input on for itself.
    if (in.typedWanted > 0)
        SDL_StartTextInput();
    else if (!(in.keyboard && in.keyboard->Active()))
        SDL_StopTextInput();
}

bool Input::GetKey(Key key) {
    return In().held[KeyIndex(key)];
}
bool Input::GetKeyDown(Key key) {
    return In().down[KeyIndex(key)];
}
bool Input::GetKeyUp(Key key) {
    return In().up[KeyIndex(key)];
}

void Input::Push(InputEvent event) {
    In().queue.push_back(std::move(event));
}

// Playing moves the shared tape's own cursor forward, so handing in a tape that was already played
// does not start it over.
void Input::Play(std::shared_ptr<InputTape> tape, int startFrame) {
    In().tape = std::move(tape);
    In().tapeStart = startFrame;
}
void Input::Record(std::shared_ptr<InputTape> tape, int startFrame) {
    In().recording = std::move(tape);
    In().recordingStart = startFrame;
}

// True means the event type is an input one, not that something was queued: a right click or an
// unmapped key also gives true.
bool Input::HandleSdlEvent(const SDL_Event& ev) {
    InputState& in = In();
    // Reflects a point through the centre. On an 800 by 600 screen (100, 200) becomes (700, 400).
    auto mirrored = [](Vec2 p) {
        Vec2 size = Display::VirtualSize();
        return Vec2{size.x - p.x, size.y - p.y};
    };
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // SDL also makes mouse events out of touches, marked with this id. The finger cases
            // below handle those touches, so taking both would count them twice.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT)
                return true;
            Vec2 p = Display::WindowToScreen(
                {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
            in.mouseDown = true;
            // The modifier is read at the press and kept until the release, so letting go of Ctrl
            // in mid-drag cannot strand touch 1 without its up.
            in.mouseSecondFinger = (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) != 0;
            Push(InputEvent::Down(0, p));
            if (in.mouseSecondFinger) Push(InputEvent::Down(1, mirrored(p)));
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (ev.motion.which == SDL_TOUCH_MOUSEID || !in.mouseDown) return true;
            Vec2 p = Display::WindowToScreen(
                {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)});
            Push(InputEvent::Move(0, p));
            if (in.mouseSecondFinger) Push(InputEvent::Move(1, mirrored(p)));
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT ||
                !in.mouseDown)
                return true;
            Vec2 p = Display::WindowToScreen(
                {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)});
            Push(InputEvent::Up(0, p));
            if (in.mouseSecondFinger) Push(InputEvent::Up(1, mirrored(p)));
            // Cleared after the pushes, since the second one still depends on mouseSecondFinger.
            in.mouseDown = in.mouseSecondFinger = false;
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 win = Display::WindowSize();
            // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide
            // is 400, the same units as the mouse.
            Vec2 p = Display::WindowToScreen({ev.tfinger.x * win.x, ev.tfinger.y * win.y});
            auto it = in.sdlFingers.find(ev.tfinger.fingerId);
            if (ev.type == SDL_FINGERDOWN && it == in.sdlFingers.end()) {
                // Fingers take the lowest ids the mouse and other fingers leave free.
                int id = 0;
                // With the mouse held and Ctrl down, 0 and 1 are taken and a first finger gets 2.
                // An id freed by a lift can be reused at once, as MustWait delays the new press.
                auto used = [&](int c) {
                    if (in.mouseDown && (c == 0 || (c == 1 && in.mouseSecondFinger))) return true;
                    for (auto& [k, v] : in.sdlFingers)
                        if (v == c) return true;
                    return false;
                };
                while (used(id)) ++id;
                it = in.sdlFingers.emplace(ev.tfinger.fingerId, id).first;
                Push(InputEvent::Down(id, p));
            } else if (it != in.sdlFingers.end()) {
                // A repeated down of a known finger also comes here and counts as a move. A motion
                // or release of an unknown finger queues nothing.
                if (ev.type == SDL_FINGERUP) {
                    Push(InputEvent::Up(it->second, p));
                    in.sdlFingers.erase(it);
                } else {
                    Push(InputEvent::Move(it->second, p));
                }
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = ev.type == SDL_KEYDOWN;
            Key key;
            // Each case that goes on sets key; the default returns, so key is never read unset.
            switch (ev.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    key = Key::Back;
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    key = Key::Return;
                    break;
                case SDLK_BACKSPACE:
                    key = Key::Backspace;
                    break;
                default:
                    return true;
            }
            if (down && ev.key.repeat && key != Key::Backspace) return true;
            Push(down ? InputEvent::KeyPress(key) : InputEvent::KeyRelease(key));
            // While a software keyboard is active, each repeat of a held Backspace erases once
            // more, and this release clears the swallowed mark it left.
            if (down && ev.key.repeat) Push(InputEvent::KeyRelease(key));
            return true;
        }
        // Text shares the queue with the keys, so typing and Backspace reach the keyboard in the
        // order they were made.
        case SDL_TEXTINPUT:
            Push(InputEvent::Typed(ev.text.text));
            return true;
        default:
            return false;
    }
}

// Queue, held-back reports, finger ids, tape and recording all live in this one object, so they
// are dropped together. A finger still down is ignored until it is pressed again.
void internal::ResetInput() {
    In() = InputState{};
}

}  // namespace eng
