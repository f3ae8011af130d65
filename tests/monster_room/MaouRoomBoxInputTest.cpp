// The box screen and what the player does on the box: the screen built from the answer,
// the sort buttons, the filter and the cells' taps and long press, on the room's layout
// with the harness's fixed frame clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxFilterButton.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/box/MaouRoomBoxScreen.h"
#include "monster_room/box/MaouRoomBoxSortButton.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "ui/TutorialManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace roomtest {
namespace {

using Qel::Room::BoxFilterPack;
using Qel::Room::BoxFilterState;
using Qel::Room::BoxFilterType;
using Qel::Room::MaouRoomBox;
using Qel::Room::MaouRoomBoxFilter;
using Qel::Room::MaouRoomBoxSelect;
using Qel::Room::MaouRoomBoxSort;
using Qel::Room::MaouRoomBoxSortButton;
using Attr = Qel::Domain::Box::ItemAttribute;
using Seqs = std::vector<std::string>;

// Monsters 1, 4, 7 (ids 1, 2, 1), heroes 2, 5, items 3, 6 and one of no kind, 8; dates
// descend with the sequence so the date order differs from the answer's.
const std::string kList = R"({"boxseq":"1","boxkind":"2","id":"1","lv":"3","getdate":"80"},)"
                          R"({"boxseq":"2","boxkind":"1","id":"1","lv":"1","getdate":"70"},)"
                          R"({"boxseq":"3","boxkind":"3","id":"1","lv":"1","getdate":"60"},)"
                          R"({"boxseq":"4","boxkind":"2","id":"2","lv":"9","getdate":"50"},)"
                          R"({"boxseq":"5","boxkind":"1","id":"2","lv":"1","getdate":"40"},)"
                          R"({"boxseq":"6","boxkind":"3","id":"2","lv":"1","getdate":"30"},)"
                          R"({"boxseq":"7","boxkind":"2","id":"1","lv":"5","getdate":"20"},)"
                          R"({"boxseq":"8","boxkind":"0","id":"1","lv":"1","getdate":"10"})";

// Opens the room on the box screen with the real cells and screen behind it. A test calls OpenBox
// first; the helpers then go through Room() on each call, so they see the box as it stands. An
// entry index passed to them is a position in the current display order, not a box sequence, and
// names another entry once the box is sorted again.
class BoxInputTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        auto& f = Qel::Room::MaouRoomScreenFactories::Get();
        // Box() casts Room()->BoxCells() to MaouRoomBox and dereferences the result, so this
        // factory has to yield that type. It is set in SetUp because OpenBox calls Build later.
        f.boxCells = [](MaouRoom& room) { return std::make_unique<MaouRoomBox>(room); };
        f.box = [](MaouRoom& room) { return std::make_unique<Qel::Room::MaouRoomBoxScreen>(room); };
    }
    ::testing::AssertionResult OpenBox(bool mainTutorialDone = true) {
        Build();
        // The manager is found through its single instance, so one is created only when none is
        // live yet; an instance that already exists is reused and just has its states set below.
        if (!Tutorial()) eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
        // With false the main state is left as it stood, which is how the tests of a running
        // tutorial get their box screen.
        if (mainTutorialDone) Tutorial()->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
        Tutorial()->SetSubState(Qel::TutorialType::SubBox, true);
        // The 8 is the number of entries in kList and has to follow it when the list changes; the
        // 100 is the capacity.
        if (auto r = Open(MaouRoomPanelManager::DestinationType::Box, BoxAnswer(8, 100, kList)); !r)
            return r;
        // Opening takes several frames, so the phase is polled, and the result fails after 60
        // steps instead of hanging.
        return h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBox; }, 60,
                           "the box screen");
    }
    Qel::TutorialManager* Tutorial() { return Qel::TutorialManager::Instance(); }
    Qel::GlobalVariable* Global() { return Qel::GlobalVariable::Instance(); }
    MaouRoomBox& Box() { return *dynamic_cast<MaouRoomBox*>(Room()->BoxCells()); }
    // The index is the button's place in the panel's list: 2 steps the sort type and 3 the sort
    // order. On the box screen 0 and 1 are shown while 4 and 5 are hidden.
    eng::GameObject* Button(size_t b) { return Box().PanelManager()->ButtonObjects()[b].Get(); }
    MaouRoomBoxSortButton* SortButton(size_t b) {
        return Button(b)->GetComponent<MaouRoomBoxSortButton>();
    }
    // Calls the handler directly, with no touch point or hit test; the tests that need the touch
    // path use h.Tap instead.
    void Click(size_t b) { Button(b)->GetComponent<eng::ui::Button>()->onClick(); }
    Seqs Order() {
        Seqs out;
        for (const auto& e : Box().GetBoxObjData()) out.push_back(e->GetBoxSeq());
        return out;
    }
    // Sequences of the entries drawn with the default background, which is how a filtered-out
    // entry is recognised here. They come in display order, so expected lists must be written in
    // that order too.
    Seqs Greyed() {
        Seqs out;
        for (const auto& e : Box().GetBoxObjData())
            if (e->IsDefaultBgSprite()) out.push_back(e->GetBoxSeq());
        return out;
    }
    MaouRoomBoxSelect* SelectOf(int index) {
        return Box().GetBoxData(index)->GetItemObj()->GetComponent<MaouRoomBoxSelect>();
    }
    // Counts from the start of the sounds record, not since the last call; a test that has already
    // made sounds compares against an earlier count.
    int Oks() const {
        return static_cast<int>(
            std::count(sounds.begin(), sounds.end(), Qel::SE_PUZZLE::SE_MENU_OK));
    }
};

