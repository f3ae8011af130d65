// Evolution in the room on the screen harness with the real box, parameter sheet and status
// sheet: the evolve box's markers, the panel's blocks, slots and stacking, the confirmation's
// cautions, colours and slot places, and the request with its cost-over window and its
// presentation back to the evolve box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextID.h"
#include "engine/BoxCollider2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/EvolveTables.h"
#include "monster_growth/evolve/MaouRoomEvolveScreen.h"
#include "monster_room/MaouRoomBoxScreenFixture.h"
#include "monster_room/party/MaouRoomParameterScreen.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/TextColor.h"

namespace roomtest {
namespace {

using evotest::EvoRow;
using evotest::Route;
using Qel::Growth::EvolveObjects;
using Qel::Growth::MaouRoomEvolve;
using Qel::Growth::MaouRoomEvolveCheck;
using Qel::Growth::MaouRoomEvolveScreen;
using Caution = MaouRoomEvolveCheck::CautionType;

// Builds one box entry as the server's JSON. Kind 1 is a hero, 2 a monster and 3 a bait, and the
// numbers are written as quoted strings. The text has to stay deterministic, because the request
// test finds an entry in the list by building it again with the same arguments.
std::string EvolveEntry(int seq, int kind, int id, int lv = 1, int limit = 10,
                        bool favourite = false) {
    return R"({"boxseq":")" + std::to_string(seq) + R"(","boxkind":")" + std::to_string(kind) +
           R"(","id":")" + std::to_string(id) + R"(","lv":")" + std::to_string(lv) +
           R"(","lvlimit":")" + std::to_string(limit) + R"(","favoriteflg":")" +
           (favourite ? "1" : "0") + R"("})";
}

// Monsters: 1 (stage 1, cost 8, skill 12) becomes 2 (hero 1 twice, bait 11; cost 12), 4
// (bait 12; cost 6, skill 15) or 6 (seven pieces); 3 is at its last stage; 5 (no skill) has
// only route 2, to 4; 9 has three routes, the first two of four pieces; 10 four routes and
// 11 two, of no pieces; 12 becomes 4 with hero 1 and five baits 11.
const std::vector<evotest::Monster> kMonsters{{1, 1, 3, 1, 120, 8, 12},
                                              {2, 2, 3, 1, 150, 12, 15},
                                              {3, 3, 3},
                                              {4, 2, 3, 1, 100, 6, 15},
                                              {5, 1, 3, 1, 100, 8, 0},
                                              {6, 2, 3},
                                              {9, 1, 3},
                                              {10, 1, 3},
                                              {11, 1, 3},
                                              {12, 1, 3},
                                              // Stages and block levels of the power costs.
                                              {30, 1, 5, 1},
                                              {31, 1, 5, 2},
                                              {32, 2, 5, 3},
                                              {33, 0, 5, 1},
                                              {34, 2, 5, 1},
                                              {35, 3, 5, 5}};
// Each route gives the destination, then the hero ids, then the bait ids. An empty route keeps its
// place in the row: monster 5's evolution stays route 2 in the table, although the panel shows it
// as block 0 because empty routes get no block.
const std::vector<std::string> kEvolutions{
    EvoRow(1, {{2, {1, 1}, {11}}, {4, {}, {12}}, {6, {1, 2, 1, 2}, {11, 12, 11}}}),
    EvoRow(5, {{}, {4, {}, {12}}}),
    EvoRow(9, {{2, {1, 2}, {11, 12}}, {4, {1, 2}, {11, 12}}, {6, {}, {11}}}),
    EvoRow(10, {{2}, {4}, {6}, {2}}),
    EvoRow(11, {{2}, {4}}),
    EvoRow(12, {{4, {1}, {11, 11, 11, 11, 11}}}),
    EvoRow(30, {{4}}),
    EvoRow(31, {{4}}),
    EvoRow(32, {{4}}),
    EvoRow(33, {{4}}),
    EvoRow(34, {{4}}),
    EvoRow(35, {{4}})};

