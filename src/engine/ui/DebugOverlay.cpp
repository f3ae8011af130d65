/*
 * Queues box and text requests in one process-wide list and draws them in a batch when Flush runs.
 * Box and Text only append, so drawing follows the order of the calls, and a later request covers
 * an earlier one. Flush takes the whole list, maps virtual positions to output pixels through the
 * current SceneDrawer, and draws boxes as fills and text as two triangles per glyph. Nothing here
 * locks the list.
 */
#include "engine/ui/DebugOverlay.h"

#include <memory>
#include <vector>

#include "engine/Display.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Font.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Texture.h"

namespace eng {

namespace {
struct Command {
    bool isText = false;
    RectF rect;
    std::string text;
    Color color;
    int size = 20;
};
// The list is a function-local static, so it is built on first use and is ready however early a
// caller asks for a box.
std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace

void DebugOverlay::Box(RectF rect, Color color) {
    Commands().push_back({false, rect, {}, color, 0});
}

void DebugOverlay::Text(Vec2 topLeft, const std::string& text, Color color, int size) {
    // Only the rectangle's corner is used for text; its width and height stay 0 because the layout
    // decides the extent.
    Commands().push_back({true, {topLeft.x, topLeft.y, 0, 0}, text, color, size});
}

size_t DebugOverlay::PendingCount() {
    return Commands().size();
}
void DebugOverlay::Clear() {
    Commands().clear();
}

void DebugOverlay::Flush(Renderer& renderer) {
    // The list is emptied before the check for a drawer, so requests made while there is none are
    // dropped and do not pile up.
    auto commands = std::move(Commands());
    Commands().clear();
    SceneDrawer* drawer = SceneDrawer::Current();
    if (!drawer) return;
    Letterbox map = renderer.Mapping();
    Vec2 v = Display::VirtualSize();
    map.virtualWidth = v.x;
    map.virtualHeight = v.y;
    float scale = map.Scale();
    std::shared_ptr<Font> font;
    for (const Command& c : commands) {
        if (!c.isText) {
            // The rectangle's y is its bottom edge, while FillRect gets the upper corner: y 10
            // with h 30 maps the point at 40.
            Vec2f a = drawer->VirtualToOutput({c.rect.x, c.rect.y + c.rect.h});
            renderer.FillRect({a.x, a.y, c.rect.w * scale, c.rect.h * scale}, c.color);
            continue;
        }
        if (!font) font = Assets::DefaultFont();
        FontFace* face = font ? font->Face(c.size) : nullptr;
        if (!face) continue;
        TextLayoutResult layout = LayoutText(ParseColorCodes(c.text, c.color), *face, {});
        Vec2f origin = drawer->VirtualToOutput({c.rect.x, c.rect.y});
        for (size_t li = 0; li < layout.lines.size(); ++li) {
            for (const LaidGlyph& g : layout.lines[li].glyphs) {
                const Glyph& glyph = face->GetGlyph(g.cp);
                // The page is asked for after GetGlyph, since rasterising a new glyph can replace
                // the page with a taller one, and v0 and v1 must divide by that page's height.
                Texture* page = face->Page(glyph.page);
                if (!page) continue;
                float x = origin.x + g.x * scale, y = origin.y + li * face->LineHeight() * scale;
                float w = glyph.source.w * scale, h = glyph.source.h * scale;
                float u0 = glyph.source.x / page->Width(), v0 = glyph.source.y / page->Height();
                float u1 = (glyph.source.x + glyph.source.w) / page->Width();
                float v1 = (glyph.source.y + glyph.source.h) / page->Height();
                renderer.DrawTriangles(page, {{{x, y}, {u0, v0}, g.color},
                                              {{x + w, y}, {u1, v0}, g.color},
                                              {{x + w, y + h}, {u1, v1}, g.color},
                                              {{x, y}, {u0, v0}, g.color},
                                              {{x + w, y + h}, {u1, v1}, g.color},
                                              {{x, y + h}, {u0, v1}, g.color}});
            }
        }
    }
}

}  // namespace eng