// The dates give the expected order: monsters 7 (20), 4 (50), 1 (80), then items 6 (30), 3 (60),
// then heroes 5 (40), 2 (70), and 8 last although its date, 10, is the lowest.
TEST_F(BoxInputTest, TheBoxEntryShowsEveryEntrySortedWithItsButtonOnAndTheBoxButtons) {
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelBox)->Alpha(), 1.f);
    // Date ascending, monsters first: monsters, items, heroes, the entry of no kind.
    EXPECT_EQ(Order(), (Seqs{"7", "4", "1", "6", "3", "5", "2", "8"}));
    for (const auto& e : Box().GetBoxObjData()) {
        SCOPED_TRACE(e->GetBoxSeq());
        EXPECT_TRUE(e->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled());
        EXPECT_TRUE(e->GetItemObj()->GetComponent<MaouRoomBoxSelect>()->Enabled());
        // A room cell carries the pips of its entry.
        auto* pips = e->GetItemObj()->GetComponentInChildren<Qel::Room::MonsterEvolveView>(true);
        ASSERT_NE(pips, nullptr);
        int lit = 0;
        // The bool is added as 0 or 1; a pip counts as lit when its object is active and it
        // carries the "evo_on" picture.
        for (const auto& s : pips->_evolveSprites)
            lit += s.Get()->Owner().ActiveSelf() && s.Get()->SpriteName() == "evo_on";
        const int cur = e->GetEvolutionCurrent(), max = e->GetEvolutionMax();
        // Lit pips equal the current stage, capped by the maximum and by 4: current 2 of 3 lights
        // two, current 5 of 6 would light four. A negative current stage or a maximum below 1
        // lights none.
        EXPECT_EQ(lit, cur >= 0 && max >= 1 ? std::min({cur, max, 4}) : 0);
    }
    EXPECT_TRUE(Button(0)->ActiveSelf());
    EXPECT_TRUE(Button(1)->ActiveSelf());
    EXPECT_FALSE(Button(4)->ActiveSelf());
    EXPECT_FALSE(Button(5)->ActiveSelf());
    EXPECT_EQ(SortButton(2)->TextLabel()->Text(), "入手順");
    EXPECT_EQ(SortButton(3)->TextLabel()->Text(), "昇順(魔物)");
    // Opening the box costs exactly one request; a second fetch of the list or any extra call
    // would show up here.
    EXPECT_EQ(h.SentPaths(), (std::vector<std::string>{"box_data"}));
}

