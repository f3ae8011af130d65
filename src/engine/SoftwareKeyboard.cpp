/*
 * Holds the text of an on-screen keyboard session and filters what is typed into it. The engine
 * state shares ownership of the current keyboard with whoever opened it, and the status gates
 * input: typing, erasing, submitting and cancelling work only while it is Visible. Opening and
 * closing also switch SDL text input on and off.
 */
#include "engine/SoftwareKeyboard.h"

#include <SDL.h>

#include "engine/EngineState.h"

namespace eng {

namespace {
bool Allowed(KeyboardType type, unsigned char ch) {
    switch (type) {
        case KeyboardType::NumberPad:
            return ch >= '0' && ch <= '9';
        case KeyboardType::PhonePad:
            return (ch >= '0' && ch <= '9') || ch == '+' || ch == '*' || ch == '#';
        default:
            return true;
    }
}

// Counts the bytes that are not continuation bytes (10xxxxxx): "é" is C3 A9 and counts as one.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void TextInput(bool on) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on)
        SDL_StartTextInput();
    else if (internal::State().input.typedWanted == 0)  // a screen still takes typing
        SDL_StopTextInput();
}
}  // namespace

SoftwareKeyboard::SoftwareKeyboard(std::string text, Options options)
    : text_(std::move(text)), options_(options) {}

std::shared_ptr<SoftwareKeyboard> SoftwareKeyboard::Open(std::string text, Options options) {
    auto keyboard = std::make_shared<SoftwareKeyboard>(std::move(text), options);
    auto& current = internal::State().input.keyboard;
    // The replaced keyboard keeps its text for its holder. Text input is not stopped, since the
    // new keyboard needs it at once.
    if (current && current->Active()) current->status_ = Status::LostFocus;
    current = keyboard;
    TextInput(true);
    return keyboard;
}

SoftwareKeyboard* SoftwareKeyboard::Current() { return internal::State().input.keyboard.get(); }

void SoftwareKeyboard::SetText(std::string text) { text_ = std::move(text); }

void SoftwareKeyboard::SetActive(bool active) {
    if (active) {
        status_ = Status::Visible;
        TextInput(true);
    } else if (status_ == Status::Visible) {
        status_ = Status::LostFocus;
        TextInput(false);
    }
}

void SoftwareKeyboard::Type(std::string_view utf8) {
    if (!Active()) return;
    size_t count = CodePoints(text_);
    for (size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A byte that is
        // no valid lead is taken alone.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + len > utf8.size()) break;  // a cut-off sequence is dropped
        std::string_view cp = utf8.substr(i, len);
        i += len;
        if (!options_.multiline && (cp == "\n" || cp == "\r")) continue;
        if (len == 1 && !Allowed(options_.type, lead)) continue;
        if (len > 1 && (options_.type == KeyboardType::NumberPad || options_.type == KeyboardType::PhonePad)) continue;
        // Stops rather than skips, as no later character could fit either. Text set by Open or
        // SetText is not cut to the limit.
        if (options_.characterLimit > 0 && count >= static_cast<size_t>(options_.characterLimit)) break;
        text_.append(cp);
        ++count;
    }
}

void SoftwareKeyboard::Erase() {
    if (!Active() || text_.empty()) return;
    // Steps back over continuation bytes to the lead: in "aé" (61 C3 A9) i goes from 2 to 1,
    // leaving "a".
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
}

void SoftwareKeyboard::Submit() {
    if (!Active()) return;
    status_ = Status::Done;
    TextInput(false);
}

void SoftwareKeyboard::Cancel() {
    if (!Active()) return;
    status_ = Status::Canceled;
    TextInput(false);
}

}  // namespace eng
