/*
 * Builds the JSON text by appending to out_, while first_ tells whether the next item goes without
 * a comma. Only Key and Element place commas; the value writers add none, so a caller must call
 * one of them before each member or element. Every value leaves first_ false, which makes the next
 * Key or Element write the comma.
 */
#include "api/packing/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/Utf8.h"

namespace Qel {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendUnit(std::string& out, uint32_t unit) {
    out += "\\u";
    out += kHex[(unit >> 12) & 0xF];
    out += kHex[(unit >> 8) & 0xF];
    out += kHex[(unit >> 4) & 0xF];
    out += kHex[unit & 0xF];
}

}  // namespace

std::string FormatJsonDouble(double v) {
    char buf[64];
    // Prints the shortest general form within 15 digits, so 0.1 stays "0.1". The exponent comes in
    // lower case and is raised below.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, ec == std::errc{} ? end : buf);
    bool pointOrExp = false;
    for (char& c : s) {
        if (c == 'e') c = 'E';
        if (c == '.' || c == 'E') pointOrExp = true;
    }
    // A whole value such as 3 prints as "3" and becomes "3.0".
    if (!pointOrExp) s += ".0";
    return s;
}

void JsonWriter::Separator() {
    if (!first_) out_ += ',';
    first_ = false;
}

void JsonWriter::Key(std::string_view key) {
    Separator();
    // String leaves first_ false, so the reset to true has to come after it.
    String(key);
    out_ += ':';
    first_ = true;  // the value that follows needs no comma
}

void JsonWriter::Element() {
    Separator();
    first_ = true;
}

void JsonWriter::Int(int64_t v) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
    first_ = false;
}

void JsonWriter::Uint(uint64_t v) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
    first_ = false;
}

void JsonWriter::Double(double v) {
    if (!std::isfinite(v)) {
        out_ += "null";
    } else {
        out_ += FormatJsonDouble(v);
    }
    first_ = false;
}

void JsonWriter::String(std::string_view utf8) {
    out_ += '"';
    size_t i = 0;
    while (i < utf8.size()) {
        // DecodeNext moves i forward; the loop has no step of its own.
        const uint32_t cp = eng::Utf8::DecodeNext(utf8, i);
        switch (cp) {
            case '"':
                out_ += "\\\"";
                continue;
            case '\\':
                out_ += "\\\\";
                continue;
            case '\b':
                out_ += "\\b";
                continue;
            case '\t':
                out_ += "\\t";
                continue;
            case '\n':
                out_ += "\\n";
                continue;
            case '\f':
                out_ += "\\f";
                continue;
            case '\r':
                out_ += "\\r";
                continue;
            default:
                break;
        }
        if (cp >= 32 && cp <= 126) {
            out_ += static_cast<char>(cp);
        } else if (cp < 0x10000) {
            AppendUnit(out_, cp);
        } else {
            const uint32_t v = cp - 0x10000;
            AppendUnit(out_, 0xD800 + (v >> 10));
            AppendUnit(out_, 0xDC00 + (v & 0x3FF));
        }
    }
    out_ += '"';
    first_ = false;
}

}  // namespace Qel