// Steps both settings through full cycles, then repeats the order button under the selection
// screens' order type and finally in a phase where the buttons must be deaf. The steps build on
// one another: each part starts from the setting the part before it left.
TEST_F(BoxInputTest, SortButtonsStepTheSavedSettingInTheirPhasesOnly) {
    ASSERT_TRUE(OpenBox());
    for (int i = 1; i <= 7; ++i) {
        Click(2);
        // The type starts at 0, so seven clicks read 1, 2, 3, 4, 5, 6 and then 0 again; the label
        // has to come from the same index as the saved number.
        EXPECT_EQ(Global()->GetBoxSortType(), i % 7);
        EXPECT_EQ(SortButton(2)->TextLabel()->Text(), MaouRoomBoxSort::kSortTypeText[i % 7]);
    }
    EXPECT_EQ(Oks(), 7);
    for (int i = 1; i <= 4; ++i) {
        Click(3);
        // Four orders wrap the same way, 1, 2, 3, 0, which leaves ascending with monsters first
        // for the click that follows.
        EXPECT_EQ(Global()->GetBoxSortOrder(), i % 4);
        EXPECT_EQ(SortButton(3)->TextLabel()->Text(), MaouRoomBoxSort::kSortOrderText[i % 4]);
    }
    // Heroes first when the order names them.
    Click(3);
    // That click moved the order from 0 to 1, ascending heroes. The type is back at date, so hero
    // 5 (date 40) leads hero 2 (date 70).
    EXPECT_EQ(Order().front(), "5");
    // The selection screens' order only toggles ascending and descending.
    Box().ChangeEventOrder(MaouRoomBoxSort::OrderType::Other);
    Click(3);
    // The saved order was 1, and under this order type a click skips 2 and lands on 3; the next
    // one returns to 1. The caption is then the plain one, naming no group.
    EXPECT_EQ(Global()->GetBoxSortOrder(), 3);
    EXPECT_EQ(SortButton(3)->TextLabel()->Text(), "降順");
    Click(3);
    EXPECT_EQ(Global()->GetBoxSortOrder(), 1);
    // Outside the listed phases nothing moves and nothing plays.
    const auto before = sounds.size();
    Enter(P::MaouRoomPhaseEditStatus);
    Click(2);
    Click(3);
    // Type 0 and order 1 are what the earlier clicks left, so a step by either button would show
    // as a changed number.
    EXPECT_EQ(Global()->GetBoxSortType(), 0);
    EXPECT_EQ(Global()->GetBoxSortOrder(), 1);
    EXPECT_EQ(sounds.size(), before);
}

// Runs without a room, since the filter holds its states by itself. The first part checks the
// packs, the second how single presses change the states.
TEST(BoxFilterPacks, EachPackSetsItsStatesAndAnyOtherValueAllOn) {
    using S = BoxFilterState;
    struct Case {
        int pack;
        S monster, hero, bait;
    };
    for (const Case& c : {Case{0, S::On, S::Off, S::Off}, Case{1, S::Off, S::On, S::Off},
                          Case{2, S::Off, S::Off, S::On}, Case{3, S::On, S::On, S::Off},
                          Case{4, S::On, S::Off, S::On}, Case{5, S::Off, S::On, S::On},
                          Case{6, S::On, S::On, S::On}, Case{7, S::On, S::On, S::On},
                          Case{-1, S::On, S::On, S::On}}) {
        SCOPED_TRACE(c.pack);
        MaouRoomBoxFilter filter;
        // Switched off first so that finding it On afterwards shows that the pack set it, rather
        // than that it was On from the start.
        filter.SetFilterState(BoxFilterType::All, S::Off);
        // 7 and -1 lie outside the packs listed in the table, and the cast passes them through
        // unchanged; they have to end like pack 6, with every filter On.
        filter.SetFilterAllStates(static_cast<BoxFilterPack>(c.pack));
        EXPECT_EQ(filter.GetFilterState(BoxFilterType::All), S::On);
        EXPECT_EQ(filter.GetFilterState(BoxFilterType::Monster), c.monster);
        EXPECT_EQ(filter.GetFilterState(BoxFilterType::Hero), c.hero);
        EXPECT_EQ(filter.GetFilterState(BoxFilterType::Bait), c.bait);
    }
    MaouRoomBoxFilter filter;
    filter.SwitchFilterButton(BoxFilterType::Hero);
    filter.SwitchFilterButton(BoxFilterType::Bait);
    // The count includes the All filter: with Hero and Bait off, All and Monster remain, which
    // makes 2. Switching a single kind off therefore leaves All itself On.
    EXPECT_EQ(filter.GetFilterOnCount(), 2);
    filter.SwitchFilterButton(BoxFilterType::Bait);
    EXPECT_TRUE(filter.IsFilterOn(BoxFilterType::Bait));
    filter.SwitchFilterButton(BoxFilterType::All);
    // Hero was still off at this point, so reaching 4 shows that pressing All turns the kinds back
    // On and does not merely toggle itself.
    EXPECT_EQ(filter.GetFilterOnCount(), 4);
}

