// Composition on the screen harness with the real box, the compose screens and a scripted
// server: the base and bait choices with the slot rules, the panel's numbers on a five-row
// level table, the confirmation of rare baits, the request's bytes, and the answer's way
// through the result presentation back to the panel.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/view/ApiView.h"
#include "core/CoreHooks.h"
#include "domain/MonsterUtility.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/MonsterGrowthScreens.h"
#include "monster_growth/compose/MaouRoomCompose.h"
#include "monster_growth/compose/MaouRoomComposeCheck.h"
#include "monster_growth/compose/MaouRoomComposeScreen.h"
#include "monster_room/MaouRoomBoxScreenFixture.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "ui/DialogBoxManager.h"
#include "ui/TextColor.h"

namespace roomtest {
namespace {

using Qel::Growth::MaouRoomCompose;
using Qel::Growth::MaouRoomComposeCheck;
using Qel::Growth::MaouRoomComposeScreen;
using Type = MaouRoomCompose::ComposeButtonType;
using Label = MaouRoomCompose::ComposeLabel;

// Levels 1 to 5 of block type 1, stage 0, from 0, 100, 300, 600 and 1000 experience.
const std::string kLevels =
    "level,blockType,rarity,attackBonus,badStatePercent,rareBlockPercent,expFrom,expTo,created,"
    "updated\n"
    "1,1,0,1.0,6,0.5,0,99,x,x\n2,1,0,1.1,7,0.5,100,299,x,x\n3,1,0,1.2,8,0.5,300,599,x,x\n"
    "4,1,0,1.3,9,0.5,600,999,x,x\n5,1,0,1.4,10,0.5,1000,1000,x,x\n";

// Builds one box entry as a JSON object. Every value goes out as a string, numbers and the
// favourite flag included, and the fields no test varies (skill level, plus, party flag, date) are
// fixed in the template.
std::string Entry(const std::string& seq, const std::string& kind, int id, int lv, int limit,
                  int exp, bool favourite = false) {
    // The two raw literals are joined into one format string before fmt sees it. A doubled brace
    // stands for one literal brace and a single pair is a placeholder, so a new field needs both
    // its placeholder and its argument in the same order.
    return fmt::format(
        R"({{"boxseq":"{}","boxkind":"{}","id":"{}","lv":"{}","lvlimit":"{}","exp":"{}",)"
        R"("skilllv":"1","plus":"0","partyflg":"0","getdate":"0","favoriteflg":"{}"}})",
        seq, kind, id, lv, limit, exp, favourite ? "1" : "0");
}

// Monsters 1 (level 2 of 5), 2 (at its limit), 3 (favourite, one below); composition baits 4
// to 7, 11 and 13 (bait 11 rank 1, 12 rank 3, 13 rank 5), an evolution bait 8, a skill bait
// 9, a favourite 10, a hero 12.
const std::vector<std::string> kBox = {
    Entry("1", "2", 1, 2, 5, 100),       Entry("2", "2", 1, 5, 5, 1000),
    Entry("3", "2", 1, 4, 5, 600, true), Entry("4", "3", 11, 1, 1, 200),
    Entry("5", "3", 11, 1, 1, 50),       Entry("6", "3", 12, 1, 1, 5000),
    Entry("7", "3", 12, 1, 1, 0),        Entry("8", "3", 1, 1, 1, 0),
    Entry("9", "3", 21, 1, 1, 0),        Entry("10", "3", 11, 1, 1, 100, true),
    Entry("11", "3", 13, 1, 1, 0),       Entry("12", "1", 1, 1, 1, 0),
    Entry("13", "3", 11, 1, 1, 0)};

// Joins the entries with commas and adds no brackets, so the result fits inside an array the
// caller writes. No entries give an empty string, and the first entry gets no comma because the
// output is still empty then.
std::string BoxList(const std::vector<std::string>& entries) {
    std::string out;
    for (const auto& e : entries) out += (out.empty() ? "" : ",") + e;
    return out;
}

// Opens the room on the box above with the base choice showing, so each test starts by choosing a
// base. The helpers drive the screen by cell taps and its click handlers and then wait for the
// phase that should follow; they return an AssertionResult so that the calling test can stop on a
// failure.
class MaouRoomComposeTest : public BoxScreenFixture {
protected:
    void SetUp() override {
        BoxScreenFixture::SetUp();
        // The compose screens go into the shared factories and the advice flag is set before
        // Build, so that the room is built with both.
        Qel::Growth::InstallComposeScreens(Qel::Room::MaouRoomScreenFactories::Get());
        // The hook is shared by the whole process. Its old value is kept here and put back in
        // TearDown, or later tests would also see the main tutorial as finished.
        savedTutorialEnd_ = Qel::CoreHooks::Get().isEndMainTutorial;
        Qel::CoreHooks::Get().isEndMainTutorial = [] { return std::optional<bool>(true); };
        withAdvice = true;
        Build();
        // The thresholds of this table carry the expected numbers of the tests: entry 1 with 100
        // experience stands exactly at the start of level 2, which ends at 299.
        ASSERT_TRUE(Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvMonsterLevel(
            kLevels));
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // A manager left from an earlier test is used again, and one is created only when there is
        // none.
        if (!Qel::TutorialManager::Instance())
            eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
        Qel::TutorialManager::Instance()->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
        Qel::TutorialManager::Instance()->SetSubState(Qel::TutorialType::SubMonsterStrongly, true);
        // Far above the highest cost in these tests, 5400, so a shortage of power shows only where
        // a test lowers the value itself.
        info->SetPower(100000);
        ASSERT_TRUE(Open(MaouRoomPanelManager::DestinationType::Top,
                         BoxAnswer(static_cast<int>(kBox.size()), 100, BoxList(kBox))));
        Enter(P::MaouRoomPhaseComposeMonsterInit);
        ASSERT_TRUE(At(P::MaouRoomPhaseComposeMonster));
    }
    void TearDown() override {
        // The hook is restored before the base fixture takes its own part down, while the saved
        // function is still a live member.
        Qel::CoreHooks::Get().isEndMainTutorial = savedTutorialEnd_;
        BoxScreenFixture::TearDown();
    }
    ::testing::AssertionResult At(P phase) {
        // Steps the harness until the room reports the phase, with 200 as the limit. The phase's
        // name goes along as the description of what was awaited.
        return h.StepUntil([&] { return Room()->GetPhase() == phase; }, 200,
                           std::string(Qel::Room::PhaseName(phase)));
    }
    MaouRoomComposeScreen& ComposeScreen() { return *MaouRoomComposeScreen::Of(*Room()); }
    MaouRoomCompose& Compose() { return ComposeScreen().Compose(); }
    bool Enabled(const std::string& seq) {
        return Cell(seq)->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled();
    }
    // A cell without a Limit child counts as not at its limit, the same as one whose child is
    // inactive.
    bool Limit(const std::string& seq) {
        eng::GameObject* limit = Cell(seq)->GetItemObj()->Find("Limit");
        return limit && limit->ActiveSelf();
    }
    // Gives the slots by position, with a dash for an empty one, so a comparison catches a bait in
    // the wrong slot as well as a missing one.
    std::vector<std::string> Slots() {
        std::vector<std::string> out;
        for (const auto& s : Compose().TopObjects()) out.push_back(s.Empty() ? "-" : s.boxseq);
        return out;
    }
    // The entries carrying a check mark; baits only when asked (the bait box hides the base).
    std::vector<std::string> Checked(bool baitsOnly = false) {
        std::vector<std::string> out;
        for (const auto& e : Box().GetBoxObjData())
            if (e->GetCheckActive() &&
                (!baitsOnly ||
                 e->GetItemAttribute() == Qel::Domain::Box::ItemAttribute::ItemAttributeItem))
                out.push_back(e->GetBoxSeq());
        // Sorting makes the result independent of the box's current order. The numbers are
        // compared as text, so "11" and "13" come before "4" in the expected lists.
        std::sort(out.begin(), out.end());
        return out;
    }
    ::testing::AssertionResult ChooseBase(const std::string& seq) {
        TapCell(seq);
        return At(P::MaouRoomPhaseCompose);
    }
    ::testing::AssertionResult OpenBaits(int slot) {
        // A slot from 0 to 4 opens the box for that slot alone; -1 opens it in bulk mode, where
        // taps fill the free slots.
        ComposeScreen().OnClickItem(slot);
        return At(P::MaouRoomPhaseComposeItem);
    }
    // Bulk mode from the panel: the slots cleared, these baits tapped, back on the panel.
    ::testing::AssertionResult Pick(const std::vector<std::string>& seqs) {
        if (auto r = OpenBaits(-1); !r) return r;
        // Clearing first makes the result depend on the given list alone. Without it, tapping a
        // bait left from an earlier pick would release it instead of choosing it.
        ComposeScreen().OnClickItemClear();
        for (const auto& s : seqs) TapCell(s);
        // Bulk mode stays in the box after each tap, so it takes the decision to return to the
        // panel. An empty list passes through here too and leaves five empty slots.
        ComposeScreen().OnClickItemDecision();
        return At(P::MaouRoomPhaseCompose);
    }
    int Count(Qel::SE_PUZZLE se) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), se));
    }
    // A missing label gives a text no expectation uses, so the test fails with a readable
    // difference instead of following a null pointer.
    static std::string Text(eng::ui::Label* l) { return l ? l->Text() : "<none>"; }
    static eng::Color ColorOf(eng::ui::Label* l) { return l ? l->color : eng::Color{}; }

