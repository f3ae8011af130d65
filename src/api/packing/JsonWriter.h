// The protocol's own JSON text writer: compact, pure ASCII (every character outside 32..126
// as an upper-case \uXXXX UTF-16 unit), doubles in 15 significant digits with ".0" on whole
// values. No library writes this form, and the server compares payloads byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Qel {

class JsonWriter {
public:
    void Null() {
        out_ += "null";
        first_ = false;
    }
    void Bool(bool v) {
        out_ += v ? "true" : "false";
        first_ = false;
    }
    void Int(int64_t v);
    void Uint(uint64_t v);
    // 15 significant digits, general form ("1E+15", "1E-05"), ".0" when neither "." nor "E"
    // appears. NaN and infinities have no JSON form and are written as null.
    void Double(double v);
    // The text is UTF-8; malformed bytes are written as U+FFFD.
    void String(std::string_view utf8);

    void BeginObject() {
        out_ += '{';
        first_ = true;
    }
    void EndObject() {
        out_ += '}';
        first_ = false;
    }
    void BeginArray() {
        out_ += '[';
        first_ = true;
    }
    void EndArray() {
        out_ += ']';
        first_ = false;
    }
    // Before each object member: the comma where needed, the key and the colon.
    void Key(std::string_view key);
    // Before each array element.
    void Element();

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void Separator();

    std::string out_;
    bool first_ = true;
};

// The double as the writer puts it (exposed for the protocol's other number texts).
std::string FormatJsonDouble(double v);

}  // namespace Qel