// Calls the box directly, without touching the buttons, and checks the three views that must agree
// after a filter change: the entries' order, the greyed ones and the list of cells in the grid.
TEST_F(BoxInputTest, MonstersSwitchedOffGreyBehindTheOthersAndComeBackInTheirPlace) {
    ASSERT_TRUE(OpenBox());
    const Seqs sorted = Order();
    Box().SwitchFilterButton(BoxFilterType::Monster);
    // The shown entries keep their sorted order, 6, 3, 5, 2, 8, and the monsters follow in theirs,
    // 7, 4, 1. Nothing is removed from the data, so an index stays valid from 0 to 7.
    EXPECT_EQ(Order(), (Seqs{"6", "3", "5", "2", "8", "7", "4", "1"}));
    EXPECT_EQ(Greyed(), (Seqs{"7", "4", "1"}));
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(Box().MitigationList()[i].Get(),
                  Box().GetBoxData(static_cast<int>(i))->GetItemObj());
    // A second switch of the same filter undoes the first, and the monsters return to the front of
    // the list rather than staying behind.
    Box().SwitchFilterButton(BoxFilterType::Monster);
    EXPECT_EQ(Order(), sorted);
    EXPECT_TRUE(Greyed().empty());
    // Every kind off: only the entry of no kind still shows.
    for (auto t : {BoxFilterType::Monster, BoxFilterType::Hero, BoxFilterType::Bait})
        Box().SwitchFilterButton(t);
    // The entry of no kind has no filter of its own, so it stays lit and moves to the front while
    // the other seven grey behind it.
    EXPECT_EQ(Order().front(), "8");
    EXPECT_EQ(Greyed().size(), 7u);
    Box().SwitchFilterButton(BoxFilterType::All);
    EXPECT_TRUE(Greyed().empty());
}

// Scene path of the filter buttons' parent; a test appends "All", "Monster", "Hero" or "Bait".
// Moving or renaming an object on this path makes the lookups and taps here miss.
constexpr const char* kFilters = "UI Root/Camera/MaouRoomPanel/PhaseMain/BoxPanel/FilterButtons/";

// Goes through a real tap on the screen, so it covers the link from the touch to the box's filter
// as well as the button's own colour.
TEST_F(BoxInputTest, FilterButtonsSwitchTheirFilterAndShowItsState) {
    ASSERT_TRUE(OpenBox());
    auto* monster = h.Find(std::string(kFilters) + "Monster")
                        ->GetComponent<Qel::Room::MaouRoomBoxFilterButton>();
    ASSERT_TRUE(h.Tap(std::string(kFilters) + "Monster"));
    h.Step();
    EXPECT_EQ(Greyed(), (Seqs{"7", "4", "1"}));
    EXPECT_EQ(monster->DefaultColor(), MaouRoomBox::kFilterOffColor);
    EXPECT_EQ(Oks(), 1);
    ASSERT_TRUE(h.Tap(std::string(kFilters) + "All"));
    h.Step();
    EXPECT_TRUE(Greyed().empty());
    // The tap was on All, yet the Monster button must light again too: a button's colour follows
    // the state of its filter, not just its own presses.
    EXPECT_EQ(monster->DefaultColor(), MaouRoomBox::kFilterOnColor);
}

