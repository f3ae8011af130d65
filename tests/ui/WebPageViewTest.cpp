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

// Under the screen's own heading the page prints neither its title nor a first line that
// only repeats it; a line that merely begins with the title stays.
TEST(WebPageView, TheBodyLeavesTheTitleToTheScreensHeading) {
    const struct {
        const char *title, *text, *shown;
    } cases[] = {
        {"お知らせ", "お知らせ\nローカルサーバーからのお知らせです。",
         "ローカルサーバーからのお知らせです。"},
        {"利用規約", "利用規約\n\n第1条", "第1条"},
        {"利用規約", "利用規約に同意してください。\n第1条", "利用規約に同意してください。\n第1条"},
        {"", "本文", "本文"},
        {"ストア", "ストア", ""},
        {"規約", "第1条", "第1条"},
    };
    for (const auto& c : cases) {
        platform::PlainPage page;
        page.title = c.title;
        page.text = c.text;
        EXPECT_EQ(Qel::WebPageView::BodyText(page), c.shown) << c.text;
    }
}

}  // namespace