// The entries' box sequences.
enum Cell {
    // The values have to match the first argument of the entries in EvolveBoxList, in the same
    // order: Base1 is sequence 1 and Base12 is sequence 11. Adding a cell in the middle shifts the
    // later ones, so both places change together.
    Base1 = 1,
    Last3,
    Hero1,
    Hero1Fav,
    Bait12,
    Base5,
    Base1Lv7,
    Base9,
    Base10,
    Base11,
    Base12
};
// Lists the eleven named cells first, then the baits 11, then the monsters of the power-cost test.
// The cells meant to evolve are level 10 of 10, except sequence 7, which is the same monster 1 at
// level 7.
std::string EvolveBoxList(int bait11 = 6) {
    std::string list = EvolveEntry(1, 2, 1, 10) + "," + EvolveEntry(2, 2, 3, 10) + "," +
                       EvolveEntry(3, 1, 1) + "," + EvolveEntry(4, 1, 1, 1, 10, true) + "," +
                       EvolveEntry(5, 3, 12) + "," + EvolveEntry(6, 2, 5, 10) + "," +
                       EvolveEntry(7, 2, 1, 7) + "," + EvolveEntry(8, 2, 9, 10) + "," +
                       EvolveEntry(9, 2, 10, 10) + "," + EvolveEntry(10, 2, 11, 10) + "," +
                       EvolveEntry(11, 2, 12, 10);
    // Baits take the sequences from 20 up, so more than 20 of them would run into the sequences
    // from 40 used below.
    for (int i = 0; i < bait11; ++i) list += "," + EvolveEntry(20 + i, 3, 11);
    // Sequences 40 to 45 hold monsters 30 to 35, which is how the power-cost test addresses them.
    for (int i = 0; i < 6; ++i) list += "," + EvolveEntry(40 + i, 2, 30 + i, 10);
    return list;
}
// Eleven named cells, six baits 11 and six power-cost monsters make 23. The number holds for the
// default argument of EvolveBoxList and changes with any entry added there.
constexpr int kBoxCount = 23;

// Drives the evolve box, the panel and the confirmation by their phases: OpenEvolveBox, then
// Choose, then Confirm, with Back to return one step. Each helper waits for the phase it leads to,
// so a test can read the widgets as soon as the helper succeeds.
class MaouRoomEvolveTest : public BoxScreenFixture {
protected:
    // The base fixture is set up first, and then the parameter and evolve factories are replaced,
    // so that the room builds the real screens. Both must be in place before the box is opened.
    void SetUp() override {
        BoxScreenFixture::SetUp();
        auto& f = Qel::Room::MaouRoomScreenFactories::Get();
        f.parameter = [](MaouRoom& room) {
            return std::make_unique<Qel::Room::MaouRoomParameterScreen>(room);
        };
        f.evolve = [](MaouRoom& room) { return std::make_unique<MaouRoomEvolveScreen>(room); };
        withAdvice = true;
    }
    ::testing::AssertionResult OpenEvolveBox(uint32_t power = 5000) {
        // Heroes 1 and 2 and baits 11 and 12 are the pieces the routes refer to. The tables are
        // loaded before the box opens, since its entries are only ids that need them.
        if (!evotest::LoadTables(kMonsters, kEvolutions, {1, 2}, {}, {11, 12}))
            return ::testing::AssertionFailure() << "the tables";
        Qel::TutorialManager::Instance();
        if (auto r = OpenBox(EvolveBoxList(), kBoxCount, ""); !r) return r;
        Qel::TutorialManager::Instance()->SetSubState(Qel::TutorialType::SubMonsterEvolution, true);
        // The power is set before the evolve phase is entered, so the costs and cautions are
        // worked out against the amount the test asked for.
        info->SetPower(power);
        Enter(P::MaouRoomPhaseEvolveBoxInit);
        return h.StepUntil([&] { return Room()->CheckPhase(P::MaouRoomPhaseEvolveBox); }, 120,
                           "the evolve box");
    }
    // The accessors look the screen up on each call instead of keeping a reference, because some
    // tests run TearDown and SetUp between cases and get a new room.
    MaouRoomEvolveScreen& Evo() { return *MaouRoomEvolveScreen::Of(*Room()); }
    MaouRoomEvolve& Panel() { return Evo().Evolve(); }
    MaouRoomEvolveCheck& Check() { return Evo().Check(); }
    ::testing::AssertionResult Choose(int cell) {
        // Takes a box sequence, not a position in the list. It fires the button's onClick
        // directly, without simulating a touch, so whether a cell can be tapped has to be checked
        // through IsEnabled.
        At(cell)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
        return h.StepUntil([&] { return Room()->CheckPhase(P::MaouRoomPhaseEvolve); }, 120,
                           "the evolve panel");
    }
    ::testing::AssertionResult Confirm(int block) {
        // The block is the position on the panel, counted from 0, and not the route number of the
        // table: for Base5, block 0 is route 2.
        auto* button = Panel().GetEvolveObjects(block)->Root()->Find("Evolve/Button");
        button->GetComponent<eng::ui::Button>()->onClick();
        return h.StepUntil([&] { return Room()->CheckPhase(P::MaouRoomPhaseEvolveCheck); }, 120,
                           "the confirmation");
    }
    ::testing::AssertionResult Back(P to) {
        Press(Qel::MenuButtonType::Back);
        return h.StepUntil([&] { return Room()->CheckPhase(to); }, 120, "back");
    }
    // Finds the entry by its sequence, which stays the same when the monster behind it changes.
    // Fetch it again after an answer has replaced the box list instead of keeping the pointer.
    Qel::UI::BoxObjData* At(int seq) { return Box().GetBoxData(std::to_string(seq)); }
    // A missing object counts as not shown, so a negative check holds both for a hidden line and
    // for one that does not exist.
    static bool Shown(eng::GameObject* o) { return o && o->ActiveSelf(); }
    static std::string LabelOf(eng::GameObject* root, const char* path) {
        return root->Find(path)->GetComponent<eng::ui::Label>()->Text();
    }
};