// Runs of presses on the filter buttons, each from all On, and what the box then shows: the
// shown entries packed first in their sorted order, the others behind them still showing
// their pictures but dimmed and deaf (an empty slot is blank), and each button's plate and
// caption lit exactly while its filter is On.
TEST_F(BoxInputTest, FilterPressesPackTheShownEntriesFirstAndDimTheOthersBehind) {
    ASSERT_TRUE(OpenBox());
    const Seqs sorted = Order();
    // The out list is compared with Greyed() and so must be in display order; the off list is only
    // searched by name, so its order is free.
    struct Case {
        std::vector<const char*> presses;
        Seqs order, out, off;  // off: the buttons then Off
    };
    // In the run of Bait and Monster, what stays shown is 5, 2, 8, and behind them come 7, 4, 1,
    // 6, 3 in sorted order. The order of the presses leaves no trace: Bait was pressed first, yet
    // the monsters come before the items.
    const std::vector<Case> cases{
        {{}, sorted, {}, {}},
        {{"Monster"}, {"6", "3", "5", "2", "8", "7", "4", "1"}, {"7", "4", "1"}, {"Monster"}},
        {{"Hero"}, {"7", "4", "1", "6", "3", "8", "5", "2"}, {"5", "2"}, {"Hero"}},
        {{"Bait", "Monster"},
         {"5", "2", "8", "7", "4", "1", "6", "3"},
         {"7", "4", "1", "6", "3"},
         {"Monster", "Bait"}},
        {{"Monster", "Hero", "Bait"},
         {"8", "7", "4", "1", "6", "3", "5", "2"},
         {"7", "4", "1", "6", "3", "5", "2"},
         {"Monster", "Hero", "Bait"}},
        {{"Hero", "Hero"}, sorted, {}, {}},
        {{"Monster", "Bait", "All"}, sorted, {}, {}},
    };
    const auto dark = Qel::UI::BoxObjData::kDarkColor;
    for (const Case& c : cases) {
        std::string run;
        for (const char* p : c.presses) run += std::string(p) + " ";
        SCOPED_TRACE("presses: " + run);
        // One room serves all the cases, so All is pressed first to clear what the last case
        // switched off. In the first case everything is already On, which also shows that pressing
        // All then changes nothing.
        ASSERT_TRUE(h.Tap(std::string(kFilters) + "All"));
        h.Step();
        for (const char* p : c.presses) {
            ASSERT_TRUE(h.Tap(std::string(kFilters) + p));
            h.Step();
        }
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Greyed(), c.out);
        for (size_t i = 0; i < c.order.size(); ++i) {
            const auto* e = Box().GetBoxData(static_cast<int>(i));
            eng::GameObject* cell = e->GetItemObj();
            SCOPED_TRACE(e->GetBoxSeq());
            // Slot i of the grid holds entry i: no slot between them is left empty.
            EXPECT_EQ(Box().MitigationList()[i].Get(), cell);
            EXPECT_TRUE(cell->ActiveSelf());
            const bool out = std::find(c.out.begin(), c.out.end(), e->GetBoxSeq()) != c.out.end();
            eng::GameObject* image = cell->Find("Image");
            ASSERT_NE(image, nullptr);
            EXPECT_TRUE(image->ActiveSelf()) << "the entry's picture shows";
            EXPECT_EQ(image->GetComponent<eng::ui::TextureWidget>()->GetColor(),
                      out ? dark : eng::Color::White());
            // A dimmed cell stays active and keeps its picture, so its button has to be disabled
            // separately or it would still take taps.
            EXPECT_EQ(cell->GetComponent<eng::ui::Button>()->IsEnabled(), !out);
        }
        for (const char* name : {"All", "Monster", "Hero", "Bait"}) {
            auto* button = h.Find(std::string(kFilters) + name)
                               ->GetComponent<Qel::Room::MaouRoomBoxFilterButton>();
            // The expectation is negative: a button counts as On unless the case lists it, so All,
            // which no case lists, must be lit in every run.
            const bool on = std::find(c.off.begin(), c.off.end(), std::string(name)) == c.off.end();
            EXPECT_EQ(Box().Filter().IsFilterOn(button->FilterType()), on) << name;
            // The sprite's colour is converted to Color32 before the comparison, since the
            // expected constants are of that type.
            EXPECT_EQ(Qel::Color32::From(button->WindowSprite()->GetColor()),
                      on ? MaouRoomBox::kFilterOnColor : MaouRoomBox::kFilterOffColor)
                << name;
            EXPECT_EQ(button->TextLabel()->GetColor(),
                      on ? MaouRoomBox::kFilterOnTextColor : MaouRoomBox::kFilterOffTextColor)
                << name;
        }
    }
}

