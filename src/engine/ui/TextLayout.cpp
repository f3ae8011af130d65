#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/Utf8.h"

namespace eng {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) out.push_back(Utf8::DecodeNext(s, pos));
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) Utf8::Encode(cp, out);
    return out;
}

namespace {

bool IsHex(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
}

// Length of a valid code at text[i] ("[rrggbb]", "[rrggbbaa]", "[-]"), 0 if none.
size_t CodeLength(const std::u32string& text, size_t i) {
    if (text[i] != U'[') return 0;
    if (i + 2 < text.size() && text[i + 1] == U'-' && text[i + 2] == U']') return 3;
    for (size_t digits : {size_t{6}, size_t{8}}) {
        if (i + digits + 1 >= text.size() || text[i + digits + 1] != U']') continue;
        bool all = true;
        for (size_t k = 1; k <= digits; ++k) all = all && IsHex(text[i + k]);
        if (all) return digits + 2;
    }
    return 0;
}

}  // namespace

namespace {

// One step through coded text: a printed character (`cp`), an opening code (`open`) or a
// closing one. `end` is the index just past it.
struct CodeToken {
    enum Kind { Char, Open, Close } kind;
    char32_t cp;
    Color color;
    size_t end;
};

// The one reading of the code rules that colouring and typing share.
template <class Visit>
void WalkColorCodes(const std::u32string& text, Visit&& visit) {
    size_t open = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == U'[' && i + 1 < text.size() && text[i + 1] == U'[') {
            i += 2;  // "[[": a literal bracket that opens no code
            visit(CodeToken{CodeToken::Char, U'[', {}, i});
            continue;
        }
        size_t len = CodeLength(text, i);
        if (len == 3 && open == 0) len = 0;  // nothing to close: shown as written
        if (len == 0) {
            ++i;
            visit(CodeToken{CodeToken::Char, text[i - 1], {}, i});
        } else if (len == 3) {
            --open;
            visit(CodeToken{CodeToken::Close, 0, {}, i += len});
        } else {
            ++open;
            Color c = *Color::FromHex(EncodeUtf8(text.substr(i + 1, len - 2)));
            visit(CodeToken{CodeToken::Open, 0, c, i += len});
        }
    }
}

}  // namespace

std::vector<TextRun> ParseColorCodes(std::string_view utf8, Color tint) {
    std::u32string text = DecodeUtf8(utf8);
    std::vector<TextRun> runs;
    std::vector<Color> stack{tint};
    std::u32string current;
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back()) {
            runs.back().text += current;
        } else {
            runs.push_back({current, stack.back()});
        }
        current.clear();
    };
    WalkColorCodes(text, [&](const CodeToken& t) {
        if (t.kind == CodeToken::Char) {
            current.push_back(t.cp);
            return;
        }
        flush();
        if (t.kind == CodeToken::Close) {
            stack.pop_back();
        } else {
            stack.push_back(t.color * tint);
        }
    });
    flush();
    return runs;
}

size_t PrintedCharCount(std::string_view utf8) {
    size_t count = 0;
    WalkColorCodes(DecodeUtf8(utf8), [&](const CodeToken& t) {
        if (t.kind == CodeToken::Char) ++count;
    });
    return count;
}

std::string PrintedPrefix(std::string_view utf8, size_t count) {
    std::u32string text = DecodeUtf8(utf8);
    size_t printed = 0, end = 0;
    WalkColorCodes(text, [&](const CodeToken& t) {
        if (printed < count && t.kind == CodeToken::Char && ++printed == count) end = t.end;
    });
    if (printed < count) return std::string(utf8);
    return EncodeUtf8(std::u32string_view(text).substr(0, end));
}

std::string EscapeColorCodes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        if (c == '[') out.push_back('[');
    }
    return out;
}

std::string StripColorCodes(std::string_view utf8) {
    std::u32string out;
    for (const TextRun& run : ParseColorCodes(utf8, Color::White())) out += run.text;
    return EncodeUtf8(out);
}

bool IsWideChar(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

namespace {
// Characters that must not start a line (closing marks, small kana, prolonged sound).
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kClosers =
        U"、。，．・：；？！ー…‥）」』】〕〉》〙〗｝］"
        U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ!?,.:;)]}";
    return kClosers.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view kOpeners = U"（「『【〔〈《〘〖｛［([{";
    return kOpeners.find(c) != std::u32string_view::npos;
}
}  // namespace

namespace {
enum class Script { Hiragana, Katakana, Kanji, Other };
Script ScriptOf(char32_t c) {
    if (c >= 0x3041 && c <= 0x309F) return Script::Hiragana;
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
        return Script::Katakana;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々')
        return Script::Kanji;
    return Script::Other;
}
// Japanese has no spaces, so words are told by their script: a katakana word, a kanji
// word, a run of kana, and the kana that follow a word (its ending or particle) stay on its
// line. Lines break where a kanji or katakana word begins after kana or another script, and
// after marks; a word longer than its line is cut where the marks allow (LayoutText).
bool WithinWord(char32_t before, char32_t after) {
    const Script a = ScriptOf(before), b = ScriptOf(after);
    if (b == Script::Hiragana) return a != Script::Other;
    return a == b && a != Script::Other;
}
}  // namespace