TEST_F(MaouRoomEvolveTest, TheEvolveBoxMarksWhatCanEvolveNowAndLimitsTheLastStage) {
    ASSERT_TRUE(OpenEvolveBox());
    auto state = [&](int cell) {
        auto* c = At(cell);
        auto* root = c->GetItemObj();
        return std::vector<bool>{root->Find("Evolvable")->ActiveSelf(),
                                 root->Find("Limit")->ActiveSelf(),
                                 root->GetComponent<eng::ui::Button>()->IsEnabled()};
    };
    // The flags are in the order the lambda returns them: evolvable mark, limit mark, button
    // enabled. Base1 is marked through route 2 alone, since route 1 needs hero 1 twice and one of
    // the two owned is a favourite.
    const struct {
        int cell;
        std::vector<bool> evolvableLimitEnabled;
    } cases[] = {
        {Base1, {true, false, true}},      // route 2's bait 12 is owned
        {Last3, {false, true, false}},     // its last stage
        {Base5, {true, false, true}},      // route 2 only, owned
        {Base1Lv7, {false, false, true}},  // below level 10, yet choosable
        {Base11, {true, false, true}},     // routes of no pieces
        {Hero1, {false, false, false}},    // hidden by the filter: never marked
        {Bait12, {false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(state(c.cell), c.evolvableLimitEnabled) << "cell " << c.cell;
    // These are the monsters that have an evolution row, whatever their level or the pieces owned.
    // Monsters 2, 3, 4 and 6 are destinations or last stages without a row and are absent.
    EXPECT_EQ(Panel().EvolvableIds(),
              (std::vector<int>{1, 5, 9, 10, 11, 12, 30, 31, 32, 33, 34, 35}));
}

TEST_F(MaouRoomEvolveTest, BlocksShowTheirPiecesStackAndArePooled) {
    ASSERT_TRUE(OpenEvolveBox());
    ASSERT_TRUE(Choose(Base1));
    ASSERT_EQ(Panel().RootCount(), 3);
    EvolveObjects& two = *Panel().GetEvolveObjects(0);
    // Hero 1 twice with one normal and one favourite entry: the second slot finds none.
    const auto& slots = two.Costs();
    ASSERT_TRUE(slots[0].GetActive() && slots[1].GetActive() && slots[2].GetActive());
    EXPECT_FALSE(slots[3].GetActive());
    // The favourite hero is not counted, so both slots say 1 owned. The count is not reduced by
    // what an earlier slot has taken; only the colour tells that the second slot has nothing left.
    EXPECT_EQ(slots[0].HaveCount()->Text(), "[ffeb04]1 所持[-]");
    EXPECT_EQ(slots[1].HaveCount()->Text(), "[ffeb04]1 所持[-]");
    EXPECT_EQ(slots[0].Color().r, 1.f);
    EXPECT_EQ(slots[1].Color().r, 0.5f);
    // One missing piece is enough to darken the destination, even with plenty of power.
    EXPECT_TRUE(two.Silhouette());
    const eng::Color dark = Qel::TextColor::EvolveInability();
    EXPECT_EQ(
        two.Root()->Find("Evolve/Monster")->GetComponent<eng::ui::TextureWidget>()->GetColor().r,
        dark.r);
    // Seven pieces: the first two heroes leave the block's copy, two rows remain.
    EvolveObjects& six = *Panel().GetEvolveObjects(2);
    // The route lists heroes 1, 2, 1, 2 and baits 11, 12, 11. Dropping the first two heroes leaves
    // two of kind 1 and three of kind 3, which fills the five slots.
    std::vector<int> kinds;
    for (const auto& s : six.Costs())
        if (s.GetActive()) kinds.push_back(s.KindId());
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 3, 3, 3}));
    EXPECT_EQ(Panel().GetEvolveMonsterData(2)->GetAllMaterialCount(), 7) << "the model keeps all";
    auto* collider = six.Root()->GetComponent<eng::BoxCollider2D>();
    // Five pieces take two rows and three pieces take one. The second row adds 140 to the height,
    // 280 to 420, and with its centre at -140 the collider spans from 70 down to -350.
    EXPECT_EQ(collider->Size().y, 420.f);
    EXPECT_EQ(collider->Center().y, -140.f);
    EXPECT_EQ(six.Root()->Find("CostBG")->GetComponent<eng::ui::Sprite>()->Height(), 280.f);
    EXPECT_FALSE(Shown(six.Root()->Find("Lines/VerticalDown"))) << "the last block";
    EXPECT_FALSE(Shown(two.Root()->Find("Lines/VerticalUp")));
    EXPECT_EQ(two.Root()->GetComponent<eng::BoxCollider2D>()->Size().y, 280.f);

    // Three destinations of which the first two need four pieces.
    ASSERT_TRUE(Back(P::MaouRoomPhaseEvolveBox));
    ASSERT_TRUE(Choose(Base9));
    std::vector<float> ys;
    for (int i = 0; i < 3; ++i)
        ys.push_back(Panel().GetEvolveObjects(i)->Root()->LocalPosition().y);
    // A two-row block is 420 high and the next one starts 430 below it, so the third sits at -860.
    // EndPositionY is that last offset with its sign turned, and it becomes the scroll range.
    EXPECT_EQ(ys, (std::vector<float>{0.f, -430.f, -860.f}));
    EXPECT_EQ(Panel().EndPositionY(), 860.f);
    EXPECT_TRUE(Shown(Panel().GetEvolveObjects(0)->Root()->Find("Lines/VerticalDown")));
    EXPECT_TRUE(Shown(Panel().GetEvolveObjects(1)->Root()->Find("Lines/VerticalUp")));

    // The scroll clamp holds "Evolves" between 451 and 451 + the stack.
    eng::GameObject* evolves = Panel().Evolves();
    ASSERT_TRUE(Panel().ScrollClamp());
    // With Base9's stack of 860 the upper bound is 451 + 860 = 1311. The clip offset is 451 minus
    // the position, 0 and -860 here, which cancels the movement so that the visible window stays
    // put while the blocks scroll.
    for (auto [y, clamped, offset] : {std::tuple{300.f, 451.f, 0.f}, {2000.f, 1311.f, -860.f}}) {
        evolves->SetLocalPosition({0.f, y, 0.f});
        // The update is called by hand so that the clamp is seen at once, with no frame stepped in
        // between.
        Panel().UpdateEvolve();
        EXPECT_EQ(evolves->LocalPosition().y, clamped);
        EXPECT_EQ(evolves->GetComponent<eng::ui::Panel>()->clipOffset.y, offset);
    }

    // Two destinations after three, then four.
    ASSERT_TRUE(Back(P::MaouRoomPhaseEvolveBox));
    ASSERT_TRUE(Choose(Base11));
    // Going from three destinations to two keeps the third block and hides it. Four destinations
    // then add just one block, named by its index 3, and the grid holds four children with no
    // leftovers.
    EXPECT_EQ(Panel().BlockCount(), 3);
    EXPECT_FALSE(Shown(Panel().GetEvolveObjects(2)->Root()));
    ASSERT_TRUE(Back(P::MaouRoomPhaseEvolveBox));
    ASSERT_TRUE(Choose(Base10));
    EXPECT_EQ(Panel().BlockCount(), 4);
    EXPECT_EQ(Panel().GetEvolveObjects(3)->Root()->Name(), "3");
    EXPECT_EQ(Panel().Grid()->ChildCount(), 4);
}