TEST_F(BoxInputTest, FilterButtonsTakeNoTouchWhileTheMainTutorialRuns) {
    ASSERT_TRUE(OpenBox(false));
    for (const char* name : {"All", "Monster", "Hero", "Bait"})
        EXPECT_FALSE(h.Find(std::string(kFilters) + name)
                         ->GetComponent<Qel::Room::MaouRoomBoxFilterButton>()
                         ->IsEnableTouch())
            << name;
    // The tap itself must land on the button, otherwise the empty list below would prove nothing
    // about the button refusing it.
    ASSERT_TRUE(h.Tap(std::string(kFilters) + "Monster"));
    h.Step();
    EXPECT_TRUE(Greyed().empty());
}

// Adds the pressing side: Bind puts a recording handler on the eight cells, and Hold and
// ReleaseAndTap drive one cell's press by hand. The frame clock is fixed at 30 frames a second, so
// 12 frames are 0.4 s and 18 are 0.6 s, on either side of the half second that opens the sheet.
class BoxLongPressTest : public BoxInputTest {
protected:
    // Every cell bound for the composition's bait choice, in its phase.
    void Bind(P phase = P::MaouRoomPhaseComposeItem,
              MaouRoomBoxSelect::Binding binding = MaouRoomBoxSelect::Binding::ComposeItem) {
        // The phase is entered before the presses because it decides whether a tap or hold counts
        // and where the sheet returns to. The binding should belong to the phase given.
        Enter(phase);
        for (int i = 0; i < 8; ++i) {
            SelectOf(i)->SetEvent(binding, [this](int index) { taps.push_back(index); });
            SelectOf(i)->SetEnabled(true);
        }
    }
    // Leaves the cell pressed: the caller either releases it or relies on the sheet's opening to
    // end the press.
    void Hold(int index, int frames) {
        SelectOf(index)->OnPressStatus();
        h.Step(frames);
    }
    // Ends the press before the click, the order in which a finger lifting off the cell would do
    // it.
    void ReleaseAndTap(int index) {
        SelectOf(index)->OnReleaseStatus();
        Box().GetBoxData(index)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
    }
    // Indexes the tap handlers were called with, in order; an empty list means that no tap got
    // through.
    std::vector<int> taps;
};

TEST_F(BoxLongPressTest, HalfASecondOpensTheSheetOnceAndAShorterPressIsATap) {
    ASSERT_TRUE(OpenBox());
    Bind();
    Hold(2, 12);  // 0.4 s
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseComposeItem);
    ReleaseAndTap(2);
    EXPECT_EQ(taps, (std::vector<int>{2}));
    EXPECT_EQ(Oks(), 1);
    // 0.6 s, pressed by a finger on the cell.
    h.PressAt(h.ScreenPointOf(*Box().GetBoxData(3)->GetItemObj()), 18);
    // The hold itself changes the phase, before the finger lifts. The previous phase is set to a
    // special return phase, not the one the press began in, so that closing the sheet can come
    // back to the bait choice.
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditStatus);
    EXPECT_EQ(Room()->GetPrevPhase(), P::MaouRoomPhaseComposeItemStatusBack);
    EXPECT_EQ(Room()->GetListNum(), 3);
    EXPECT_EQ(Room()->StatusBoxSeq(), Box().GetBoxData(3)->GetBoxSeq());
    // Opening the sheet clears the press, so the hold that goes on behind it cannot open it a
    // second time.
    EXPECT_FALSE(SelectOf(3)->IsPressed());
    h.Release();  // the phase has changed: the release is no tap
    h.Step();
    EXPECT_EQ(taps, (std::vector<int>{2}));
    EXPECT_EQ(Oks(), 1);
}