private:
    std::function<std::optional<bool>()> savedTutorialEnd_;
};

// Checks which cells can be tapped in the two choices. Entry 2 is at level 5 of 5 and is refused
// as a base with its limit mark shown, while entry 3 at level 4 of 5 is accepted although it is a
// favourite.
TEST_F(MaouRoomComposeTest, TheBaseIsAMonsterBelowItsLimitAndTheBaitsAreCompositionBaits) {
    EXPECT_TRUE(Enabled("1"));
    EXPECT_TRUE(Enabled("3")) << "a favourite one level below its limit may be the base";
    EXPECT_FALSE(Enabled("2"));
    EXPECT_TRUE(Limit("2"));
    EXPECT_FALSE(Limit("1"));
    ASSERT_TRUE(ChooseBase("1"));
    EXPECT_EQ(Compose().Base().boxseq, "1");
    // The base carries a check mark of its own, which is why later tests ask for the marks of
    // baits only.
    EXPECT_EQ(Checked(), std::vector<std::string>{"1"});
    EXPECT_EQ(Text(Compose().Base().level.Get()), "Lv.2");

    ASSERT_TRUE(OpenBaits(-1));
    for (const char* bait : {"4", "5", "6", "7", "11", "13"}) EXPECT_TRUE(Enabled(bait)) << bait;
    // Favourite, evolution and skill baits never are.
    for (const char* other : {"8", "9", "10"}) EXPECT_FALSE(Enabled(other)) << other;
    EXPECT_TRUE(ComposeScreen().Compose().BoxWindow()->ActiveSelf()) << "the bulk window shows";
    // The composition baits lead the box, the evolution bait behind them, on opening and
    // after a sort in the box.
    for (bool resorted : {false, true}) {
        // The first pass reads the order as the box opened, the second after an explicit sort for
        // the same phase; both must put the composition baits first.
        SCOPED_TRACE(resorted);
        if (resorted) Box().UpdateBoxObjectDataWithSort(P::MaouRoomPhaseComposeItem);
        std::vector<std::string> order;
        for (const auto& e : Box().GetBoxObjData()) order.push_back(e->GetBoxSeq());
        const auto at = [&](const std::string& seq) {
            // An entry that is not in the list gets the list's size as its position, so a bait
            // missing from the box fails the comparison below instead of passing unnoticed.
            return std::find(order.begin(), order.end(), seq) - order.begin();
        };
        // Entry 10 belongs here although it cannot be tapped: being a favourite disables the cell
        // but does not move it out of the group of composition baits.
        for (const char* bait : {"4", "5", "6", "7", "10", "11", "13"})
            EXPECT_LT(at(bait), at("8")) << bait;
        EXPECT_LT(at("8"), at("9"));
    }
}