TEST_F(MaouRoomEvolveTest, TheConfirmationNamesAtMostTwoCautionsAndAllowsOnlyAPossibleEvolution) {
    const std::string level = Qel::Screen::Text(TextID::ID_MENU_MAOUROOM_EVOLVE_CAUTION_LEVEL);
    const std::string item = Qel::Screen::Text(TextID::ID_MENU_MAOUROOM_EVOLVE_CAUTION_ITEM);
    const std::string skill =
        Qel::Screen::Text(TextID::ID_MENU_MAOUROOM_EVOLVE_CAUTION_SKILL_CHANGE);
    // In the first two cases the skill would change as well, 12 to 15, but level and item already
    // fill the two lines. Short power is never put into words here: it colours the cost red and
    // sets its own flag. Base5 has no skill to lose, so gaining skill 15 gives no caution.
    const struct {
        const char* name;
        uint32_t power;
        int cell, block;
        std::string caution;
        bool enabled;
        std::string cost;
    } cases[] = {
        {"level 7 of 10, a piece missing", 5000, Base1Lv7, 0, level + "\n" + item, false, "1100"},
        {"the same, power short", 0, Base1Lv7, 0, level + "\n" + item, false, "[ff0050]1100[-]"},
        {"everything owned, skill 12 to 15", 5000, Base1, 1, skill, true, "1100"},
        {"everything owned, no skill", 5000, Base5, 0, "", true, "1100"},
        // Six pieces where a block shows five: the material limit reads the full list.
        {"more pieces than a block shows", 5000, Base12, 0, "", false, "1100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh room. The pairs stay balanced, because this TearDown
        // matches the SetUp before it and the framework's final TearDown matches the last SetUp of
        // the loop.
        TearDown();
        SetUp();
        ASSERT_TRUE(OpenEvolveBox(c.power));
        ASSERT_TRUE(Choose(c.cell));
        ASSERT_TRUE(Confirm(c.block));
        EXPECT_EQ(Check().CautionLabel()->Text(), c.caution);
        EXPECT_EQ(Check().Decision().btn.Get()->IsEnabled(), c.enabled);
        EXPECT_EQ(Check().CostLabel()->Text(), c.cost);
        // The cost is 1100 in each case, so among the amounts used, 0 and 5000, only 0 falls
        // short.
        EXPECT_EQ(Check().Caution(Caution::Power), c.power == 0);
    }
    // The columns of the level-7 base against destination 2.
    TearDown();
    SetUp();
    ASSERT_TRUE(OpenEvolveBox());
    ASSERT_TRUE(Choose(Base1Lv7));
    // Column 0 is the base and is already filled when the panel opens, before any block is
    // confirmed. A level below the limit is greyed, while a full one is written plainly as 10/10.
    EXPECT_EQ(Check().ColumnAt(0).level.Get()->Text(), "[A0A0A0]7[-]/10");
    ASSERT_TRUE(Confirm(0));
    // Column 1 is the destination. Its cost rises from 8 to 12, and here red marks a rise, the
    // reverse of the other values, since a higher cost is worse for a party.
    EXPECT_EQ(Check().ColumnAt(1).cost.Get()->Text(), "[ff0050]12[-]");
    EXPECT_EQ(Check().ColumnAt(1).level.Get()->Text(), "[ff0050]1[-]/10");
}

// These monsters have routes without pieces, so power alone decides whether the block is darkened.
// With 25000 owned, 24000 is still affordable, while 29300 and 182100 are not.
TEST_F(MaouRoomEvolveTest, ThePowerCostFollowsTheBasesStageAndBlockLevelAndDarkensWhenShort) {
    ASSERT_TRUE(OpenEvolveBox(25000));
    const struct {
        int seq;
        int64_t need;
    } cases[] = {{40, 1100}, {41, 1300}, {42, 29300}, {43, 0}, {44, 24000}, {45, 182100}};
    // The same pooled block serves every case, so the order matters: sequence 43 follows the
    // darkened 42 and proves that the colour returns to full when the cost can be paid.
    for (const auto& c : cases) {
        ASSERT_TRUE(Choose(c.seq));
        const EvolveObjects& block = *Panel().GetEvolveObjects(0);
        EXPECT_EQ(block.EvolveNeedPower(), c.need) << c.seq;
        EXPECT_EQ(block.Silhouette(), c.need > 25000) << c.seq;
        const float r = block.Root()
                            ->Find("Evolve/Monster")
                            ->GetComponent<eng::ui::TextureWidget>()
                            ->GetColor()
                            .r;
        EXPECT_EQ(r, c.need > 25000 ? Qel::TextColor::EvolveInability().r : 1.f) << c.seq;
        ASSERT_TRUE(Back(P::MaouRoomPhaseEvolveBox));
    }
}

TEST_F(MaouRoomEvolveTest, DuringTheMainTutorialNothingCostsPowerAndTheLessonEnablesWhatItGuides) {
    ASSERT_TRUE(OpenEvolveBox(0));
    // A manager of its own: the state only ever moves forward.
    eng::Destroy(&Qel::TutorialManager::Instance()->Owner());
    h.Step();
    eng::GameObject::Create("Tutorial")
        ->AddComponent<Qel::TutorialManager>()
        ->SetMainState(Qel::MainTutorialState::Evolve);
    ASSERT_TRUE(Evo().TutorialRunning());
    // The box was first built with no lesson running. Entering the init phase again makes it set
    // its buttons under the new tutorial state.
    Enter(P::MaouRoomPhaseEvolveBoxInit);
    ASSERT_TRUE(h.StepUntil([&] { return Room()->CheckPhase(P::MaouRoomPhaseEvolveBox); }, 120,
                            "the evolve box again"));
    for (const auto& cell : Box().GetBoxObjData())
        EXPECT_FALSE(cell->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled());
    // The lesson guides to the cell; a tap on it then opens the panel.
    At(Base5)->SetButtonEnabled(true);
    ASSERT_TRUE(Choose(Base5));
    EvolveObjects& block = *Panel().GetEvolveObjects(0);
    // Outside the lesson this evolution costs 1100. With a power of 0 it could not be decided, so
    // the lesson has to bring the cost down to 0.
    EXPECT_EQ(block.EvolveNeedPower(), 0);
    // All pieces are owned and nothing is charged, yet the button waits for the lesson to enable
    // it. On the confirmation it is the other way round: the button starts enabled and the lesson
    // can switch it off.
    EXPECT_FALSE(block.DecisionButton().btn.Get()->IsEnabled());
    Room()->Lessons().EvolveSelectSetActiveDecisionButton(true);
    EXPECT_TRUE(block.DecisionButton().btn.Get()->IsEnabled());
    ASSERT_TRUE(Confirm(0));
    EXPECT_TRUE(Check().Decision().btn.Get()->IsEnabled());
    Room()->Lessons().EvolveCheckSetActiveDecisionButton(false);
    EXPECT_FALSE(Check().Decision().btn.Get()->IsEnabled());
    // No status sheet during the lesson.
    Check().ColumnAt(0).status.Get()->OnClickStatus();
    // A few frames are stepped so that a phase change asked for by the tap would have time to
    // show.
    h.Step(3);
    EXPECT_TRUE(Room()->CheckPhase(P::MaouRoomPhaseEvolveCheck));
    EXPECT_FALSE(Room()->Lessons().IsEndEvolutionExec());
}

TEST_F(MaouRoomEvolveTest, ColoursAndSlotPlacesFollowTheValues) {
    // The arguments are the old value, the new value and the text to wrap: green for a rise, red
    // for a fall, and the bare text when they are equal.
    EXPECT_EQ(MaouRoomEvolveCheck::ConvertTextColor(120, 150, "150"), "[00ff00]150[-]");
    EXPECT_EQ(MaouRoomEvolveCheck::ConvertTextColor(150, 120, "120"), "[ff0050]120[-]");
    EXPECT_EQ(MaouRoomEvolveCheck::ConvertTextColor(7, 7, "7"), "7");
    EXPECT_EQ(MaouRoomEvolveCheck::CautionText(4), "");
    ASSERT_TRUE(OpenEvolveBox());
    ASSERT_TRUE(Choose(Base1));
    EXPECT_EQ(Check().ColumnAt(0).level.Get()->Text(), "10/10");
    ASSERT_TRUE(Confirm(1));
    EXPECT_EQ(Check().ColumnAt(1).level.Get()->Text(), "[ff0050]1[-]/10");
    // The cost falls from 8 to 6 and is green, so costs are compared the other way round from
    // levels.
    EXPECT_EQ(Check().ColumnAt(1).cost.Get()->Text(), "[00ff00]6[-]");
    // Either column's portrait opens the status sheet, which returns to the confirmation.
    for (int column : {0, 1}) {
        Check().ColumnAt(column).status.Get()->OnClickStatus();
        ASSERT_TRUE(h.StepUntil([&] { return Sheet().CheckDrawPhase(); }, 60, "the sheet drawn"));
        ASSERT_TRUE(CloseSheet(P::MaouRoomPhaseEvolveCheck));
    }
    ASSERT_TRUE(Back(P::MaouRoomPhaseEvolve));
    ASSERT_TRUE(Confirm(2));
    std::vector<float> xs;
    for (const auto& s : Check().Costs())
        if (s.GetActive()) xs.push_back(s.Root()->LocalPosition().x);
    // Slots stand 120 apart and are centred on 0. Five of them start at -2 x 120 = -240. The
    // seven-piece route is cut to five slots here too, as on its block.
    EXPECT_EQ(xs, (std::vector<float>{-240.f, -120.f, 0.f, 120.f, 240.f}));
    ASSERT_TRUE(Back(P::MaouRoomPhaseEvolve));
    ASSERT_TRUE(Back(P::MaouRoomPhaseEvolveBox));
    ASSERT_TRUE(Choose(Base9));
    ASSERT_TRUE(Confirm(2));
    xs.clear();
    for (const auto& s : Check().Costs())
        if (s.GetActive()) xs.push_back(s.Root()->LocalPosition().x);
    // A single piece lands in the middle. Slots left over from the five-piece view are inactive
    // and are skipped by the loop.
    EXPECT_EQ(xs, (std::vector<float>{0.f}));
}

// Adds the server's side: a test queues an answer with h.Answer, and Decide then sends the request
// and consumes it.
class MaouRoomEvolveRequestTest : public MaouRoomEvolveTest {
protected:
    ::testing::AssertionResult Decide() {
        // The wait ends on either outcome, the cost-over window or the start of the presentation,
        // so the test has to check afterwards which one it got.
        Check().DecisionButton()->Owner().GetComponent<eng::ui::Button>()->onClick();
        return h.StepUntilWithAnswers(
            [&] {
                return Room()->CheckPhase(P::MaouRoomPhaseEvolveCostOver) ||
                       Room()->CheckPhase(P::MaouRoomPhaseEvolveDirect);
            },
            "the answer taken");
    }
    // The name has to be given in base64. The second party, with no name and a cost of 9, is there
    // to show that the window presents the first entry.
    static std::string CostOver(const std::string& name) {
        return R"({"iscostover":"1","costoverlist":[{"partyname":")" + name +
               R"(","overcost":"3"},{"partyname":"","overcost":"9"}]})";
    }
    ::testing::AssertionResult ReadToTheBox() {
        // Messages wait for the player, so each step moves an open one on. Without that the
        // presentation would never reach the box. The limit is larger than elsewhere because the
        // whole presentation plays.
        return h.StepUntil(
            [&] {
                if (advice && !advice->IsEndMessageWindow()) advice->NextMessage();
                return Room()->CheckPhase(P::MaouRoomPhaseEvolveBox);
            },
            900, "back in the evolve box");
    }
};