TEST_F(BoxLongPressTest, TheReturnPhaseAndListIndexFollowThePhaseThePressStartedIn) {
    ASSERT_TRUE(OpenBox());
    using B = MaouRoomBoxSelect::Binding;
    // For the three choices of material the way back is a phase of its own and the list index is
    // the held cell, 1. Evolution and party change go back to the phase they came from, with -1
    // for the index.
    struct Case {
        P phase;
        B binding;
        P back;
        int listNum;
    };
    for (const Case& c :
         {Case{P::MaouRoomPhaseComposeItem, B::ComposeItem, P::MaouRoomPhaseComposeItemStatusBack,
               1},
          Case{P::MaouRoomPhaseSkillComposeItem, B::SkillComposeItem,
               P::MaouRoomPhaseSkillComposeItemStatusBack, 1},
          Case{P::MaouRoomPhaseBoxChangePower, B::ChangePower,
               P::MaouRoomPhaseBoxChangePowerStatusBack, 1},
          Case{P::MaouRoomPhaseEvolveBox, B::Evolution, P::MaouRoomPhaseEvolveBox, -1},
          Case{P::MaouRoomPhaseEditChange, B::EditChange, P::MaouRoomPhaseEditChange, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        Bind(c.phase, c.binding);
        Hold(1, 18);
        EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditStatus);
        EXPECT_EQ(Room()->GetPrevPhase(), c.back);
        // The -1 cases run after three that ended at 1, so the value cannot be a leftover of
        // those.
        EXPECT_EQ(Room()->GetListNum(), c.listNum);
    }
}

TEST_F(BoxLongPressTest, ADragTheTutorialOrASwitchedOffHandlerOpensNothing) {
    ASSERT_TRUE(OpenBox());
    Bind();
    // A drag starting during the hold is a scroll.
    SelectOf(0)->OnPressStatus();
    h.Step(5);
    eng::ui::EventListener::Get(*Box().GetBoxData(0)->GetItemObj())
        .onDragStart(*Box().GetBoxData(0)->GetItemObj());
    // Twenty frames are 0.67 s, more than the half second even without the five before the drag,
    // so a timer still running would have opened the sheet by now.
    h.Step(20);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseComposeItem);
    // A switched-off handler runs no timer.
    SelectOf(1)->SetEnabled(false);
    Hold(1, 20);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseComposeItem);
    // A new binding replaces the old handlers.
    SelectOf(4)->SetEvent(MaouRoomBoxSelect::Binding::Status, nullptr);
    Box().GetBoxData(4)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
    // Cell 4 was bound by Bind to record its taps; since the rebind, a click on it must not reach
    // that handler, and none of the earlier holds left a tap either.
    EXPECT_TRUE(taps.empty());
}

TEST_F(BoxLongPressTest, BeforeTheMainTutorialEndsAHoldNeverOpensTheSheet) {
    ASSERT_TRUE(OpenBox(false));
    Bind();
    // Forty frames are 1.33 s, well over the half second, so the hold is refused because of the
    // tutorial and not for being short.
    Hold(2, 40);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseComposeItem);
    // Nothing opened, so nothing ended the press, and it still reads as held.
    EXPECT_TRUE(SelectOf(2)->IsPressed());
}

// Follows a tap on the box screen itself, where the entry is resolved from the cell's position
// after a new sort. A cell still tied to its old position would name monster 7, the first entry
// before the click.
TEST_F(BoxInputTest, ABoxTapAfterAResortNamesTheFirstEntryOfTheNewOrderAsText) {
    ASSERT_TRUE(OpenBox());
    Click(3);  // ascending heroes: the heroes come first
    ASSERT_EQ(Box().GetBoxData(0)->GetBoxSeq(), "5");
    Box().GetBoxData(0)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
    EXPECT_EQ(Room()->StatusBoxSeq(), "5");
    // The entry was picked from the box and not from a party, hence -1 for the party place.
    EXPECT_EQ(Room()->StatusPartyIndex(), -1);
    EXPECT_TRUE(Room()->GetDecision());
    // With no sheet to open yet the decision is dropped and the box stays.
    h.Step();
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBox);
    EXPECT_FALSE(Room()->GetDecision());
    // Once the phase has changed, a tap does nothing and plays nothing.
    const int oks = Oks();
    Enter(P::MaouRoomPhaseEditStatus);
    // Position 1 holds hero 2 in this order, so a tap that got through would turn the stored
    // sequence from 5 into 2.
    Box().GetBoxData(1)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
    EXPECT_EQ(Room()->StatusBoxSeq(), "5");
    EXPECT_EQ(Oks(), oks);
}

}  // namespace
}  // namespace roomtest
