/*
 * Finds one component on an object and reads a value from it, giving nullopt when the component is
 * missing, so a test can tell "no label" from "empty label". Install offers the same lookups to
 * EngineHarness as named readers that return strings: text and sprite name pass through as they
 * are, while colour, alpha and rectangle are formatted on the way.
 */
#include "support/UiProbe.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "support/EngineHarness.h"

namespace qeltest {

std::optional<std::string> UiProbe::Text(const eng::GameObject& o) {
    if (auto* l = o.GetComponent<eng::ui::Label>()) return l->Text();
    return std::nullopt;
}

std::optional<std::string> UiProbe::SpriteName(const eng::GameObject& o) {
    if (auto* s = o.GetComponent<eng::ui::Sprite>()) return s->SpriteName();
    return std::nullopt;
}

std::optional<eng::Color> UiProbe::ColorOf(const eng::GameObject& o) {
    if (auto* w = o.GetComponent<eng::ui::Widget>()) return w->color;
    return std::nullopt;
}

std::optional<float> UiProbe::FinalAlpha(const eng::GameObject& o) {
    if (auto* w = o.GetComponent<eng::ui::Widget>()) return w->FinalAlpha();
    return std::nullopt;
}

std::optional<eng::RectF> UiProbe::ScreenRect(const eng::GameObject& o) {
    if (auto* w = o.GetComponent<eng::ui::Widget>()) return eng::SceneDrawer::ScreenRect(*w);
    return std::nullopt;
}

// Each channel takes two lower-case digits with a leading zero, so the result has a fixed order
// and width: 255, 128, 0, 255 gives "ff8000ff".
std::string UiProbe::Hex(eng::Color c) {
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", c.R8(), c.G8(), c.B8(), c.A8());
}

void UiProbe::Install() {
    EngineHarness::AddStateReader("text", [](const eng::GameObject& o) { return Text(o); });
    EngineHarness::AddStateReader("sprite", [](const eng::GameObject& o) { return SpriteName(o); });
    // The return type is spelled out here and below because the two return statements have
    // different types, from which a lambda cannot deduce one.
    EngineHarness::AddStateReader("color",
                                  [](const eng::GameObject& o) -> std::optional<std::string> {
                                      if (auto c = ColorOf(o)) return Hex(*c);
                                      return std::nullopt;
                                  });
    EngineHarness::AddStateReader("alpha",
                                  [](const eng::GameObject& o) -> std::optional<std::string> {
                                      // Three decimals are fixed, so a half reads "0.500" and not
                                      // "0.5".
                                      if (auto a = FinalAlpha(o)) return fmt::format("{:.3f}", *a);
                                      return std::nullopt;
                                  });
    EngineHarness::AddStateReader(
        "rect", [](const eng::GameObject& o) -> std::optional<std::string> {
            // Rounded to whole pixels: x 10.4, y 20, w 99.6, h 40 reads "10 20 100 40".
            if (auto r = ScreenRect(o))
                return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", r->x, r->y, r->w, r->h);
            return std::nullopt;
        });
}

}  // namespace qeltest
