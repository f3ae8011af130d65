// Japanese line breaking for the message windows: a tag-free text is cut into display
// lines that fit a pixel width, measured through a label, so that closing marks never
// start a line and opening marks never end one (one character moves at each break).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace eng::ui {
class Label;
}

namespace Qel {

// Width in pixels of a text as it would print; the window measures through its label.
class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    virtual int32_t GetTextWidth(const std::string& text) = 0;
};

// Measures by setting the label's text; the label keeps the last measured text.
class LabelTextMeasure final : public ITextMeasure {
public:
    explicit LabelTextMeasure(eng::ui::Label& label) : label_(label) {}
    int32_t GetTextWidth(const std::string& text) override;

private:
    eng::ui::Label& label_;
};

class Hyphenation {
public:
    Hyphenation(int32_t charWidth, int32_t width) : dispWidth(width), charWidth(charWidth) {}

    static bool CheckCharEnd(char32_t c);
    static bool CheckCharStart(char32_t c);
    static bool CheckCharEnd(const std::string& c);
    static bool CheckCharStart(const std::string& c);
    // The same rule for the UI toolkit's own wrapping of labels.
    static bool LineBreakRule(char32_t before, char32_t after);
    static void InstallLineBreakRule(eng::ui::Label& label);

    static std::vector<std::string>& GetStringArray(const std::string& text,
                                                    std::vector<std::string>& lines);
    static int32_t GetTextWidth(eng::ui::Label& label, const std::string& text);

    std::vector<std::string>& DoHyphenation(eng::ui::Label& label, const std::string& text,
                                            std::vector<std::string>& strCollection);
    std::vector<std::string>& DoHyphenation(ITextMeasure& measure, const std::string& text,
                                            std::vector<std::string>& strCollection);
    // The display lines of one line already known to be too wide, appended.
    void ProcHyphenation(ITextMeasure& measure, const std::string& text,
                         std::vector<std::string>& strCollection);

    int32_t DispWidth() const { return dispWidth; }
    int32_t MinCharNum() const { return minCharNum; }
    int32_t CharWidth() const { return charWidth; }

private:
    int32_t dispWidth;
    int32_t minCharNum = 0;
    int32_t charWidth;
};

}  // namespace Qel