// Follows one run of taps through bulk mode and then single mode. The state carries over from step
// to step, so the rows of both tables depend on their order.
TEST_F(MaouRoomComposeTest, SlotsFillInTapOrderAndSingleModeReplacesMovesOrEmpties) {
    ASSERT_TRUE(ChooseBase("1"));
    using V = std::vector<std::string>;
    ASSERT_TRUE(OpenBaits(-1));
    struct Step {
        const char* tap;
        V slots;
    };
    // The second tap on 5 releases it and leaves a gap at slot 1. Bait 7 then takes that gap, the
    // first free slot, and not the one after 6. The last tap on 5 finds all five slots taken and
    // changes nothing.
    const Step bulk[] = {
        {"4", {"4", "-", "-", "-", "-"}},    {"5", {"4", "5", "-", "-", "-"}},
        {"6", {"4", "5", "6", "-", "-"}},    {"5", {"4", "-", "6", "-", "-"}},
        {"7", {"4", "7", "6", "-", "-"}},    {"11", {"4", "7", "6", "11", "-"}},
        {"13", {"4", "7", "6", "11", "13"}}, {"5", {"4", "7", "6", "11", "13"}},
    };
    for (const Step& s : bulk) {
        TapCell(s.tap);
        EXPECT_EQ(Slots(), s.slots) << "after " << s.tap;
    }
    EXPECT_EQ(Compose().ConvertCount(), 5);
    // The base's own mark is left out by the flag, so exactly the five slotted baits remain.
    EXPECT_EQ(Checked(true), (V{"11", "13", "4", "6", "7"})) << "a sixth is not checked";
    EXPECT_EQ(Text(Compose().BoxLabel(Label::Num)), "5/5");
    ComposeScreen().OnClickItemDecision();
    ASSERT_TRUE(At(P::MaouRoomPhaseCompose));

    struct Single {
        int slot;
        const char* tap;
        V slots;
        V checked;
    };
    const Single single[] = {
        // A new bait replaces slot 2's, which loses its mark.
        {2, "5", {"4", "7", "5", "11", "13"}, {"11", "13", "4", "5", "7"}},
        // Slot 3's bait moves to slot 0; slot 0's loses its mark.
        {0, "11", {"11", "7", "5", "-", "13"}, {"11", "13", "5", "7"}},
        // Slot 0's own bait empties it.
        {0, "11", {"-", "7", "5", "-", "13"}, {"13", "5", "7"}},
    };
    // Each row starts from the slots the row before left. The marks are compared along with the
    // slots because a replaced or moved bait has to lose or keep its mark in step with them.
    for (const Single& s : single) {
        ASSERT_TRUE(OpenBaits(s.slot));
        TapCell(s.tap);
        ASSERT_TRUE(At(P::MaouRoomPhaseCompose)) << "a single tap closes the box";
        EXPECT_EQ(Slots(), s.slots);
        EXPECT_EQ(Checked(true), s.checked);
    }
    // A sort in the bait box moves the entries; the replaced bait is still the one unchecked.
    ASSERT_TRUE(OpenBaits(1));
    // Changing the order between opening the box and tapping makes any remembered list position
    // stale, so the mark can only be removed correctly by finding the replaced bait again.
    Box().Sort().SetOrderType(Qel::Room::MaouRoomBoxSort::OrderType::All);
    Box().UpdateBoxObjectDataWithSort(P::MaouRoomPhaseComposeItem);
    // Bait 6 is free at this point because the first single row replaced it in slot 2. Here it
    // takes slot 1 from bait 7.
    TapCell("6");
    ASSERT_TRUE(At(P::MaouRoomPhaseCompose));
    EXPECT_EQ(Slots(), (V{"-", "6", "5", "-", "13"}));
    EXPECT_EQ(Checked(true), (V{"13", "5", "6"}));

    ASSERT_TRUE(OpenBaits(-1));
    // Clearing acts at once, without a decision: slots and bait marks are empty while the box is
    // still open.
    ComposeScreen().OnClickItemClear();
    EXPECT_EQ(Slots(), V(5, "-"));
    EXPECT_EQ(Checked(true), V{});
    for (const auto& s : Compose().TopObjects())
        EXPECT_FALSE(s.backSprite->Owner().ActiveSelf()) << "no plus mark after clearing";
}

