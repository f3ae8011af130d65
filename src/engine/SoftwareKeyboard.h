// A stand-in for a phone's on-screen keyboard, over SDL text input: opened with text and
// flags, typed into (Backspace deletes, Return is done, Escape cancels), read back.
// One keyboard is open at a time; opening another replaces it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {

enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad,
                          NamePhonePad, EmailAddress };

class SoftwareKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    struct Options {
        KeyboardType type = KeyboardType::Default;
        bool autocorrection = false;
        bool multiline = false;
        bool secure = false;
        int characterLimit = 0;  // 0: none; counted in code points
    };

    static std::shared_ptr<SoftwareKeyboard> Open(std::string text, Options options);
    static std::shared_ptr<SoftwareKeyboard> Open(std::string text) { return Open(std::move(text), Options{}); }
    // The open keyboard, or null.
    static SoftwareKeyboard* Current();

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const Options& GetOptions() const { return options_; }
    bool Active() const { return status_ == Status::Visible; }
    // Deactivating closes it (status LostFocus) without Done.
    void SetActive(bool active);
    bool Done() const { return status_ == Status::Done; }
    bool WasCanceled() const { return status_ == Status::Canceled; }
    Status GetStatus() const { return status_; }

    // Input side: typed text (filtered for number pads), one code point erased, submit, cancel.
    void Type(std::string_view utf8);
    void Erase();
    void Submit();
    void Cancel();

    explicit SoftwareKeyboard(std::string text, Options options);

private:
    std::string text_;
    Options options_;
    Status status_ = Status::Visible;
};

}  // namespace eng
