// The text viewer of a debug build: its built-in list read line by line, the paging wraps,
// and the scene showing an entry's number and name and paging by its buttons.
#include <gtest/gtest.h>

#ifdef QEL_DEBUG_TOOLS

#include <string>
#include <vector>

#include "core/assets/PuzzleTextResource.h"
#include "debug/MaouViewer.h"
#include "engine/Scenes.h"
#include "support/ScreenHarness.h"

namespace Qel::Debug {
namespace {

using Entry = MaouViewer::Entry;

// Covers the lines the parser drops: one that names no id, an empty one, and a last one without a
// line break, so ID_PUZZLE_ADVICE_5 is missing from the result. The "\r" before a break is not
// kept in the name.
TEST(MaouViewerTable, EveryLineNamingAnIdCountsAndNothingAfterTheLastBreak) {
    const auto entries = MaouViewer::ParseTable(
        "ID_PUZZLE_ADVICE_1a\nnot an id\n\nID_PUZZLE_ADVICE_2a\r\nID_PUZZLE_ADVICE_5");
    EXPECT_EQ(entries, (std::vector<Entry>{{TextID::ID_PUZZLE_ADVICE_1a, "ID_PUZZLE_ADVICE_1a"},
                                           {TextID::ID_PUZZLE_ADVICE_2a, "ID_PUZZLE_ADVICE_2a"}}));
    EXPECT_TRUE(MaouViewer::ParseTable("").empty());
    // The index counts from 0 and the number shown from 1.
    EXPECT_EQ(MaouViewer::LabelText(0, "ID_PUZZLE_ADVICE_1a"), "No.1\nID_PUZZLE_ADVICE_1a");
}

TEST(MaouViewerTable, PagingWrapsToTheLastBelowZeroAndToZeroAtTheEnd) {
    struct Case {
        int index, step, count, expected;
    };
    // Overshooting goes to the opposite end whatever the distance: of 18 entries, 10 + 10 = 20
    // gives 0 and 5 - 10 gives 17, while 7 + 10 = 17 is still inside. With no entries the index
    // stays 0 in both directions.
    for (const Case& c : {Case{0, -1, 18, 17}, Case{5, -10, 18, 17}, Case{3, -100, 18, 17},
                          Case{17, 1, 18, 0}, Case{10, 100, 18, 0}, Case{10, 10, 18, 0},
                          Case{7, 10, 18, 17}, Case{4, -1, 18, 3}, Case{0, 1, 0, 0},
                          Case{0, -1, 0, 0}}) {
        EXPECT_EQ(MaouViewer::Step(c.index, c.step, c.count), c.expected)
            << c.index << " " << c.step << " of " << c.count;
    }
}

TEST(MaouViewerScene, ShowsTheFirstTextAndItsButtonsPageWithWraps) {
    qeltest::ScreenHarness h;
    ASSERT_TRUE(h.LoadScene(MaouViewer::kSceneName));
    auto* viewer = eng::Scenes::ActiveRoot<MaouViewer>();
    ASSERT_NE(viewer, nullptr);
    // The buttons are tapped only once the viewer is waiting.
    ASSERT_TRUE(h.StepUntil([&] { return viewer->GetState() == MaouViewer::State::Wait; }, 120,
                            "the viewer waiting"));
    const auto& texts = viewer->Texts();
    // The paging below needs two entries at least, or the last would be the first and index 1
    // would not exist.
    ASSERT_GE(texts.size(), 2u) << "the built-in list";
    const std::string label = "UI Root/Camera/Label";
    EXPECT_EQ(h.Text(label), "No.1\n" + texts.front().name);

    ASSERT_TRUE(h.Tap("UI Root/Camera/Left"));
    h.Step(2);
    // One step left of the first entry is the last.
    EXPECT_EQ(viewer->Index(), static_cast<int>(texts.size()) - 1);
    EXPECT_EQ(h.Text(label), "No." + std::to_string(texts.size()) + "\n" + texts.back().name);
    // From the last entry any step to the right overshoots, so this holds for a list of any
    // length.
    ASSERT_TRUE(h.Tap("UI Root/Camera/Right100"));
    h.Step(2);
    EXPECT_EQ(viewer->Index(), 0) << "past the end is the first, not the remainder";
    ASSERT_TRUE(h.Tap("UI Root/Camera/Right"));
    h.Step(2);
    EXPECT_EQ(viewer->Index(), 1);

    // The header's back button leaves for the home through a fade.
    ASSERT_TRUE(h.Tap("UI Root/Camera/MenuInfomation/Info/Back"));
    ASSERT_TRUE(h.StepUntil([&] { return eng::Scenes::ActiveName() == "MainMenu"; }, 120,
                            "the home loaded"));
}

}  // namespace
}  // namespace Qel::Debug

#endif