// Covers the way back from a bait's status sheet: a slotted bait that became a favourite there
// must lose its slot, its mark and its enabled cell together.
TEST_F(MaouRoomComposeTest, ABaitMadeFavouriteOnItsSheetLeavesItsSlot) {
    ASSERT_TRUE(ChooseBase("1"));
    ASSERT_TRUE(Pick({"4", "5"}));
    ASSERT_TRUE(OpenBaits(-1));
    // The flag is set on the entry directly and the room is sent to the phase that handles the
    // return, so the sheet itself is never opened.
    Cell("4")->SetFavorite("1");
    // The room refers to the entry by its index in the box, which is looked up now because the
    // order of the box does not follow the sequence numbers.
    Room()->SetListNum(Box().SearchBoxDataIndex("4"));
    Room()->SetPhase(P::MaouRoomPhaseComposeItemStatusBack);
    ASSERT_TRUE(At(P::MaouRoomPhaseComposeItem));
    // Bait 5 stays in slot 1. The slots do not close up when one before them becomes empty.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "5", "-", "-", "-"}));
    EXPECT_FALSE(Enabled("4"));
    EXPECT_FALSE(Cell("4")->GetCheckActive());
    EXPECT_EQ(Compose().ConvertCount(), 1);
}

// Checks the preview against the level table. Base 1 has 100 experience at level 2 and level 3
// starts at 300, so 200 are missing with no gain.
TEST_F(MaouRoomComposeTest, ThePanelShowsWhatTheBaitsWouldGiveAndWhatTheyCost) {
    ASSERT_TRUE(ChooseBase("1"));
    const eng::Color white{1, 1, 1, 1};
    struct Case {
        const char* name;
        std::vector<std::string> baits;
        const char* toNext;
        float bar;
        const char* obtained;
        const char* cost;
        bool start;
    };
    // The two paid rows agree on 6 power for each point: 200 cost 1200, and 900 cost 5400. Bait 6
    // is worth 5000, but the base can only go from 100 to 1000. Bait 7 gives nothing and costs
    // nothing, yet a filled slot is enough to enable Start.
    const Case cases[] = {
        {"no bait", {}, "200", 0.f, "0", "0", false},
        {"worth nothing", {"7"}, "200", 0.f, "0", "0", true},
        // 200 at level 2: one level up, the new level's whole span to go, the bar empty.
        {"one level", {"4"}, "300", 0.f, "200", "1200", true},
        // Past the limit of 5: the gain is capped at 900 and paid on that.
        {"past the limit", {"6"}, "0", 1.f, "900", "5400", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Pick(c.baits));
        EXPECT_EQ(Text(Compose().GetExpLabel()), c.toNext);
        EXPECT_FLOAT_EQ(Compose().ExpBar()->Value(), c.bar);
        EXPECT_EQ(Text(Compose().CostLabel(0)), c.obtained);
        EXPECT_EQ(Text(Compose().CostLabel(1)), c.cost);
        // White on every row because the power of 100000 covers even the highest cost.
        EXPECT_EQ(ColorOf(Compose().CostLabel(1)), white);
        EXPECT_EQ(Compose().Button(Type::Start).btn->IsEnabled(), c.start);
    }
    // Reads what the last row left: bait 6 is still picked, so the level after is 5 and is written
    // in the gain colour in front of the limit.
    EXPECT_EQ(Text(Compose().Param(1).level.Get()),
              Qel::TextColor::ColorCodeString(Qel::TextColor::Plus(), "5") + "/5");
    EXPECT_EQ(Text(Compose().BoxLabel(Label::Level)),
              Qel::TextColor::ColorCodeString(Qel::TextColor::Plus(), "5") + "/5");
    // No level change: the after attack stays white.
    ASSERT_TRUE(Pick({"5"}));
    // Bait 5 adds 50, which makes 150 and stays within level 2 (100 to 299). The attack is
    // therefore unchanged and white, while the gained experience is still shown in the gain
    // colour.
    EXPECT_EQ(ColorOf(Compose().Param(1).attack.Get()), white);
    EXPECT_EQ(ColorOf(Compose().CostLabel(0)), Qel::TextColor::Plus());

    // The power to pay exactly the cost allows Start; one less shows the shortage.
    ASSERT_TRUE(Pick({"4"}));
    info->SetPower(1200);
    // The panel is computed again after each change of power, since the expectations read what it
    // last worked out.
    Compose().UpdateComposeData();
    EXPECT_TRUE(Compose().Button(Type::Start).btn->IsEnabled());
    info->SetPower(1199);
    Compose().UpdateComposeData();
    EXPECT_FALSE(Compose().Button(Type::Start).btn->IsEnabled());
    EXPECT_EQ(ColorOf(Compose().CostLabel(1)), Qel::TextColor::Shortage());
}

