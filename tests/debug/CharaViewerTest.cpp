// The character viewer of a debug build: its grid, its stepping through heroes and monsters,
// and the scene showing the animations of the character the roster holds.
#include <gtest/gtest.h>

#ifdef QEL_DEBUG_TOOLS

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "debug/CharaViewer.h"
#include "debug/ViewerCommon.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/MonsterEntity.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "support/ScreenHarness.h"

namespace Qel::Debug {
namespace {

using Viewer = CharaViewer;

TEST(CharaViewerRules, CellsSitFourToARow) {
    struct Case {
        int cell;
        float x, y;
    };
    // Columns are 140 apart from x = -210 and rows 180 apart from y = 130. Cell 10 is column 2 of
    // row 2: -210 + 280 = 70 and 130 - 360 = -230.
    for (const Case& c : {Case{0, -210, 130}, Case{3, 210, 130}, Case{5, -70, -50},
                          Case{10, 70, -230}, Case{15, 210, -410}}) {
        EXPECT_EQ(Viewer::CellPosition(c.cell), (eng::Vec2{c.x, c.y})) << c.cell;
    }
}

TEST(CharaViewerRules, HeroSteppingWrapsOverEveryPosition) {
    struct Case {
        int position, step, count, expected;
    };
    // Positions count from 1. A step beyond an end lands on the opposite end and is not carried on
    // by its remainder: from 3 of 5, a step of 10 gives 1, where counting round would give 3.
    for (const Case& c : {Case{1, -1, 5, 5}, Case{5, 1, 5, 1}, Case{3, 10, 5, 1},
                          Case{3, -100, 5, 5}, Case{2, 1, 5, 3}, Case{4, -1, 5, 3}}) {
        EXPECT_EQ(Viewer::StepHero(c.position, c.step, c.count), c.expected)
            << c.position << " " << c.step;
    }
}

TEST(CharaViewerRules, MonsterSteppingSkipsDisabledIdsAndGivesUpAfterOneRound) {
    // Positions stand for entries; the id at a position decides, not the position.
    const std::vector<int> ids{1, 200, 3, 4, 5};
    auto enabled = [](int id) { return id != 200; };
    struct Case {
        int position, step, expected;
    };
    // From 1, a step of 1 meets the disabled position 2 and goes on to 3; from 3, a step of -1
    // passes it to reach 1. Large steps stop at the opposite end, as they do for heroes.
    for (const Case& c : {Case{1, 1, 3}, Case{3, -1, 1}, Case{1, -1, 5}, Case{5, 1, 1},
                          Case{4, -100, 5}, Case{1, 100, 1}, Case{4, 1, 5}}) {
        EXPECT_EQ(Viewer::StepMonster(c.position, c.step, ids, enabled), c.expected)
            << c.position << " " << c.step;
    }
    // With nothing enabled the search must end and keep the position it started from. The next
    // line asks the same of a list whose single entry is disabled.
    EXPECT_EQ(Viewer::StepMonster(3, 1, ids, [](int) { return false; }), 3);
    EXPECT_EQ(Viewer::StepMonster(1, -1, {200}, enabled), 1);
}

TEST(CharaViewerRules, ASheetSharedByAnimationsIsAskedForOnce) {
    const std::vector<int> sheetOf{1, 1, 2, 1, 3, 2};
    EXPECT_EQ(DistinctSheets(6, [&](int a) { return sheetOf[static_cast<size_t>(a)]; }),
              (std::vector<int>{1, 2, 3}));
}

// Each test starts with the viewer in its Wait state on the first monster. After every tap that
// changes the character a test calls AwaitWait, since the new one is shown only some frames later.
class CharaViewerScene : public ::testing::Test {
protected:
    qeltest::ScreenHarness h;
    Viewer* viewer = nullptr;
    const std::string camera = "UI Root/Camera/";