bool DefaultLineBreak(char32_t before, char32_t after) {
    if (before == U' ' || before == U'\t') return true;
    if (NoLineStart(after) || NoLineEnd(before)) return false;
    if (WithinWord(before, after)) return false;
    return IsWideChar(before) || IsWideChar(after);
}

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const GlyphMetrics& metrics,
                            const TextLayoutOptions& options) {
    const LineBreakRule& rule =
        options.lineBreak ? options.lineBreak : LineBreakRule(DefaultLineBreak);
    TextLayoutResult result;
    result.lines.emplace_back();
    // Index in the current line after which a break is allowed (-1: none yet), and after
    // which the marks alone allow one: where a word too long for the line is cut, so a
    // line still never starts with a closing mark or a small kana.
    int breakAfter = -1;
    int markBreakAfter = -1;
    char32_t prev = 0;
    auto newLine = [&] {
        result.lines.emplace_back();
        breakAfter = -1;
        markBreakAfter = -1;
    };
    auto trimmedWidth = [&](const TextLine& line) {
        float w = 0.f;
        for (const LaidGlyph& g : line.glyphs) {
            if (g.cp != U' ') w = std::max(w, g.x + metrics.Advance(g.cp));
        }
        return w;
    };
    for (const TextRun& run : runs) {
        for (char32_t cp : run.text) {
            TextLine* line = &result.lines.back();
            if (cp == U'\n') {
                newLine();
                prev = 0;
                continue;
            }
            if (cp == U'\r') continue;
            if (!line->glyphs.empty() && rule(prev, cp))
                breakAfter = static_cast<int>(line->glyphs.size()) - 1;
            if (!line->glyphs.empty() && !NoLineStart(cp) && !NoLineEnd(prev))
                markBreakAfter = static_cast<int>(line->glyphs.size()) - 1;
            float adv = metrics.Advance(cp);
            float x = line->glyphs.empty()
                          ? 0.f
                          : line->glyphs.back().x + metrics.Advance(line->glyphs.back().cp);
            bool overflow = options.maxWidth > 0.f && cp != U' ' &&
                            x + adv > options.maxWidth + 0.01f && !line->glyphs.empty();
            if (overflow) {
                std::vector<LaidGlyph> carried;
                // No break the rule allows: cut where the marks allow (the edge itself
                // when they allow it there), else at the edge.
                if (breakAfter < 0) breakAfter = markBreakAfter;
                if (breakAfter >= 0) {
                    carried.assign(line->glyphs.begin() + breakAfter + 1, line->glyphs.end());
                    line->glyphs.resize(breakAfter + 1);
                }
                while (!line->glyphs.empty() && line->glyphs.back().cp == U' ')
                    line->glyphs.pop_back();
                // The space that made the break does not start the next line.
                while (!carried.empty() && carried.front().cp == U' ')
                    carried.erase(carried.begin());
                newLine();
                line = &result.lines.back();
                float shift = carried.empty() ? 0.f : carried.front().x;
                for (LaidGlyph g : carried) {
                    g.x -= shift;
                    line->glyphs.push_back(g);
                }
                x = line->glyphs.empty()
                        ? 0.f
                        : line->glyphs.back().x + metrics.Advance(line->glyphs.back().cp);
                for (size_t k = 1; k < line->glyphs.size(); ++k) {
                    if (rule(line->glyphs[k - 1].cp, line->glyphs[k].cp))
                        breakAfter = static_cast<int>(k) - 1;
                    if (!NoLineStart(line->glyphs[k].cp) && !NoLineEnd(line->glyphs[k - 1].cp))
                        markBreakAfter = static_cast<int>(k) - 1;
                }
                if (!line->glyphs.empty() && rule(line->glyphs.back().cp, cp)) {
                    breakAfter = static_cast<int>(line->glyphs.size()) - 1;
                }
                if (!line->glyphs.empty() && !NoLineStart(cp) && !NoLineEnd(line->glyphs.back().cp))
                    markBreakAfter = static_cast<int>(line->glyphs.size()) - 1;
            }
            if (cp == U' ' && line->glyphs.empty() && result.lines.size() > 1 &&
                options.maxWidth > 0.f && prev != 0) {
                prev = cp;  // a wrapped line does not start with the space that ended the last
                continue;
            }
            line->glyphs.push_back({cp, x, run.color});
            prev = cp;
        }
    }
    if (options.maxLines > 0 && static_cast<int>(result.lines.size()) > options.maxLines) {
        result.lines.resize(options.maxLines);
    }
    for (TextLine& line : result.lines) {
        line.width = trimmedWidth(line);
        result.width = std::max(result.width, line.width);
    }
    auto n = static_cast<float>(result.lines.size());
    result.height = n * metrics.LineHeight() + (n - 1) * options.lineSpacing;
    return result;
}

}  // namespace eng