// The after plate as a player sees it: its level and attack drawn while the baits give
// experience, gone with no bait or baits worth nothing.
TEST_F(MaouRoomComposeTest, TheAfterPlateShowsWhatTheBaitsWouldGive) {
    ASSERT_TRUE(ChooseBase("1"));
    // Index 1 is the plate for the base after composition. The reference is kept through all the
    // picks below, which change its labels in place.
    const auto& after = Compose().Param(1);
    ASSERT_TRUE(after.level.Get() && after.attack.Get());
    // Pixels of the label's own colour inside its rectangle, as drawn now (the after plate's
    // white, or the attack's gain colour).
    auto inked = [&](eng::ui::Label* label, eng::Color ink) {
        // Takes a new frame on every call, so a count belongs to the state at that moment and two
        // calls can be compared.
        qeltest::FrameCapture frame(h);
        // EXPECT is used because this lambda returns a number, and the ASSERT macros can only
        // return from a function without a result.
        EXPECT_TRUE(frame.Capture());
        const auto rect = qeltest::UiProbe::ScreenRect(label->Owner());
        if (!rect) return -1;
        int n = 0;
        for (float x = rect->x; x < rect->x + rect->w; x += 1)
            for (float y = rect->y; y < rect->y + rect->h; y += 1)
                n += !qeltest::Differs(frame.At({x, y}), ink, 24);
        return n;
    };
    ASSERT_TRUE(Pick({}));
    h.Step();
    EXPECT_FALSE(after.level->Owner().ActiveInHierarchy());
    EXPECT_FALSE(after.attack->Owner().ActiveInHierarchy());
    const eng::Color white{1, 1, 1, 1}, plus = Qel::TextColor::Plus();
    // The background behind a hidden label may already hold pixels of the same colour. These
    // counts are therefore the baseline, and the label counts as drawn only when more pixels
    // match.
    const int levelHidden = inked(after.level.Get(), white);
    const int attackHidden = inked(after.attack.Get(), plus);

    // 200 experience takes level 2 to 3; the attack at level 3 is white only when unchanged.
    ASSERT_TRUE(Pick({"4"}));
    h.Step();
    for (eng::ui::Label* l : {after.level.Get(), after.attack.Get()})
        EXPECT_TRUE(l->Owner().ActiveInHierarchy()) << l->Owner().Name();
    EXPECT_EQ(Text(after.level.Get()),
              Qel::TextColor::ColorCodeString(Qel::TextColor::Plus(), "3") + "/5");
    EXPECT_EQ(Text(after.attack.Get()),
              std::to_string(Qel::Domain::Monster::MonsterUtility::GetAttack(1, 2, 0)));
    EXPECT_EQ(ColorOf(after.attack.Get()), plus);
    // An active object with the right text could still be covered or transparent, which the checks
    // above would not notice. Comparing drawn pixels closes that gap.
    EXPECT_GT(inked(after.level.Get(), white), levelHidden) << "the level after is not drawn";
    EXPECT_GT(inked(after.attack.Get(), plus), attackHidden) << "the attack after is not drawn";

    ASSERT_TRUE(Pick({"7"}));  // worth nothing: the base alone again
    h.Step();
    EXPECT_FALSE(after.level->Owner().ActiveInHierarchy());
    EXPECT_FALSE(after.attack->Owner().ActiveInHierarchy());
}

