// The label text engine: inline colour codes ("[rrggbb]..[-]", "[rrggbbaa]..[-]", nested),
// measuring and wrapping with a pluggable line-breaking rule. Pure logic over a metrics
// interface so it is tested without a font; Font supplies real metrics.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace eng {

// UTF-8 to code points; malformed bytes become U+FFFD rather than stopping the text.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// One stretch of text in one colour.
struct TextRun {
    std::u32string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits text into colour runs. A code is "[" + 6 or 8 hex digits + "]" (either case);
// "[-]" returns to the colour before the innermost open code. Anything else in brackets,
// and a "[-]" with no open code, stays in the text as written. Codes multiply the tint.
// "[[" prints one "[" and opens nothing.
std::vector<TextRun> ParseColorCodes(std::string_view utf8, Color tint);
// Text from outside (a server's names and lines) made to print as typed inside coded text.
std::string EscapeColorCodes(std::string_view text);
// The text with valid codes removed (what the label would print).
std::string StripColorCodes(std::string_view utf8);
// Typing coded text out: how many characters it prints, and its beginning that prints
// `count` of them (the whole text when it has no more). A code is never cut: it comes whole
// with the character after it.
size_t PrintedCharCount(std::string_view utf8);
std::string PrintedPrefix(std::string_view utf8, size_t count);

class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float Advance(char32_t cp) const = 0;
    virtual float LineHeight() const = 0;
};

// May the text break between `before` and `after`? A break at a space drops the space.
using LineBreakRule = std::function<bool(char32_t before, char32_t after)>;
// Breaks after spaces, and between wide (CJK) characters except before closing
// punctuation and small kana or after opening brackets.
bool DefaultLineBreak(char32_t before, char32_t after);
bool IsWideChar(char32_t cp);

struct LaidGlyph {
    char32_t cp;
    float x;  // from the line's left edge
    Color color;
};

struct TextLine {
    std::vector<LaidGlyph> glyphs;
    float width = 0.f;
};

struct TextLayoutOptions {
    float maxWidth = 0.f;     // 0: no wrapping
    float lineSpacing = 0.f;  // extra pixels between lines
    int maxLines = 0;         // 0: unlimited
    LineBreakRule lineBreak;  // empty: DefaultLineBreak
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0.f;   // widest line
    float height = 0.f;  // lines * height + spacing between them
};

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const GlyphMetrics& metrics,
                            const TextLayoutOptions& options);

}  // namespace eng
