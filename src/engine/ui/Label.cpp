/*
 * Lays text out lazily and turns it into textured quads. Setters that affect the layout only raise
 * dirty_; Relayout does the work when a printed size, the lines or the mesh is next asked for, so
 * several changes cost one layout. The widget's width and height follow at that moment, not when
 * the setter runs. Fill then places the stored lines in the rectangle, skips what clipping panels
 * hide and groups the glyphs by font page.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/PropertyTable.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Texture.h"

namespace eng::ui {

Label::Label() {
    pivot = {0.5f, 0.5f};
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void Label::SetFont(const std::string& path) {
    fontPath_ = path;
    font_.reset();
    dirty_ = true;
}

void Label::SetFontSize(int size) {
    if (size < 1) size = 1;
    if (size != fontSize_) dirty_ = true;
    fontSize_ = size;
}

// Leaves dirty_ alone: alignment only shifts whole lines, and Fill works that shift out each time.
void Label::SetAlignment(TextAlignment a) {
    alignment_ = a;
}
void Label::SetLineSpacing(float s) {
    lineSpacing_ = s;
    dirty_ = true;
}
void Label::SetMaxWidth(float w) {
    maxWidth_ = w < 0 ? 0 : w;
    dirty_ = true;
}
void Label::SetMaxLines(int n) {
    maxLines_ = n < 0 ? 0 : n;
    dirty_ = true;
}
void Label::SetLineBreakRule(LineBreakRule rule) {
    rule_ = std::move(rule);
    dirty_ = true;
}

// The font is loaded on first use and held until SetFont drops it. A named font that fails to load
// gives way to the default one, while an empty path gets no such second try here, so callers must
// expect null.
FontFace* Label::Face() {
    if (!font_) font_ = Assets::LoadFont(fontPath_);
    if (!font_ && !fontPath_.empty()) font_ = Assets::DefaultFont();
    return font_ ? font_->Face(fontSize_) : nullptr;
}

void Label::Relayout() {
    // Run colours are laid out white and multiplied by the widget colour when drawn.
    if (!dirty_) return;
    dirty_ = false;
    FontFace* face = Face();
    if (!face) {
        // Without a face the text prints as nothing, and width and height keep their earlier
        // values.
        layout_ = {};
        return;
    }
    TextLayoutOptions options;
    options.maxWidth = maxWidth_;
    options.lineSpacing = lineSpacing_;
    options.maxLines = maxLines_;
    options.lineBreak = rule_;
    layout_ = LayoutText(ParseColorCodes(text_, Color::White()), *face, options);
    // A wrapping label keeps its full maximum width even when its lines are shorter, which gives
    // Fill room to align them. Otherwise the size is rounded up to whole units: 80.2 becomes 81.
    width = maxWidth_ > 0 ? maxWidth_ : std::ceil(layout_.width);
    height = std::ceil(layout_.height);
}

float Label::PrintedWidth() {
    Relayout();
    return layout_.width;
}

float Label::PrintedHeight() {
    Relayout();
    return layout_.height;
}

std::vector<std::string> Label::PrintedLines() {
    Relayout();
    std::vector<std::string> lines;
    for (const TextLine& line : layout_.lines) {
        std::u32string s;
        for (const LaidGlyph& g : line.glyphs) s.push_back(g.cp);
        lines.push_back(EncodeUtf8(s));
    }
    return lines;
}

void Label::MakePixelPerfect() {
    // Forces a layout even when the text is unchanged, so a width or height set from outside goes
    // back to the printed size.
    dirty_ = true;
    Relayout();
}

namespace {
// The part of the label's own space its clipping panels let through, when any clips: a long
// text in a scroll view then costs what is visible, not what it holds.
std::optional<RectF> VisibleLocalRect(const Widget& label) {
    std::optional<RectF> visible;
    for (const Panel* p = label.OwningPanel(); p; p = p->ParentPanel()) {
        if (!p->Enabled()) continue;
        auto clip = p->WorldClip();
        if (!clip) continue;
        // Starts inside out, so the first corner sets all four bounds.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        // All four corners are needed because the label may be turned against the panel: at 45
        // degrees two opposite corners of a square can share one x and would give a box of no
        // width.
        for (Vec3 corner : {clip->first, clip->second, Vec3{clip->first.x, clip->second.y, 0},
                            Vec3{clip->second.x, clip->first.y, 0}}) {
            Vec3 l = label.Owner().InverseTransformPoint(corner);
            x0 = std::min(x0, l.x);
            y0 = std::min(y0, l.y);
            x1 = std::max(x1, l.x);
            y1 = std::max(y1, l.y);
        }
        RectF r{x0, y0, x1 - x0, y1 - y0};
        // Nested clips narrow one another. Clips that do not meet leave a rectangle of zero size,
        // which is still a clip, unlike an empty optional.
        visible = visible ? visible->Intersect(r) : r;
    }
    return visible;
}
}  // namespace

void Label::Fill(MeshList& out) {
    Relayout();
    FontFace* face = Face();
    if (!face) return;
    RectF rect = LocalRect();
    float lineH = face->LineHeight();
    float top = rect.y + rect.h;
    // The list may already hold other widgets' meshes; the search for a page's mesh starts here so
    // that glyphs join only those added by this call.
    const size_t first = out.Size();
    const std::optional<RectF> visible = VisibleLocalRect(*this);
    for (size_t li = 0; li < layout_.lines.size(); ++li) {
        const TextLine& line = layout_.lines[li];
        float x0 = rect.x;
        // The floor keeps the shift whole: an 80 wide line in a 101 wide rectangle moves by 10,
        // not 10.5.
        if (alignment_ == TextAlignment::Center) x0 += std::floor((rect.w - line.width) * 0.5f);
        if (alignment_ == TextAlignment::Right) x0 += rect.w - line.width;
        // y grows upwards, so later lines subtract: with a line height of 30 and spacing 4, the
        // third line starts 68 below the top.
        float lineTop = top - static_cast<float>(li) * (lineH + lineSpacing_);
        // Glyphs reach at most a line height above or below their line's box.
        if (visible &&
            (lineTop - 2 * lineH > visible->y + visible->h || lineTop + lineH < visible->y))
            continue;
        for (const LaidGlyph& g : line.glyphs) {
            const Glyph& glyph = face->GetGlyph(g.cp);
            if (glyph.page < 0) continue;
            if (visible) {
                const float gx = x0 + g.x + glyph.offsetX;
                if (gx > visible->x + visible->w || gx + glyph.source.w < visible->x) continue;
            }
            Texture* page = face->Page(glyph.page);
            WidgetMesh* mesh = nullptr;
            for (size_t i = first; i < out.Size(); ++i)
                if (out[i].texture == page) mesh = &out[i];
            if (!mesh) mesh = &out.Add(page);
            // offsetY counts down from the line's top while the quad's y is its lower edge: top
            // 100, offset 5 and height 20 give 75.
            RectF r{x0 + g.x + glyph.offsetX, lineTop - glyph.offsetY - glyph.source.h,
                    glyph.source.w, glyph.source.h};
            Quad q = SimpleQuad(r, FrameUv(glyph.source, static_cast<float>(page->Width()),
                                           static_cast<float>(page->Height())));
            q.color = g.color;
            mesh->quads.push_back(q);
        }
    }
}

void Label::DescribeProperties(PropertyTable& t) {
    Widget::DescribeProperties(t);
    t.Value("text", &Label::text_);
    t.Value("font", &Label::fontPath_);
    t.Value("fontSize", &Label::fontSize_);
    t.Value("lineSpacing", &Label::lineSpacing_);
    t.Value("maxWidth", &Label::maxWidth_);
    t.Value("maxLines", &Label::maxLines_);
    t.Value("alignment", &Label::alignment_,
            ByName<TextAlignment>({{"Left", TextAlignment::Left},
                                   {"Center", TextAlignment::Center},
                                   {"Right", TextAlignment::Right}}));
    // A screen's line-break rule (the hyphenation of names) is kept by copies.
    t.CloneOnly(&Label::rule_);
}

}  // namespace eng::ui