// Baits 6 and 7 have id 12 and rank 3, bait 11 has id 13 and rank 5; these need a confirmation,
// the rank 1 baits do not. The first case therefore shows two cells for four baits and the second
// shows all three.
TEST_F(MaouRoomComposeTest, RareBaitsAreConfirmedInSlotOrderAboutTheCentre) {
    ASSERT_TRUE(ChooseBase("1"));
    auto& check = *MaouRoomComposeCheck::Of(*Room());
    struct Case {
        std::vector<std::string> baits;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {{"4", "6", "5", "7"}, {52.5f, -52.5f}},
        {{"6", "7", "11"}, {0.f, 105.f, -105.f}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Pick(c.baits));
        // Kept to prove that answering no returns to the panel with the same baits in the same
        // slots.
        const auto before = Slots();
        ComposeScreen().OnClickCompose();
        ASSERT_TRUE(At(P::MaouRoomPhaseComposeCheck));
        int shown = 0;
        for (const auto& item : check.Items()) {
            if (!item.main->ActiveSelf()) continue;
            // Stops the test before the index below could run past the expected positions when too
            // many cells are shown. The count after the loop catches too few.
            ASSERT_LT(static_cast<size_t>(shown), c.xs.size());
            EXPECT_FLOAT_EQ(item.main->LocalPosition().x, c.xs[static_cast<size_t>(shown++)]);
        }
        EXPECT_EQ(shown, static_cast<int>(c.xs.size()));
        ComposeScreen().OnClickComposeNo();
        ASSERT_TRUE(At(P::MaouRoomPhaseCompose));
        EXPECT_EQ(Slots(), before);
    }
    // An odd count puts the first cell at the centre and the others in pairs 105 apart, first on
    // the positive side.
    EXPECT_EQ(MaouRoomComposeCheck::EntryOffsets(5),
              (std::vector<float>{0.f, 105.f, -105.f, 210.f, -210.f}));
    // An even count has no centre cell: the first pair stands half a step out at 52.5, the next a
    // whole step further at 157.5.
    EXPECT_EQ(MaouRoomComposeCheck::EntryOffsets(4),
              (std::vector<float>{52.5f, -52.5f, 157.5f, -157.5f}));
    EXPECT_EQ(Count(Qel::SE_PUZZLE::SE_COMPOSE_DECREASE_POWER), 0) << "nothing sent";
}

