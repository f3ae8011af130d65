// The design-size rates: read from the display at their first use (a headless run has the
// virtual screen as its display) and kept, whatever the window does later.
#include <gtest/gtest.h>

#include "core/libdef.h"
#include "engine/Display.h"
#include "support/EngineHarness.h"

namespace {

using Qel::libdef;

TEST(DisplayRates, ReadFromTheDisplayAtFirstUseAndKept) {
    qeltest::EngineHarness h;
    const struct {
        bool headless;
        eng::Vec2 window;
        float width, height;
    } cases[] = {
        {true, {1440, 2480}, 1.0f, 1.0f},  // headless: the virtual screen, not the window
        {false, {1440, 2480}, 0.5f, 0.5f},
        {false, {360, 1240}, 2.0f, 1.0f},
        {false, {0, 0}, 1.0f, 1.0f},  // no size known: the design size stands
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.headless << " " << c.window.x << "x" << c.window.y);
        eng::Display::SetHeadless(c.headless);
        eng::Display::SetWindowSize(c.window);
        libdef::ForgetDisplayRates();
        EXPECT_FLOAT_EQ(libdef::DISPLAY_WIDTH_RATE(), c.width);
        EXPECT_FLOAT_EQ(libdef::DISPLAY_HEIGHT_RATE(), c.height);
        eng::Display::SetWindowSize({2160, 3720});
        eng::Display::SetHeadless(!c.headless);
        EXPECT_FLOAT_EQ(libdef::DISPLAY_WIDTH_RATE(), c.width);
        EXPECT_FLOAT_EQ(libdef::DISPLAY_HEIGHT_RATE(), c.height);
    }
    libdef::ForgetDisplayRates();
}

}  // namespace