    void SetUp() override {
        Domain::Core::GlobalData::Instance().Initilize();
        ASSERT_TRUE(h.LoadScene(Viewer::kSceneName));
        viewer = eng::Scenes::ActiveRoot<Viewer>();
        ASSERT_NE(viewer, nullptr);
        AwaitWait("the first monster shown");
    }
    void AwaitWait(const char* what) {
        // One frame is stepped first because the viewer is still in Wait from the character
        // before. Without it the wait would succeed at once and the checks would read the old
        // labels.
        h.Step();
        ASSERT_TRUE(
            h.StepUntil([&] { return viewer->GetState() == Viewer::State::Wait; }, 600, what));
    }
    std::optional<std::string> Caption(int cell) const {
        // The cell number is padded to two digits, so cell 5 is looked up as Chara05.
        return h.Text(fmt::format("{}Chara{:02}/Name", camera, cell));
    }
    // Gives an id only if the roster holds exactly one hero. A missing entity, a missing list or
    // another count gives -1, so comparing the id checks the count too.
    static int RosterHero() {
        auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
        auto* roster = heroes ? heroes->GetHeroList() : nullptr;
        return roster && roster->GetNum() == 1 ? roster->GetId(0) : -1;
    }
};

TEST_F(CharaViewerScene, ShowsTheFirstMonsterInSixteenCells) {
    // Asserted first, since front() on an empty vector is undefined.
    ASSERT_FALSE(viewer->MonsterIds().empty());
    EXPECT_EQ(viewer->GetMode(), Viewer::Mode::Monster);
    EXPECT_EQ(viewer->CharaIndex(), 1);
    const int id = viewer->MonsterIds().front();
    EXPECT_EQ(viewer->CurrentId(), id);
    auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    EXPECT_EQ(h.Text(camera + "NoLabel"),
              fmt::format("ID.{} : TextureID.{}", id, monsters->GetTextureId(id)));
    EXPECT_EQ(h.Text(camera + "CharaLabel"), monsters->GetMonsterName(id) + "\n");
    for (int i = 0; i < Viewer::kCellCount; ++i) {
        eng::GameObject* cell = h.Find(fmt::format("{}Chara{:02}", camera, i));
        ASSERT_NE(cell, nullptr) << i;
        const eng::Vec3 at = cell->LocalPosition();
        EXPECT_EQ((eng::Vec2{at.x, at.y}), Viewer::CellPosition(i)) << i;
    }
    ASSERT_TRUE(monsters->IsEnable(id));
    EXPECT_EQ(Caption(0), "攻撃（縦）");
    EXPECT_EQ(Caption(5), "歩き（下）");
    // Cell 5 still has an animation and cell 6 has none. An unused cell stays in place with --- as
    // its caption, and only its sprite is hidden.
    EXPECT_EQ(Caption(6), "---");
    EXPECT_TRUE(h.IsActive(camera + "Chara05/Sprite"));
    EXPECT_FALSE(h.IsActive(camera + "Chara06/Sprite"));

}

TEST_F(CharaViewerScene, TheRosterHoldsTheHeroShownAndEveryHeroIsReachable) {
    // The mode buttons work crosswise: the one named Monster leads from the monsters to the
    // heroes, and the one named Hero leads back.
    ASSERT_TRUE(h.Tap(camera + "Button/Monster"));
    AwaitWait("the first hero shown");
    const std::vector<int>& heroes = viewer->HeroIds();
    // With a single hero the first and the last would be the same, and the wrap below would prove
    // nothing.
    ASSERT_GE(heroes.size(), 2u);
    EXPECT_EQ(viewer->GetMode(), Viewer::Mode::Hero);
    EXPECT_EQ(viewer->CharaIndex(), 1);
    EXPECT_EQ(viewer->CurrentId(), heroes.front());
    EXPECT_EQ(RosterHero(), heroes.front()) << "the roster and the labels show one hero";
    EXPECT_EQ(h.Text(camera + "CharaLabel"),
              Domain::Core::GlobalData::Instance().HeroEntity()->GetName(heroes.front()) + "\n");
    EXPECT_EQ(Caption(13), "立ち絵");
    EXPECT_EQ(Caption(14), "---");

    // Left from position 1 wraps to the last hero, and Right from there wraps back to 1. The
    // roster has to follow, not just the labels.
    ASSERT_TRUE(h.Tap(camera + "Button/Left"));
    AwaitWait("the last hero shown");
    EXPECT_EQ(viewer->CharaIndex(), static_cast<int>(heroes.size()));
    EXPECT_EQ(viewer->CurrentId(), heroes.back());
    EXPECT_EQ(RosterHero(), heroes.back());
    ASSERT_TRUE(h.Tap(camera + "Button/Right"));
    AwaitWait("the first hero again");
    EXPECT_EQ(viewer->CharaIndex(), 1);

    // The other mode button goes back to the monsters at their first position.
    ASSERT_TRUE(h.Tap(camera + "Button/Hero"));
    AwaitWait("the first monster again");
    EXPECT_EQ(viewer->GetMode(), Viewer::Mode::Monster);
    EXPECT_EQ(viewer->CharaIndex(), 1);
}

TEST_F(CharaViewerScene, MonsterPagingSkipsTheDisabledMonsterAndWrapsPastTheFirst) {
    // The sample's monster 200 is disabled and sits inside the table, not at an end.
    auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    const std::vector<int>& ids = viewer->MonsterIds();
    const auto at = std::find(ids.begin(), ids.end(), 200);
    ASSERT_NE(at, ids.end());
    ASSERT_FALSE(monsters->IsEnable(200));
    // Positions count from 1 and vector indexes from 0, hence the 1 added.
    const int disabledPosition = static_cast<int>(at - ids.begin()) + 1;
    // The disabled monster must not be last, because the test expects to stop at the position
    // after it.
    ASSERT_LT(disabledPosition, static_cast<int>(ids.size()));

    // Left from the first goes round to the end, then down past the disabled one.
    std::set<int> positions;
    // With five ids and the third disabled, the presses go from 1 to 5, 4 and 2, and the loop ends
    // there, just below the disabled one. The number of ids limits the presses, so a viewer that
    // never gets there fails the checks below instead of looping for ever.
    for (int press = 0; press < static_cast<int>(ids.size()) &&
                        viewer->CharaIndex() != disabledPosition - 1;
         ++press) {
        ASSERT_TRUE(h.Tap(camera + "Button/Left"));
        AwaitWait("the monster before");
        EXPECT_TRUE(monsters->IsEnable(viewer->CurrentId())) << viewer->CurrentId();
        positions.insert(viewer->CharaIndex());
    }
    EXPECT_TRUE(positions.count(static_cast<int>(ids.size()))) << "wrapped to the last";
    EXPECT_TRUE(positions.count(disabledPosition + 1));
    EXPECT_TRUE(positions.count(disabledPosition - 1));
    EXPECT_FALSE(positions.count(disabledPosition));
    // 0 would mean that Left had counted down past the first position without wrapping.
    EXPECT_FALSE(positions.count(0));

    // The header's back button leaves for the home through a fade.
    ASSERT_TRUE(h.Tap(camera + "MenuInfomation/Info/Back"));
    ASSERT_TRUE(h.StepUntil([&] { return eng::Scenes::ActiveName() == "MainMenu"; }, 120,
                            "the home loaded"));
}

}  // namespace
}  // namespace Qel::Debug

#endif