// Takes a composition through a lost request, a retry and the presentation. Bait 4 is tapped first
// but into slot 4, and bait 5 later into slot 1, so tap order and slot order differ and the
// request shows which one is used.
TEST_F(MaouRoomComposeTest, TheRequestListsTheBaitsInSlotOrderAndTheAnswerShowsTheGrownBase) {
    ASSERT_TRUE(ChooseBase("1"));
    ASSERT_TRUE(OpenBaits(4));
    TapCell("4");
    ASSERT_TRUE(At(P::MaouRoomPhaseCompose));
    ASSERT_TRUE(OpenBaits(1));
    TapCell("5");
    ASSERT_TRUE(At(P::MaouRoomPhaseCompose));
    // The base grown to level 3, the baits gone; no player status in the answer.
    std::vector<std::string> after = {Entry("1", "2", 1, 3, 5, 350),
                                      Entry("2", "2", 1, 5, 5, 1000)};
    // The two scripted outcomes are used in turn: the first request gets lost and the retry
    // receives the answer.
    h.Lose(Kind::SynthesisReinforceExec);
    h.Answer(Kind::SynthesisReinforceExec,
             R"({"power":"777","maxbox":"100","num":"2","boxlist":[)" + BoxList(after) + "]}");
    ComposeScreen().OnClickCompose();
    EXPECT_EQ(Count(Qel::SE_PUZZLE::SE_COMPOSE_DECREASE_POWER), 1) << "no rare bait: sent at once";
    ASSERT_TRUE(At(P::MaouRoomPhaseComposeSendLoading));
    auto* view = Qel::API::View::ApiView::Instance();
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return view->Dialog() && view->Dialog()->IsShown(); },
                                       "the error dialog"));
    // Further steps with the dialog open show that the phase really holds and was not merely
    // caught on its way through.
    h.Step(10);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseComposeSendLoading) << "a failure waits";
    EXPECT_FALSE(ComposeScreen().IsEndComposeExec());
    const auto sent = h.LastSent(Kind::SynthesisReinforceExec);
    ASSERT_TRUE(sent);
    // The item list is itself JSON text inside a JSON string, hence the escaped quotes. Bait 5
    // from slot 1 comes before bait 4 from slot 4, and the empty slots leave no element.
    EXPECT_EQ(sent->Json(),
              R"({"monsterseq":"1","itemlist":"[{\"boxseq\":\"5\"},{\"boxseq\":\"4\"}]"})");

    // The button's label means retry. Tapping it sends the request again, and this time the
    // scripted answer arrives.
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(h.StepUntilWithAnswers(
        [&] { return Room()->GetPhase() == P::MaouRoomPhaseComposeDirect; }, "the presentation"));
    // The power stands at the top level of this answer, with no player status around it, and must
    // still reach the header's data.
    EXPECT_EQ(info->GetPower(), 777u);
    EXPECT_FLOAT_EQ(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelAnimation)->Alpha(), 1.f)
        << "the presentation's panel is shown at once";
    const auto& materials = Room()->MonsterAnimResInfoList();
    // The list keeps five places whatever was used. The two baits are moved to the front in slot
    // order, and the places behind them have id and kind 0.
    ASSERT_EQ(materials.size(), 5u);
    EXPECT_EQ((std::vector<int>{materials[0].id, materials[1].id, materials[2].id}),
              (std::vector<int>{11, 11, 0}));
    EXPECT_EQ((std::vector<int>{materials[0].kind, materials[1].kind, materials[2].kind}),
              (std::vector<int>{3, 3, 0}));
    EXPECT_EQ(Room()->MonsterAnimInfo().GetLevel(1), 3);
    // The presentation ends with messages that wait for the player, so the condition itself moves
    // them on, one call for each step, and looks at the phase only once the message window has
    // ended.
    ASSERT_TRUE(h.StepUntil(
        [&] {
            if (advice->IsEndMessageWindow()) return Room()->CheckPhase(P::MaouRoomPhaseCompose);
            advice->NextMessage();
            return false;
        },
        1500, "back on the panel"));
    // The base stays chosen with its new level although the whole box was replaced by the answer.
    // The slots are empty because their baits no longer exist.
    EXPECT_EQ(Compose().Base().boxseq, "1");
    EXPECT_EQ(Text(Compose().Base().level.Get()), "Lv.3");
    EXPECT_EQ(Slots(), std::vector<std::string>(5, "-"));
    EXPECT_EQ(Checked(), std::vector<std::string>{"1"});
    EXPECT_EQ(Box().GetBoxObjData().size(), 2u);
    EXPECT_TRUE(Room()->Lessons().IsEndComposeExec());
}

// Plays the tutorial's part by calling the room's lesson functions directly: first everything is
// turned off, then one control is turned on again, and the test checks that nothing else came back
// with it.
TEST_F(MaouRoomComposeTest, TheLessonGuidesTheSlotsButtonsAndCountsTheChecks) {
    const auto& lessons = Room()->Lessons();
    // The functions are checked for being set before they are called, so a screen that did not
    // bind them fails here with a clear message.
    ASSERT_TRUE(lessons.SetAllComposeSelectBaseDisabled && lessons.IsEndComposeExec &&
                lessons.GetBoxDataCheckCount && lessons.GuideBoxDataList);
    ASSERT_TRUE(ChooseBase("1"));
    lessons.SetAllComposeSelectBaseDisabled();
    for (const auto& slot : Compose().TopObjects()) {
        EXPECT_FALSE(slot.button->IsEnabled());
        EXPECT_EQ(slot.bgSprite->color, MaouRoomCompose::BgSpriteDarkColor.ToColor());
    }
    EXPECT_FALSE(Compose().Button(Type::BulkAdd).btn->IsEnabled());
    lessons.GuideComposeSelectBulkAddEnabled(true);
    EXPECT_TRUE(Compose().Button(Type::BulkAdd).btn->IsEnabled());
    ASSERT_TRUE(OpenBaits(-1));
    lessons.SetAllBoxDataListDisabled();
    // The arguments are a box kind and an id. Kind 3 with id 12 matches entries 6 and 7; bait 4
    // has the same kind but id 11 and stays disabled.
    lessons.GuideBoxDataList(3, 12);
    EXPECT_TRUE(Enabled("6"));
    EXPECT_TRUE(Enabled("7"));
    EXPECT_FALSE(Enabled("4"));
    TapCell("6");
    // The checked base is not counted, only the bait.
    EXPECT_EQ(lessons.GetBoxDataCheckCount(), 1);
    lessons.SetAllComposeSelectBaitButtonDisabled();
    lessons.GuideComposeSelectBaitDecisionButton();
    auto* window = Compose().BoxWindow();
    EXPECT_FALSE(window->Find("ClearButton")->GetComponent<eng::ui::Button>()->IsEnabled());
    EXPECT_TRUE(window->Find("DecisionButton")->GetComponent<eng::ui::Button>()->IsEnabled());
    EXPECT_FALSE(lessons.IsEndComposeExec());
    // Calls the button's own handler instead of the screen's method, which would work even if the
    // button were not connected to it.
    window->Find("DecisionButton")->GetComponent<eng::ui::Button>()->onClick();
    ASSERT_TRUE(At(P::MaouRoomPhaseCompose)) << "the decision button is bound";
}

