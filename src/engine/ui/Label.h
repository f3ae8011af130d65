// A text widget: font and size, colour with inline "[rrggbb]..[-]" codes, alignment, line
// spacing, and a maximum width it wraps at through a replaceable line-breaking rule.
// Its rectangle follows the printed size (the maximum width when wrapping).
#pragma once

#include <memory>
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace eng {
class Font;
class FontFace;
}  // namespace eng

namespace eng::ui {

enum class TextAlignment { Left, Center, Right };

class Label : public Widget {
public:
    Label();

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // "" or "Default" is the system Japanese font.
    void SetFont(const std::string& path);
    const std::string& FontPath() const { return fontPath_; }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    // 0: no wrapping.
    float MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(float width);
    int MaxLines() const { return maxLines_; }
    void SetMaxLines(int lines);
    void SetLineBreakRule(LineBreakRule rule);

    // The size the text prints at, in local units.
    float PrintedWidth();
    float PrintedHeight();
    // The text as printed, colour codes removed, one entry per line.
    std::vector<std::string> PrintedLines();

    void MakePixelPerfect() override;
    void Fill(MeshList& out) override;
    static void DescribeProperties(PropertyTable& t);

private:
    void Relayout();
    FontFace* Face();

    std::string text_;
    std::string fontPath_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 24;
    TextAlignment alignment_ = TextAlignment::Left;
    float lineSpacing_ = 0.f;
    float maxWidth_ = 0.f;
    int maxLines_ = 0;
    LineBreakRule rule_;
    TextLayoutResult layout_;
    Color layoutTint_;
    bool dirty_ = true;
};

}  // namespace eng::ui
