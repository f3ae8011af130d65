// The conversion on the room's layout with the real box and box screen and the scripted
// server: the toggle entering it with the selection rule, the box window's totals and
// projection, clear and an empty decision, the confirmation's question and cells, no and
// yes, the request's body, the result loading that removes the entries, and a rank-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/HeroEventTables.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "masterdata/MasterCsvManager.h"
#include "monster_growth/convert/MaouRoomConvert.h"
#include "monster_room/MaouRoomBoxScreenFixture.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "ui/LevelUpDialog.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/TextColor.h"

namespace roomtest {
namespace {

using Qel::Growth::MaouRoomConvert;
using Qel::Growth::MaouRoomConvertButton;
using ConvertKind = MaouRoomConvert::ConvertType;
using Data = MaouRoomConvert::ConvertData;
using domaintest::Cells;
using domaintest::Csv;

// Party member 1, favourite 2, monster 3 (30 a level, level 5, rank 4), hero 4 (level 12,
// super rare), monster 5 (rank 1, 10 a level, level 2), the pre-registration hero 6, hero 7
// (level 40).
const std::string kConvertBox =
    R"({"boxseq":"1","boxkind":"2","id":"1","lv":"3","partyflg":"1","favoriteflg":"0"},)"
    R"({"boxseq":"2","boxkind":"2","id":"1","lv":"3","partyflg":"0","favoriteflg":"1"},)"
    R"({"boxseq":"3","boxkind":"2","id":"2","lv":"5","partyflg":"0","favoriteflg":"0"},)"
    R"({"boxseq":"4","boxkind":"1","id":"6","lv":"12","partyflg":"0","favoriteflg":"0"},)"
    R"({"boxseq":"5","boxkind":"2","id":"1","lv":"2","partyflg":"0","favoriteflg":"0"},)"
    R"({"boxseq":"6","boxkind":"1","id":"41","lv":"1","partyflg":"0","favoriteflg":"0"},)"
    R"({"boxseq":"7","boxkind":"1","id":"5","lv":"40","partyflg":"0","favoriteflg":"0"})";

// Gives a monster row as pairs of column and value. Rarity and power for each level are the two
// values the tests rely on: id 2 with 30 a level is worth 150 at level 5.
Cells ConvertMonster(int id, int rarity, int power) {
    return {{0, std::to_string(id)},     {3, "m"}, {4, "1"}, {5, std::to_string(rarity)},
            {14, std::to_string(power)}, {21, "1"}};
}

// The answer of a conversion: the status after, and before and after with their levels.
std::string Exchange(int beforeLevel, int afterLevel, int exp, int prev, int next,
                     int power = 500) {
    // Pick and cost are derived from the level, 11 and 21 for rank 1, 12 and 22 for rank 2. They
    // differ from the level table on purpose of the check: a dialog reading the table would show
    // other numbers.
    const auto side = [](int level, int prevExp, int nextExp) {
        return R"({"level":")" + std::to_string(level) + R"(","power":"0","exp":"0","exp_prev":")" +
               std::to_string(prevExp) + R"(","exp_next":")" + std::to_string(nextExp) +
               R"(","axe":")" + std::to_string(10 + level) + R"(","cost":")" +
               std::to_string(20 + level) + R"("})";
    };
    // The new status appears twice, once for the header and once as the after side of the
    // comparison. The before side has the fixed span 0 to 99, which is rank 1 in the table below.
    return R"({"playerinfo":{"lv":")" + std::to_string(afterLevel) + R"(","exp":")" +
           std::to_string(exp) + R"(","exp_prev":")" + std::to_string(prev) + R"(","exp_next":")" +
           std::to_string(next) + R"(","power":")" + std::to_string(power) +
           R"(","axe":"10","maxaxe":"10"},"player":{"level":")" + std::to_string(afterLevel) +
           R"(","getpower":"0","getexp":"0","before":)" + side(beforeLevel, 0, 99) +
           R"(,"after":)" + side(afterLevel, prev, next) + "}}";
}

