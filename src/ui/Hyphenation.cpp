#include "ui/Hyphenation.h"

#include <cmath>
#include <string_view>

#include "engine/ui/Label.h"

namespace Qel {

namespace {

constexpr std::u32string_view kNoEnd = U"\"([{<（「〔［｛〈《『【＜";
// Small kana and the long vowel belong to the character before them: they never start a line.
constexpr std::u32string_view kNoStart =
    U"\"),.>]}、。，＞）」〕］｝〉》』】ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";

bool OneChar(const std::string& c, char32_t& out) {
    const std::u32string s = eng::DecodeUtf8(c);
    if (s.size() != 1) return false;
    out = s[0];
    return true;
}

}  // namespace

int32_t LabelTextMeasure::GetTextWidth(const std::string& text) {
    label_.SetText(text);
    return static_cast<int32_t>(std::ceil(label_.PrintedWidth()));
}

bool Hyphenation::CheckCharEnd(char32_t c) {
    return kNoEnd.find(c) != std::u32string_view::npos;
}
bool Hyphenation::CheckCharStart(char32_t c) {
    return kNoStart.find(c) != std::u32string_view::npos;
}

bool Hyphenation::CheckCharEnd(const std::string& c) {
    char32_t cp = 0;
    return OneChar(c, cp) && CheckCharEnd(cp);
}

bool Hyphenation::CheckCharStart(const std::string& c) {
    char32_t cp = 0;
    return OneChar(c, cp) && CheckCharStart(cp);
}

bool Hyphenation::LineBreakRule(char32_t before, char32_t after) {
    if (CheckCharEnd(before) || CheckCharStart(after)) return false;
    return eng::DefaultLineBreak(before, after);
}

void Hyphenation::InstallLineBreakRule(eng::ui::Label& label) {
    label.SetLineBreakRule(&Hyphenation::LineBreakRule);
}

std::vector<std::string>& Hyphenation::GetStringArray(const std::string& text,
                                                      std::vector<std::string>& lines) {
    size_t from = 0;
    for (;;) {
        const size_t at = text.find('\n', from);
        if (at == std::string::npos) {
            lines.push_back(text.substr(from));
            return lines;
        }
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

int32_t Hyphenation::GetTextWidth(eng::ui::Label& label, const std::string& text) {
    return LabelTextMeasure(label).GetTextWidth(text);
}

std::vector<std::string>& Hyphenation::DoHyphenation(eng::ui::Label& label, const std::string& text,
                                                     std::vector<std::string>& strCollection) {
    LabelTextMeasure measure(label);
    return DoHyphenation(measure, text, strCollection);
}

std::vector<std::string>& Hyphenation::DoHyphenation(ITextMeasure& measure, const std::string& text,
                                                     std::vector<std::string>& strCollection) {
    std::vector<std::string> pieces;
    GetStringArray(text, pieces);
    // Without a font "あ" measures 0; start the search at the first character then.
    const int32_t w = measure.GetTextWidth("あ");
    minCharNum = 1;
    if (w > 0) {
        const double n = std::trunc(static_cast<double>(dispWidth) / w - 2.0);
        if (n > 1.0) minCharNum = static_cast<int32_t>(std::fmin(n, 1e6));
    }
    strCollection.clear();
    for (const std::string& piece : pieces) {
        if (measure.GetTextWidth(piece) > dispWidth)
            ProcHyphenation(measure, piece, strCollection);
        else
            strCollection.push_back(piece);
    }
    return strCollection;
}

void Hyphenation::ProcHyphenation(ITextMeasure& measure, const std::string& text,
                                  std::vector<std::string>& strCollection) {
    std::u32string rest = eng::DecodeUtf8(text);
    auto width = [&](size_t n) { return measure.GetTextWidth(eng::EncodeUtf8(rest.substr(0, n))); };
    while (!rest.empty()) {
        const size_t len = rest.size();
        // Start at minCharNum, unless the text is shorter or that prefix already
        // overflows (glyphs wider than "あ"): then the break is searched from the first
        // character, so that the line found always fits.
        size_t start = static_cast<size_t>(minCharNum);
        if (start > len || width(start) > dispWidth) start = 1;
        size_t cut = len;
        for (size_t n = start; n <= len; ++n) {
            if (width(n) > dispWidth) {
                cut = n - 1;
                break;
            }
        }
        if (cut >= len) {
            strCollection.push_back(eng::EncodeUtf8(rest));
            return;
        }
        // Every line takes at least one character, even one wider than the display.
        if (cut < 1) cut = 1;
        size_t take = cut;
        if (cut < len && CheckCharStart(rest[cut]))
            take = cut + 1;  // the closing mark hangs past the edge
        else if (CheckCharEnd(rest[cut - 1]) && cut > 1)
            take = cut - 1;  // the opening mark moves to the next line
        strCollection.push_back(eng::EncodeUtf8(rest.substr(0, take)));
        rest.erase(0, take);
        if (rest.empty()) return;
        if (measure.GetTextWidth(eng::EncodeUtf8(rest)) <= dispWidth) {
            strCollection.push_back(eng::EncodeUtf8(rest));
            return;
        }
    }
}

}  // namespace Qel