TEST_F(MaouRoomEvolveRequestTest, ACostOverChangesNothingAndTheNextDecisionEvolvesAndPresents) {
    ASSERT_TRUE(OpenEvolveBox());
    ASSERT_TRUE(Choose(Base5));
    ASSERT_TRUE(Confirm(0));
    // The name is "パーティ1".
    h.Answer(Kind::SynthesisEvolutionExec, CostOver("44OR44O844OG44KjMQ=="));
    ASSERT_TRUE(Decide());
    auto sent = h.LastSent(Kind::SynthesisEvolutionExec);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Json(), R"({"boxseq":"6","evolutionno":"0"})") << "route 2 is the first";
    EXPECT_EQ(Evo().CostOver().NameLabel()->Text(), "パーティ1");
    EXPECT_EQ(Evo().CostOver().CostLabel()->Text(), "[ff0050]3[-]");
    // A cost-over answer carries no box list, and the monster must still be the one chosen.
    EXPECT_EQ(At(Base5)->GetID(), 5);
    EXPECT_EQ(Room()->BalloonList(), (std::vector<int>{0, 3, 0, 120}));
    Evo().CostOver().CloseButton()->GetComponent<eng::ui::Button>()->onClick();
    ASSERT_TRUE(h.StepUntil([&] { return Room()->CheckPhase(P::MaouRoomPhaseEvolveCheck); }, 120,
                            "back on the confirmation"));
    // Closing the window does not clear the flag. It stays set until the answer to the next
    // decision replaces it, as checked below.
    EXPECT_TRUE(Check().CostOVer());

    // The second decision's answer replaces the stored one.
    std::string list = EvolveBoxList(6);
    // The old entry has to match the list character for character. If it did not, find would
    // return npos and replace would throw.
    const std::string before = EvolveEntry(6, 2, 5, 10), after = EvolveEntry(6, 2, 4, 1);
    list.replace(list.find(before), before.size(), after);
    // The bait that was used up is removed together with the comma before it, hence the + 1, so
    // the list remains valid JSON.
    list.erase(list.find("," + EvolveEntry(5, 3, 12)), EvolveEntry(5, 3, 12).size() + 1);
    h.Answer(
        Kind::SynthesisEvolutionExec,
        R"({"iscostover":"0","maxbox":"100","num":"16","levelupexp":"99","newmonsterbook":"4",)"
        R"("newherobook":"1","newbox":"0","boxlist":[)" +
            list + "]}");
    ASSERT_TRUE(Decide());
    EXPECT_FALSE(Check().CostOVer());
    auto& anim = Room()->MonsterAnimInfo();
    // Index 0 is the monster before the evolution and index 1 the one after it: 5 at level 10
    // becomes 4 at level 1.
    EXPECT_EQ(anim.GetMonsterID(0), 5);
    EXPECT_EQ(anim.GetMonsterID(1), 4);
    EXPECT_EQ(anim.GetLevel(0), 10);
    EXPECT_EQ(anim.GetLevel(1), 1);
    EXPECT_EQ(anim.GetMaxEXP(), 100);
    EXPECT_TRUE(anim.AddNew());
    // The consumed pieces come first, here the one bait 12 of kind 3. Kind 0 marks the places
    // after them as empty.
    EXPECT_EQ(Room()->MonsterAnimResInfoList()[0].id, 12);
    EXPECT_EQ(Room()->MonsterAnimResInfoList()[0].kind, 3);
    EXPECT_EQ(Room()->MonsterAnimResInfoList()[1].kind, 0);
    // The second and third values now follow the answer's newmonsterbook 4 and newherobook 1. The
    // cost-over answer had neither and left them at 3 and 0.
    EXPECT_EQ(Room()->BalloonList(), (std::vector<int>{0, 4, 1, 120}));
    ASSERT_TRUE(ReadToTheBox());
    eng::ui::Panel* boxPanel = Room()->PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    EXPECT_EQ(Room()->TargetPanel(), boxPanel);
    EXPECT_TRUE(boxPanel->Owner().ActiveSelf());
    EXPECT_EQ(boxPanel->Alpha(), 1.f) << "the box shows again, not only its phase";
    ASSERT_NE(At(Base5), nullptr);
    // The evolved monster keeps sequence 6 and only its id changes, while the consumed bait's
    // sequence 5 is no longer found.
    EXPECT_EQ(At(Base5)->GetID(), 4);
    EXPECT_EQ(Box().SearchBoxDataIndex("5"), -1);
    EXPECT_TRUE(Evo().IsEndEvolutionExec());
    EXPECT_TRUE(Room()->Lessons().IsEndEvolutionExec());
}

TEST_F(MaouRoomEvolveRequestTest, APartyNameThatIsNotBase64ShowsTheWindowWithAnEmptyName) {
    ASSERT_TRUE(OpenEvolveBox());
    ASSERT_TRUE(Choose(Base5));
    ASSERT_TRUE(Confirm(0));
    // The characters @ and space are outside the base64 alphabet, so the name cannot be decoded.
    // The window must still open and show the excess cost, so that the player learns why nothing
    // evolved.
    h.Answer(Kind::SynthesisEvolutionExec, CostOver("@@not base64@@"));
    ASSERT_TRUE(Decide());
    EXPECT_EQ(Evo().CostOver().NameLabel()->Text(), "");
    EXPECT_EQ(Evo().CostOver().CostLabel()->Text(), "[ff0050]3[-]");
    // The back key closes it as the close button does.
    ASSERT_TRUE(Back(P::MaouRoomPhaseEvolveCheck));
}

}  // namespace
}  // namespace roomtest
