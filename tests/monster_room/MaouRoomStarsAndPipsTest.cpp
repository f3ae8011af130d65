// The growth panels' star rows and block names, and the evolution pips of a monster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "monster_room/presentation/MaouRoomBase.h"

namespace {

using Qel::Room::MaouRoomBase;
using Qel::Room::MonsterEvolveView;

// An odd row has its first star at 0 and the next ones in pairs to the right and left; an even row
// starts at 10 and -10. Four stars thus stand at 10, -10, 30 and -30, twenty apart around 0.
TEST(MaouRoomStars, RowsAreCentredTwentyApartAndAnEmptyRowMovesNothing) {
    struct Case {
        int star;
        // Its length is also the number of stars expected to be shown, and the stars past it must
        // be hidden.
        std::vector<float> x;  // of the shown stars, in list order
    };
    // A count of 8 exceeds the five objects and is laid out like 5. Zero and -2 show none.
    for (const Case& c : {Case{1, {0}}, Case{2, {10, -10}}, Case{3, {0, 20, -20}},
                          Case{4, {10, -10, 30, -30}}, Case{5, {0, 20, -20, 40, -40}},
                          Case{8, {0, 20, -20, 40, -40}}, Case{0, {}}, Case{-2, {}}}) {
        SCOPED_TRACE(c.star);
        std::vector<eng::GameObject*> stars;
        for (int i = 0; i < 5; ++i) {
            stars.push_back(eng::GameObject::Create("star"));
            // Neither 7 nor 3 occurs among the expected coordinates, so a star that was placed can
            // be told from one left alone.
            stars.back()->SetLocalPosition({7.f, 3.f, 0.f});
        }
        Qel::Room::MaouRoom::SortStar(c.star, stars);
        for (size_t i = 0; i < stars.size(); ++i) {
            const bool shown = i < c.x.size();
            EXPECT_EQ(stars[i]->ActiveSelf(), shown);
            if (shown) {
                EXPECT_FLOAT_EQ(stars[i]->LocalPosition().x, c.x[i]);
                EXPECT_FLOAT_EQ(stars[i]->LocalPosition().y, 0.f);
            } else {
                EXPECT_FLOAT_EQ(stars[i]->LocalPosition().x, 7.f);  // left where it stood
            }
        }
    }
}

TEST(MaouRoomStars, BlockNamesByBlockType) {
    // Types 0 to 4 have names of their own; 7 and -1 stand for values outside that range, which
    // fall back to the plain name.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "BlockGreen"}, {1, "BlockBlue"}, {2, "BlockRed"}, {3, "BlockSkyBlue"},
        {4, "BlockPurple"}, {7, "Block"},   {-1, "Block"}};
    for (const auto& [type, name] : cases) EXPECT_EQ(MaouRoomBase::GetBlockName(type), name);
}

class EvolveViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = eng::GameObject::Create("EvoGrid");
        auto* g = grid->AddComponent<eng::ui::Grid>();
        g->cellWidth = 12.f;
        view = grid->AddComponent<MonsterEvolveView>();
        // The grid and the sprites are wired by hand, as no layout is loaded here to fill these
        // fields.
        view->_grid = g;
        for (int i = 0; i < MonsterEvolveView::EVOLVE_OBJECT_NUM; ++i) {
            eng::GameObject* pip = eng::GameObject::Create("Evo" + std::to_string(i));
            pip->SetParent(grid);
            pip->SetLocalPosition({12.f * static_cast<float>(i), 5.f, 0.f});
            auto* sprite = pip->AddComponent<eng::ui::Sprite>();
            sprite->SetSpriteName("evo_off");
            view->_evolveSprites[static_cast<size_t>(i)] = sprite;
        }
    }
    // Hidden pips leave no entry, so one comparison checks both how many are shown and which of
    // them are lit, in order.
    std::vector<std::string> Pips() const {
        std::vector<std::string> out;
        for (const auto& s : view->_evolveSprites)
            if (s.Get()->Owner().ActiveSelf()) out.push_back(s.Get()->SpriteName());
        return out;
    }
    eng::GameObject* grid = nullptr;
    MonsterEvolveView* view = nullptr;
};

// Stages counted from 0 as the monster table stores them: a line of n stages has its last
// stage n - 1 and one pip per evolution, lit for each made.
TEST_F(EvolveViewTest, OnePipPerEvolutionLitForEachMade) {
    using S = std::vector<std::string>;
    const std::string on = "evo_on", off = "evo_off";
    struct Line {
        int stages;
        std::vector<S> pipsByStage;  // index: the stage, 0 to stages - 1
    };
    const Line lines[] = {
        {1, {{}}},
        {3, {{off, off}, {on, off}, {on, on}}},
        // Longer than the four pips: the last two stages light all there are.
        {6,
         {{off, off, off, off},
          {on, off, off, off},
          {on, on, off, off},
          {on, on, on, off},
          {on, on, on, on},
          {on, on, on, on}}},
    };
    // One view serves all the lines, so SetData must also undo what the call before it showed or
    // lit.
    for (const Line& line : lines)
        for (int stage = 0; stage < line.stages; ++stage) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << " of " << line.stages);
            // The second argument is the last stage, not the count: 3 stages pass 2, which shows
            // two pips, and stage 1 lights the first.
            view->SetData(stage, line.stages - 1);
            EXPECT_EQ(Pips(), line.pipsByStage[static_cast<size_t>(stage)]);
        }
    struct Odd {
        int current, max;
        S pips;
    };
    // A stage of -1 shows no pips even though the last stage is 2, and stage 3 of 1 is held to the
    // one pip there is.
    for (const Odd& c : {Odd{0, 0, {}}, Odd{-1, 2, {}}, Odd{3, 1, {on}}}) {  // above the last
        SCOPED_TRACE(testing::Message() << c.current << "/" << c.max);
        view->SetData(c.current, c.max);
        EXPECT_EQ(Pips(), c.pips);
    }
}

TEST_F(EvolveViewTest, ShownAgainItStartsFromTheRecordedPositions) {
    // Pip 1 was placed at height 5 in SetUp, so an unchanged 5 shows that the call moved nothing.
    view->Reposition();  // nothing recorded yet: nothing moves
    EXPECT_FLOAT_EQ(view->_evolveSprites[1].Get()->Owner().LocalPosition().y, 5.f);
    view->SetData(3, 3);
    std::vector<eng::Vec3> laid;
    // Hidden pips are included here, unlike in Pips(), so the fourth one is compared below as
    // well.
    for (const auto& s : view->_evolveSprites) laid.push_back(s.Get()->Owner().LocalPosition());
    // The pips are pushed far off their places, so the comparison below can pass only if OnEnable
    // really puts them back.
    for (const auto& s : view->_evolveSprites) s.Get()->Owner().SetLocalPosition({99.f, 99.f, 0.f});
    view->OnEnable();
    for (size_t i = 0; i < laid.size(); ++i) {
        EXPECT_FLOAT_EQ(view->_evolveSprites[i].Get()->Owner().LocalPosition().x, laid[i].x);
        EXPECT_FLOAT_EQ(view->_evolveSprites[i].Get()->Owner().LocalPosition().y, laid[i].y);
    }
}

}  // namespace