// Registers the conversion screen and loads small master tables whose values keep the sums easy to
// follow. Enter has to run first in every test, because it opens the box and sets the pointer the
// other helpers use.
class MaouRoomConvertTest : public BoxScreenFixture {
protected:
    void SetUp() override {
        BoxScreenFixture::SetUp();
        // The factory is set before any box is opened, so the room that Enter opens builds its
        // conversion screen through it.
        Qel::Room::MaouRoomScreenFactories::Get().convertCheck = [](MaouRoom& room) {
            return std::make_unique<MaouRoomConvert>(room);
        };
        auto& m = Qel::Data::Master::Csv::MasterCsvManager::Instance();
        ASSERT_TRUE(
            m.LoadMasterCsvMonster(Csv(27, {ConvertMonster(1, 1, 10), ConvertMonster(2, 4, 30)})));
        using H = domaintest::HeroCols;
        // Hero 5 is plain rare and hero 6 super rare. The confirmation's warning depends on this
        // difference.
        ASSERT_TRUE(
            m.LoadMasterCsvHero(Csv(H::fields, {domaintest::Hero(5, "R"), domaintest::Hero(6, "SR"),
                                                domaintest::Hero(41, "N")})));
        ASSERT_TRUE(m.LoadMasterCsvNewRecipe("header\n24,41,42,43,44,0,0,10,10,10,10,x,x\n"));
        // Rank 1 holds 0 to 99, rank 2 100 to 242.
        ASSERT_TRUE(m.LoadMasterCsvPlayerLevel(
            "level,axe,cost,expFrom,expTo,created,updated\n1,10,22,0,99,x,x\n"
            "2,11,24,100,242,x,x\n3,11,26,243,434,x,x\n"));
    }
    ::testing::AssertionResult Enter() {
        // Opens the box, sets the player to rank 1 with 50 experience and 200 power, and then
        // presses the toggle. The status comes before the toggle because the projection starts
        // from it.
        if (auto r = OpenBox(kConvertBox, 7, ""); !r) return r;
        Qel::API::ResponseParam::LoginUserInfo status;
        status.lv = "1";
        status.exp = "50";
        status.exp_prev = "0";
        status.exp_next = "99";
        status.power = "200";
        status.maxaxe = "10";
        info->InitPlayerInfo(status);
        convert = MaouRoomConvert::Of(*Room());
        // A missing screen ends the helper with a failure here, before the pointer is used.
        if (!convert) return ::testing::AssertionFailure() << "no conversion screen";
        convert->ToggleButton().Button()->onClick();
        return h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePower; }, 30,
                           "the conversion");
    }
    ::testing::AssertionResult Tap(const std::string& seq) {
        // The wait also succeeds when the tap was refused, since the phase is then still that of
        // the conversion. A test has to look at the selection to know whether the tap counted.
        TapCell(seq);
        return h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePower; }, 10,
                           "the tap");
    }
    // Calls the handler directly, whether or not something lies over the button. A null object
    // ends only this helper: the failure is recorded and the test goes on.
    void Click(eng::GameObject* object) {
        ASSERT_NE(object, nullptr);
        object->GetComponent<eng::ui::Button>()->onClick();
    }
    // Finds a part of the conversion window by its path inside the box panel; a wrong path is
    // caught by the null check in Click.
    eng::GameObject* Window(const char* path) {
        return Room()
            ->PhasePanel(Qel::Room::MaouRoomPhasePanel::MaouRoomPhasePanelBox)
            ->Owner()
            .Find(std::string("ConvertDataPanel/") + path);
    }
    ::testing::AssertionResult Decide() {
        Click(Window("DecisionButton"));
        return h.StepUntil(
            [&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePowerCheck; }, 60,
            "the confirmation");
    }
    std::string Label(ConvertKind t, Data d) { return convert->GetConvertLabel(t, d)->Text(); }
    eng::Color Colour(ConvertKind t, Data d) { return convert->GetConvertLabel(t, d)->color; }
    int Exchanges() { return Requests("box_item_exchange"); }

    // Null until Enter has found the screen, so the label helpers must not be called before it.
    MaouRoomConvert* convert = nullptr;
};

