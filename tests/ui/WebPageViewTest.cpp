// The web page's margins from the screen rectangle it must cover.
#include <gtest/gtest.h>

#include "ui/WebPageView.h"

namespace {

TEST(WebPageView, MarginsCoverTheRectangleAtAnyScreenSize) {
    const struct {
        eng::Vec2 bottomLeft, topRight, screen;
        int left, top, right, bottom;
    } cases[] = {
        {{40, 100}, {1040, 1700}, {1080, 1920}, 40, 220, 40, 100},
        {{0, 0}, {720, 1240}, {720, 1240}, 0, 0, 0, 0},
        // Fractions are cut, never rounded into the rectangle's neighbour.
        {{40.7f, 99.9f}, {679.5f, 1100.2f}, {720, 1240}, 40, 139, 40, 99},
    };
    for (const auto& c : cases) {
        const auto m = Qel::WebPageView::MarginsOf(c.bottomLeft, c.topRight, c.screen);
        EXPECT_EQ(m.left, c.left);
        EXPECT_EQ(m.top, c.top);
        EXPECT_EQ(m.right, c.right);
        EXPECT_EQ(m.bottom, c.bottom);
    }
}

}  // namespace