TEST_F(MaouRoomComposeTest, DuringTheMainTutorialEveryWayBackToThePanelTurnsStartOff) {
    ASSERT_TRUE(ChooseBase("1"));
    ASSERT_TRUE(Pick({"4"}));
    // Exactly the cost of bait 4, the lowest power that still enables Start. The preview alone
    // would therefore leave the button on.
    info->SetPower(1200);
    Compose().UpdateComposeData();
    ASSERT_TRUE(Compose().Button(Type::Start).btn->IsEnabled());
    // Outside the tutorial the panel keeps what the preview allowed.
    Room()->SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelCompose,
                                     P::MaouRoomPhaseCompose);
    EXPECT_TRUE(Compose().Button(Type::Start).btn->IsEnabled());
    // Lets the change of panel finish before the next part begins, so the two changes do not
    // overlap.
    ASSERT_TRUE(At(P::MaouRoomPhaseCompose));
    // In the tutorial's composition step the lesson decides when Start may be pressed. A
    // manager of its own: the state only ever moves forward.
    eng::Destroy(&Qel::TutorialManager::Instance()->Owner());
    // A step passes between destroying the old manager and adding the new one, so that the old one
    // is gone before its replacement starts.
    h.Step();
    eng::GameObject::Create("Tutorial")
        ->AddComponent<Qel::TutorialManager>()
        ->SetMainState(Qel::MainTutorialState::Compose);
    // Going to the bait box must leave the button alone; only a change to the compose panel turns
    // it off.
    Room()->SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                     P::MaouRoomPhaseComposeItem);
    EXPECT_TRUE(Compose().Button(Type::Start).btn->IsEnabled()) << "another panel";
    Room()->SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelCompose,
                                     P::MaouRoomPhaseCompose);
    // Read straight after the call and before the fade has ended, so Start is already off while
    // the panel is coming back.
    EXPECT_FALSE(Compose().Button(Type::Start).btn->IsEnabled());
    ASSERT_TRUE(At(P::MaouRoomPhaseCompose));
}

TEST_F(MaouRoomComposeTest, AnAnswerWithoutTheBaseReturnsToTheBaseChoice) {
    ASSERT_TRUE(ChooseBase("1"));
    ASSERT_TRUE(OpenBaits(4));
    TapCell("4");
    ASSERT_TRUE(At(P::MaouRoomPhaseCompose));
    // Only entry 2 comes back, so the base that was just used is missing from the new box and the
    // panel has nothing to show.
    h.Answer(Kind::SynthesisReinforceExec, R"({"power":"5","maxbox":"100","num":"1","boxlist":[)" +
                                               Entry("2", "2", 1, 5, 5, 1000) + "]}");
    ComposeScreen().OnClickCompose();
    // Messages are skipped and the phase is checked in the same step, so the test does not depend
    // on whether a message is still open when the base choice appears.
    ASSERT_TRUE(h.StepUntilWithAnswers(
        [&] {
            if (!advice->IsEndMessageWindow()) advice->NextMessage();
            return Room()->CheckPhase(P::MaouRoomPhaseComposeMonster);
        },
        "the base choice"));
    // A bait in the last slot alone: one element, the empty slots left out.
    const auto sent = h.LastSent(Kind::SynthesisReinforceExec);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Json(), R"({"monsterseq":"1","itemlist":"[{\"boxseq\":\"4\"}]"})");
    // Base marks are included in this call, so an empty list means that neither the old base nor a
    // bait is still chosen.
    EXPECT_EQ(Checked(), std::vector<std::string>{});
}

}  // namespace
}  // namespace roomtest