// Follows the totals while entries are chosen and released. Monsters give power and heroes give
// experience, so entry 3 changes one total and entry 4 the other.
TEST_F(MaouRoomConvertTest, TheSelectionRuleTotalsProjectionAndClearInTheBoxWindow) {
    ASSERT_TRUE(Enter());
    EXPECT_EQ(convert->ToggleButton().Button()->normal, MaouRoomConvertButton::colorDark);
    // Party members, favourites and the pre-registration hero take no tap.
    for (const char* seq : {"1", "2", "6"}) {
        SCOPED_TRACE(seq);
        EXPECT_FALSE(Cell(seq)->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled());
        // The tap is made even though the button is off, to show that the selection stays empty
        // and not just that the cell looks disabled.
        ASSERT_TRUE(Tap(seq));
        EXPECT_EQ(convert->Selection().Count(), 0);
    }
    EXPECT_EQ(convert->RankNext()->Text(), "1");
    ASSERT_TRUE(Tap("3"));
    ASSERT_TRUE(Tap("4"));
    EXPECT_TRUE(Cell("3")->GetCheckActive());
    EXPECT_EQ(convert->ConvertNum()->Text(), "2/10");
    // Monster 3 gives 5 levels of 30, which is 150 power. Hero 4 gives its level, 12, as
    // experience.
    EXPECT_EQ(Label(ConvertKind::Convert, Data::Power), "+150");
    EXPECT_EQ(Label(ConvertKind::Convert, Data::Exp), "+12");
    EXPECT_EQ(Colour(ConvertKind::Convert, Data::Exp), Qel::TextColor::Plus());
    // 50 + 12 stays in rank 1: white, the bar at 62 of 99.
    EXPECT_EQ(convert->RankNext()->Text(), "1");
    EXPECT_EQ(convert->RankNext()->color, eng::Color::White());
    EXPECT_FLOAT_EQ(convert->Bar()->Value(), 62.f / 99.f);
    // With hero 7's 40 more: rank 2, in green, 102 within 100 to 242.
    ASSERT_TRUE(Tap("7"));
    EXPECT_EQ(convert->RankNext()->Text(), "2");
    EXPECT_EQ(convert->RankNext()->color, Qel::TextColor::Plus());
    // 50 + 12 + 40 makes 102. Rank 2 runs from 100 to 242, so the bar stands at 2 of 142, measured
    // from the start of the new rank and not from zero.
    EXPECT_FLOAT_EQ(convert->Bar()->Value(), 2.f / 142.f);
    // Released again: back to the totals before.
    ASSERT_TRUE(Tap("7"));
    EXPECT_FALSE(Cell("7")->GetCheckActive());
    EXPECT_EQ(Label(ConvertKind::Convert, Data::Exp), "+12");

    Click(Window("ClearButton"));
    EXPECT_EQ(convert->ConvertNum()->Text(), "0/10");
    // An empty total is a plain white 0, without the plus sign and colour of a gain.
    EXPECT_EQ(Label(ConvertKind::Convert, Data::Power), "0");
    EXPECT_EQ(Colour(ConvertKind::Convert, Data::Power), eng::Color::White());
    EXPECT_FALSE(Cell("3")->GetCheckActive());
    // A decision with nothing selected does nothing and plays nothing.
    const size_t heard = sounds.size();
    Click(Window("DecisionButton"));
    // The extra steps give a phase change time to appear, as it would not show directly after the
    // click.
    h.Step(5);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBoxChangePower);
    EXPECT_EQ(sounds.size(), heard);
    // The toggle leaves the conversion.
    convert->ToggleButton().Button()->onClick();
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBox; }, 30, "box"));
    EXPECT_EQ(convert->ToggleButton().Button()->normal, MaouRoomConvertButton::colorLight);
}

// Uses one selection three times: with a warning and answered no, with the plain question, and
// finally converted. Each part starts from the selection the one before left behind.
TEST_F(MaouRoomConvertTest, TheConfirmationWarnsNoKeepsTheSelectionAndYesConvertsInPositionOrder) {
    ASSERT_TRUE(Enter());
    for (const char* seq : {"5", "3", "4"}) ASSERT_TRUE(Tap(seq));
    ASSERT_TRUE(Tap("5"));  // position 0 freed ...
    ASSERT_TRUE(Tap("7"));  // ... and taken again
    // Hero 7 now holds position 0, where monster 5 was released, followed by 3 and 4.
    ASSERT_TRUE(Decide());
    // Both lines of the warning appear because monster 3 has rank 4 and hero 4 is super rare. Hero
    // 7 is only rare and adds nothing to it.
    EXPECT_EQ(Label(ConvertKind::Check, Data::Check),
              "★4以上の魔物\n超R以上の勇者\nが選択されています。本当に還元しますか？");
    EXPECT_EQ(Colour(ConvertKind::Check, Data::Check), MaouRoomConvert::kWarningColor);
    EXPECT_EQ(Label(ConvertKind::Check, Data::Power), "150");
    // 40 from hero 7 and 12 from hero 4. The confirmation writes its totals without a plus sign,
    // unlike the box window.
    EXPECT_EQ(Label(ConvertKind::Check, Data::Exp), "52");
    EXPECT_TRUE(convert->Cell(2)->ActiveSelf());
    EXPECT_FALSE(convert->Cell(3)->ActiveSelf());
    EXPECT_FLOAT_EQ(convert->Cell(1)->LocalPosition().x, 105.f);

    Click(convert->CheckObject()->Find("ButtonNo"));
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePower; },
                            60, "back"));
    // Answering no closes the question and its cells but keeps the three entries chosen, so the
    // player can go on from there.
    EXPECT_EQ(convert->Selection().Count(), 3);
    EXPECT_EQ(Label(ConvertKind::Convert, Data::Power), "+150");
    EXPECT_FALSE(convert->Cell(0)->ActiveSelf());
    EXPECT_EQ(Exchanges(), 0);
    // Released, the valuable ones leave the plain question in white.
    ASSERT_TRUE(Tap("3"));
    ASSERT_TRUE(Tap("4"));
    ASSERT_TRUE(Decide());
    // Only hero 7 is left at this point, and a rare hero does not call for a warning.
    EXPECT_EQ(Label(ConvertKind::Check, Data::Check), "よろしいですか?");
    EXPECT_EQ(Colour(ConvertKind::Check, Data::Check), eng::Color::White());
    Click(convert->CheckObject()->Find("ButtonNo"));
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePower; },
                            60, "back"));
    // Releases hero 7, then monsters 5 and 3 take positions 0 and 1. Together they are worth 20 +
    // 150 = 170 power, so the scripted answer has 200 + 170 = 370.
    ASSERT_TRUE(Tap("7"));
    ASSERT_TRUE(Tap("5"));
    ASSERT_TRUE(Tap("3"));
    ASSERT_TRUE(Decide());

    // Monsters only: no experience, no animation, no dialog.
    h.Answer(Kind::BoxItemExchange, Exchange(1, 1, 50, 0, 99, 370));
    Click(convert->CheckObject()->Find("ButtonYes"));
    ASSERT_TRUE(h.StepUntil(
        [&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePowerResultLoading; }, 60,
        "the answer"));
    auto sent = h.LastSent(Kind::BoxItemExchange);
    ASSERT_TRUE(sent);
    // The order follows the positions in the selection, not the sequence numbers, and each entry
    // is named by its sequence number alone.
    EXPECT_EQ(sent->Json(), R"({"itemlist":"[{\"boxseq\":\"5\"},{\"boxseq\":\"3\"}]"})");
    EXPECT_TRUE(Room()->GetBoxUpdate());
    // The answer has arrived, but the box still counts all seven entries; they leave it only when
    // the loading phase ends.
    EXPECT_EQ(Box().PanelManager()->VolumeValueLabel()->Text(), "7/100");
    // The loading phase holds for three more steps and ends on the fourth, which also removes the
    // entries. Anything that must see the old box has to run before that step.
    h.Step(3);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBoxChangePowerResultLoading);
    h.Step(1);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBoxChangePowerResultAnime);
    EXPECT_EQ(Box().PanelManager()->VolumeValueLabel()->Text(), "5/100");
    EXPECT_EQ(Box().GetBoxData("5"), nullptr);
    EXPECT_EQ(Box().GetBoxData("3"), nullptr);
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePowerResult; }, 30,
                    "the result"));
    // The fraction is optional and empty without gained experience, which keeps "no animation"
    // apart from a bar that goes to zero.
    EXPECT_FALSE(convert->ResultFraction());
    EXPECT_FALSE(convert->LevelUp());
    EXPECT_EQ(Label(ConvertKind::Result, Data::Exp), "0");
    EXPECT_EQ(Colour(ConvertKind::Result, Data::Exp), eng::Color::White());
    // The new total comes first, then the gain between the colour codes of the label's markup.
    EXPECT_EQ(Label(ConvertKind::Result, Data::Power), "370([00ff00]+170[-])");
    EXPECT_EQ(convert->ToggleButton().Button()->normal, MaouRoomConvertButton::colorLight);
    Click(convert->ResultObject()->Find("Button"));
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBox; }, 60, "box"));
    // A new conversion starts empty.
    convert->ToggleButton().Button()->onClick();
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePower; },
                            30, "again"));
    // Converting empties the selection, in contrast to answering no above.
    EXPECT_EQ(convert->Selection().Count(), 0);
    EXPECT_EQ(convert->ConvertNum()->Text(), "0/10");
    EXPECT_EQ(Exchanges(), 1);
}

// The 40 and 12 experience of the two heroes take 50 to 102, past the 99 where rank 1 ends. The
// result may only follow once the player has closed the dialog.
TEST_F(MaouRoomConvertTest, ARankUpShowsTheDialogAndTheResultWaitsForItToClose) {
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(Tap("7"));
    ASSERT_TRUE(Tap("4"));
    ASSERT_TRUE(Decide());
    h.Answer(Kind::BoxItemExchange, Exchange(1, 2, 102, 100, 242));
    Click(convert->CheckObject()->Find("ButtonYes"));
    ASSERT_TRUE(h.StepUntil(
        [&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePowerResultLevelup; }, 90,
        "the rank-up"));
    EXPECT_TRUE(convert->LevelUp());
    // With a rank-up the bar runs to the full end of the old rank, not to the small fraction
    // reached in the new one.
    EXPECT_EQ(convert->ResultFraction(), 1.f);
    Qel::LevelUpDialog* dialog = convert->LevelupDialog();
    EXPECT_TRUE(dialog->IsDisp());
    // The new rank, the old pick of 11 and the new cost of 22 all match the two sides of the
    // answer. The level table has 10 and 24 in those places.
    EXPECT_EQ(dialog->Owner().Find("NewLabel/Rank")->GetComponent<eng::ui::Label>()->Text(), "2");
    EXPECT_EQ(dialog->Owner().Find("OldLabel/Pick")->GetComponent<eng::ui::Label>()->Text(), "11");
    EXPECT_EQ(dialog->Owner().Find("NewLabel/PartyCost")->GetComponent<eng::ui::Label>()->Text(),
              "22");
    EXPECT_EQ(Label(ConvertKind::Result, Data::Exp), "52");
    h.Step(30);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBoxChangePowerResultLevelup);
    // Closing waits until the dialog has finished appearing and is ready for its button.
    ASSERT_TRUE(h.StepUntil([&] { return dialog->GetState() == Qel::LevelUpDialog::State::Wait; },
                            90, "the dialog waits"));
    dialog->CloseButton()->OnClick();
    ASSERT_TRUE(h.StepUntil(
        [&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePowerResult; }, 90, "closed"));
    // The dialog still fading out stands over the result's button, and leaves its tap to it.
    EXPECT_EQ(dialog->GetState(), Qel::LevelUpDialog::State::FadeOut);
    eng::GameObject* button = convert->ResultObject()->Find("Button");
    const eng::Vec2 at = h.ScreenPointOf(*button);
    eng::GameObject* picked = eng::ui::UICamera::Pick(at);
    EXPECT_EQ(picked, button) << (picked ? picked->HierarchyPath() : "nothing");
    // A tap at the screen position goes through the same picking as a player's finger. The Click
    // helper would reach the button even with the dialog in the way.
    h.TapAt(at);
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBox; }, 60, "box"));
}

// Hero 4 alone brings 50 to 62, still within rank 1, so the bar has a real target inside the rank
// and the result comes without a dialog.
TEST_F(MaouRoomConvertTest, WithoutARankUpTheHeaderBarGoesToTheNewFractionAndNoDialogShows) {
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(Tap("4"));
    ASSERT_TRUE(Decide());
    h.Answer(Kind::BoxItemExchange, Exchange(1, 1, 62, 0, 99));
    Click(convert->CheckObject()->Find("ButtonYes"));
    ASSERT_TRUE(
        h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBoxChangePowerResult; }, 90,
                    "the result"));
    EXPECT_FALSE(convert->LevelUp());
    // The value is optional, so the test stops here if it is empty and does not read through it on
    // the next line.
    ASSERT_TRUE(convert->ResultFraction());
    EXPECT_FLOAT_EQ(*convert->ResultFraction(), 62.f / 99.f);
    EXPECT_FALSE(convert->LevelupDialog()->IsDisp());
    EXPECT_EQ(Label(ConvertKind::Result, Data::Exp), "12");
    EXPECT_EQ(Colour(ConvertKind::Result, Data::Exp), Qel::TextColor::Plus());
    // The header took the answer's status.
    EXPECT_EQ(info->GetUserExp(), 62u);
}

// The fraction is the distance from the start over the length of the span: 150 in 100 to 200 gives
// 50 / 100 = 0.5. Values outside are held at 0 and 1, and an empty or reversed span gives 0
// instead of a division by zero or a wrong sign.
TEST(MaouRoomConvertFraction, SignedWithinZeroAndOneAndNothingOverAnEmptySpan) {
    struct Case {
        int64_t kept, from, to;
        float fraction;
    };
    // The last row uses values beyond 32 bits, so a calculation that narrows them before dividing
    // would not arrive at 0.5.
    for (const Case& c : std::vector<Case>{{150, 100, 200, 0.5f},
                                           {50, 100, 200, 0.f},
                                           {250, 100, 200, 1.f},
                                           {100, 100, 100, 0.f},
                                           {100, 200, 100, 0.f},
                                           {int64_t{1} << 40, 0, int64_t{1} << 41, 0.5f}})
        EXPECT_FLOAT_EQ(MaouRoomConvert::Fraction(c.kept, c.from, c.to), c.fraction)
            << c.kept << " in " << c.from << ".." << c.to;
}

}  // namespace
}  // namespace roomtest
