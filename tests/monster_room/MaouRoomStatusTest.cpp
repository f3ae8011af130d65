// The status sheet over the box screen: what it shows for monsters, heroes, items and a
// party member, the favourite lock with its request, the fades, the closing and the
// repair of the material list it was opened from, on the room's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoomBoxScreenFixture.h"
#include "monster_room/PassiveIconsDrawn.h"
#include "ui/PassiveSkillIconPanel.h"
#include "ui/TextColor.h"

namespace roomtest {
namespace {

using Prep = MaouRoomStatus::PreparationPhase;
using Panel = MaouRoomStatus::PanelPhase;

// Monster 1 (block 1, stage 0, active skill, no passive) at three levels and plus values,
// monster 2 (stage 1, no rows below), an unknown monster, heroes of the four rarities,
// a bait of rank 3. 1 is in a party, 2 is locked.
const std::string kStatusList =
    R"({"boxseq":"1","boxkind":"2","id":"1","lv":"2","lvlimit":"10","exp":"100","plus":"0","partyflg":"1","favoriteflg":"0"},)"
    R"({"boxseq":"2","boxkind":"2","id":"1","lv":"3","lvlimit":"10","exp":"250","plus":"3","favoriteflg":"1"},)"
    R"({"boxseq":"3","boxkind":"2","id":"2","lv":"2","lvlimit":"10","exp":"100","plus":"1"},)"
    R"({"boxseq":"4","boxkind":"2","id":"9999","lv":"1","lvlimit":"10"},)"
    R"({"boxseq":"5","boxkind":"1","id":"1","lv":"4"},)"
    R"({"boxseq":"6","boxkind":"1","id":"19","lv":"1"},)"
    R"({"boxseq":"7","boxkind":"1","id":"27","lv":"1"},)"
    R"({"boxseq":"8","boxkind":"1","id":"29","lv":"1"},)"
    R"({"boxseq":"9","boxkind":"3","id":"3","lv":"1"},)"
    R"({"boxseq":"10","boxkind":"0","id":"1","lv":"1"})";

// Block 1, stage 0 only: levels 1 to 3 start at 0, 60 and 200 experience.
const std::string kLevels =
    "level,blockType,rarity,attackBonus,badStatePercent,rareBlockPercent,expFrom,expTo,created,"
    "updated\n"
    "1,1,0,1,0,0,0,59,,\n"
    "2,1,0,1,0,0,60,199,,\n"
    "3,1,0,1,0,0,200,0,,\n";

class StatusTest : public BoxScreenFixture {
protected:
    ::testing::AssertionResult OpenBox() {
        return BoxScreenFixture::OpenBox(kStatusList, 10, kLevels);
    }
};

TEST_F(StatusTest, AMonsterSheetShowsItsEntry) {
    ASSERT_TRUE(OpenBox());
    const std::string white = Qel::TextColor::ColorCodeStart(eng::Color::White());
    struct Case {
        const char* seq;
        const char* id;
        const char* plus;
        const char* exp;
        float bar;
        const char* skill;
        bool skillWidgets;
        bool passive;
        int stars;
        bool equip;
        const char* lock;
    };
    for (const Case& c : {
             // Level 2 of 60..200: 100 still needed, (100 - 60) / 140 of the bar.
             Case{"1", "No.002", "", "100", 40.f / 140.f, nullptr, true, false, 1, true,
                  "icon_lock_off"},
             // The table's last level: nothing to reach, a full bar.
             Case{"2", "No.002", "+3", "0", 1.f, nullptr, true, false, 1, false, "icon_lock_on"},
             // Stage 1 has no rows in this table.
             Case{"3", "No.003", "+1", "0", 1.f, nullptr, true, true, 2, false, "icon_lock_off"},
             // Unknown to the tables: no skills, no stars, read as block 1 stage 0.
             Case{"4", "No.000", "", "60", 0.f, "なし", false, false, 0, false, "icon_lock_off"},
         }) {
        SCOPED_TRACE(c.seq);
        ASSERT_TRUE(OpenSheet(c.seq));
        const auto& m = Sheet().Monster();
        EXPECT_EQ(Sheet().Status(), MaouRoomStatus::StatusType::Mosnter);
        EXPECT_EQ(Text(m.id), c.id);
        EXPECT_EQ(Text(m.plusname), white + c.plus + "[-]");
        EXPECT_EQ(Text(m.exp), c.exp);
        EXPECT_FLOAT_EQ(m.expbar.Get()->Value(), c.bar);
        if (c.skill) {
            EXPECT_EQ(Text(m.skillname), c.skill);
        }
        EXPECT_EQ(Shown(m.skillList), c.skillWidgets ? 4 : 0);
        EXPECT_EQ(Text(m.pskillname) == "なし", !c.passive);
        EXPECT_EQ(Text(m.pskillexplain).empty(), !c.passive);
        EXPECT_EQ(Shown(m.starList), c.stars);
        EXPECT_EQ(m.equip.Get()->Owner().ActiveSelf(), c.equip);
        EXPECT_EQ(m.favorite.Get()->SpriteName(), c.lock);
        EXPECT_EQ(m.favorite.Get()->Owner().LocalScale().x, 2.f);
        EXPECT_EQ(m.attack.Get()->Owner().LocalPosition().x, 305.f - m.plusattack.Get()->Width());
        EXPECT_EQ(Text(m.plusattack), "");
        EXPECT_EQ(m.imageTexture.Get()->GetColor(), eng::Color::White());
        ASSERT_TRUE(CloseSheet());
    }
}

TEST_F(StatusTest, TheMonsterSheetDrawsThePassiveSkillIconsOfItsEntry) {
    ASSERT_TRUE(OpenBox());
    // Monster 2 lengthens the fall of a dug block; monster 1 has no passive skill, and its
    // sheet after monster 2's keeps none of its icons.
    for (auto [seq, icons] : {std::pair{"3", "skill_icon_01"}, {"1", ""}}) {
        SCOPED_TRACE(seq);
        ASSERT_TRUE(OpenSheet(seq));
        h.Step(2);
        Qel::PassiveSkillIconView* view = Sheet().Monster().passiveSkillIconView.Get();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(PassiveIconsDrawn(h, &view->Owner()), icons);
        ASSERT_TRUE(CloseSheet());
    }
}

TEST_F(StatusTest, HeroAndItemSheetsAndAnEntryOfNoKindKeepingTheLastSheet) {
    ASSERT_TRUE(OpenBox());
    for (auto [seq, rarity] : {std::pair{"5", "N"}, {"6", "R"}, {"7", "超R"}, {"8", "超絶R"}}) {
        SCOPED_TRACE(seq);
        ASSERT_TRUE(OpenSheet(seq));
        EXPECT_EQ(Sheet().Status(), MaouRoomStatus::StatusType::Hero);
        EXPECT_EQ(Text(Sheet().Hero().rarity), rarity);
        EXPECT_EQ(Sheet().FavoriteSprite(), Sheet().Hero().favorite.Get());
        ASSERT_TRUE(CloseSheet());
    }
    EXPECT_EQ(Text(Sheet().Hero().id), "No.029");
    ASSERT_TRUE(OpenSheet("9"));
    EXPECT_EQ(Sheet().Status(), MaouRoomStatus::StatusType::Item);
    EXPECT_EQ(Shown(Sheet().Item().starList), 3);
    EXPECT_EQ(Text(Sheet().Item().name), "宵闇の進化石");
    EXPECT_TRUE(Sheet().Item().favorite.Get()->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Sheet().Monster().favorite.Get()->Owner().ActiveInHierarchy());
    ASSERT_TRUE(CloseSheet());
    // An entry of no kind is greyed on the box and cannot be tapped there; opened anyway it
    // keeps the sheet of the last opening.
    Room()->SetStatusObjects("10", -1);
    EXPECT_EQ(Sheet().Status(), MaouRoomStatus::StatusType::Item);
}

TEST_F(StatusTest, APartyMemberShowsTheSameValuesAsItsBoxEntryAndAlwaysTheEquipMark) {
    ASSERT_TRUE(OpenBox());
    ASSERT_TRUE(OpenSheet("1"));
    const auto& m = Sheet().Monster();
    const std::vector<std::string> fromBox{Text(m.exp), Text(m.skillturn), Text(m.level),
                                           Text(m.attack)};
    const float bar = m.expbar.Get()->Value();
    ASSERT_TRUE(CloseSheet());
    Qel::API::ResponseParam::MonsterListClass member;
    member.boxseq = "1";
    member.monsterid = "1";
    member.monsterlv = "2";
    member.monsterlvlimit = "10";
    member.exp = "100";
    member.skilllv = Cell("1")->GetEntry()->skilllv;
    member.plus = "0";
    member.favoriteflg = "0";
    Screen().OpenParty(&member);
    Room()->SetPrevPhase(P::MaouRoomPhaseBox);
    Room()->SetPhase(P::MaouRoomPhaseEditStatusInit);
    ASSERT_TRUE(h.StepUntil([&] { return Sheet().CheckDrawPhase(); }, 60, "the member's sheet"));
    EXPECT_EQ(
        (std::vector<std::string>{Text(m.exp), Text(m.skillturn), Text(m.level), Text(m.attack)}),
        fromBox);
    EXPECT_FLOAT_EQ(m.expbar.Get()->Value(), bar);
    EXPECT_TRUE(m.equip.Get()->Owner().ActiveSelf());
    EXPECT_EQ(Sheet().GetBoxSeq(), "1");
    // The lock is written back to the member's record.
    h.Answer(Kind::BoxFavoriteSet, "{}");
    PressLock();
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Sheet().CheckDrawPhase(); }, "locked"));
    EXPECT_EQ(member.favoriteflg, "1");
    EXPECT_TRUE(Cell("1")->IsFavorite());
    ASSERT_TRUE(CloseSheet());
    // The evolution screen's form not yet made is drawn as a silhouette.
    Sheet().SetData(nullptr, Room()->TargetPanel(), false, nullptr, &member, true);
    Room()->SetPhase(P::MaouRoomPhaseEditStatusInit);
    ASSERT_TRUE(h.StepUntil([&] { return Sheet().CheckDrawPhase(); }, 60, "the silhouette"));
    EXPECT_EQ(m.imageTexture.Get()->GetColor(), Qel::TextColor::EvolveInability());
}

TEST_F(StatusTest, TheLockTogglesThroughTheServerAndShowsOnTheCellBeforeTheSheetCloses) {
    ASSERT_TRUE(OpenBox());
    ASSERT_TRUE(OpenSheet("1"));
    const size_t oks = std::count(sounds.begin(), sounds.end(), Qel::SE_PUZZLE::SE_MENU_OK);
    h.Answer(Kind::BoxFavoriteSet, "{}");
    PressLock();
    EXPECT_EQ(Sheet().Phase(), Prep::SendFavorite);
    h.Step();
    EXPECT_EQ(Sheet().Phase(), Prep::SendFavoriteLoading);
    // While the request runs, lock, close and back do nothing.
    PressLock();
    Sheet().CloseButton()->GetComponent<eng::ui::Button>()->onClick();
    Press(Qel::MenuButtonType::Back);
    h.Step();
    EXPECT_EQ(Sheet().Panel(), Panel::Draw);
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Sheet().CheckDrawPhase(); }, "the answer"));
    auto sent = h.LastSent(Kind::BoxFavoriteSet);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->Json(), R"({"monsterseq":"1","favorite":"1"})");
    EXPECT_EQ(Requests("box_favorite_set"), 1);
    EXPECT_EQ(Sheet().Monster().favorite.Get()->SpriteName(), "icon_lock_on");
    EXPECT_EQ(Sheet().Monster().favorite.Get()->Owner().LocalScale().x, 2.f);
    h.Step();
    EXPECT_TRUE(Cell("1")->IsFavorite());
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditStatus);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Qel::SE_PUZZLE::SE_MENU_OK), oks + 1);
    // A second press sends the opposite.
    h.Answer(Kind::BoxFavoriteSet, "{}");
    PressLock();
    ASSERT_TRUE(h.StepUntilWithAnswers(
        [&] { return Sheet().CheckDrawPhase() && Requests("box_favorite_set") == 2; }, "again"));
    sent = h.LastSent(Kind::BoxFavoriteSet);
    EXPECT_EQ(sent->Json(), R"({"monsterseq":"1","favorite":"0"})");
    h.Step();
    EXPECT_FALSE(Cell("1")->IsFavorite());
    EXPECT_EQ(Sheet().Monster().favorite.Get()->SpriteName(), "icon_lock_off");
}

TEST_F(StatusTest, AFailedLockLeavesTheLockAndTheSheetWaiting) {
    ASSERT_TRUE(OpenBox());
    ASSERT_TRUE(OpenSheet("2"));
    h.AnswerCode(Kind::BoxFavoriteSet, "9999");
    PressLock();
    ASSERT_TRUE(h.StepUntilAnswered());
    h.Step(3);
    EXPECT_EQ(Sheet().Phase(), Prep::SendFavoriteLoading);
    EXPECT_EQ(Sheet().Monster().favorite.Get()->SpriteName(), "icon_lock_on");
    EXPECT_TRUE(Cell("2")->IsFavorite());
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditStatus);
    // The retry's answer completes it.
    Sheet().EndApiBoxFavoriteSet(true);
    h.Step();
    EXPECT_TRUE(Sheet().CheckDrawPhase());
    EXPECT_FALSE(Cell("2")->IsFavorite());
}

TEST_F(StatusTest, TheFadesHideThePanelBehindAndShowItAgainAndDropInputMeanwhile) {
    ASSERT_TRUE(OpenBox());
    eng::ui::Panel* box = PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    TapCell("1");
    h.Step(4);  // phase 12, two preparation frames, the fade started
    ASSERT_EQ(Sheet().Panel(), Panel::Fade);
    Sheet().CloseButton()->GetComponent<eng::ui::Button>()->onClick();
    PressLock();
    int frames = 0;
    while (!Sheet().CheckDrawPhase() && frames < 40) {
        h.Step();
        ++frames;
    }
    // 15 frames held, then the last step and the frame that takes the next phase.
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(Sheet().Phase(), Prep::Complete);
    EXPECT_FALSE(box->Owner().ActiveSelf());
    EXPECT_EQ(Sheet().StatusPanel()->Alpha(), 1.f);
    ASSERT_TRUE(CloseSheet());
    EXPECT_TRUE(box->Owner().ActiveSelf());
    EXPECT_EQ(box->Alpha(), 1.f);
    EXPECT_FALSE(Sheet().StatusPanel()->Owner().ActiveSelf());
    EXPECT_FALSE(Room()->IsStatus());
    EXPECT_EQ(Cancels(), 1);
    // The back key closes it too.
    ASSERT_TRUE(OpenSheet("1"));
    Press(Qel::MenuButtonType::Back);
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBox; }, 60, "back"));
    EXPECT_EQ(h.SentPaths(), (std::vector<std::string>{"box_data"}));
}

TEST_F(StatusTest, LockingAMaterialFromAListDisablesItsCellWhenTheSheetCloses) {
    ASSERT_TRUE(OpenBox());
    for (P list : {P::MaouRoomPhaseComposeItem, P::MaouRoomPhaseSkillComposeItem,
                   P::MaouRoomPhaseBoxChangePower}) {
        SCOPED_TRACE(static_cast<int>(list));
        const std::string seq = "3";
        const int index = Box().SearchBoxDataIndex(seq);
        Qel::UI::BoxObjData* cell = Box().GetBoxData(index);
        cell->SetFavorite("0");
        cell->SetButtonEnabled(true);
        cell->SetCheckActive(true);
        Room()->SetPhase(list);
        Room()->SetPrevPhase(list);
        Room()->UpdateStatusBackPhase(index);
        EXPECT_EQ(Room()->GetListNum(), index);
        Room()->SetStatusObjects(seq, -1);
        Room()->EditStatusOpen();
        ASSERT_TRUE(h.StepUntil([&] { return Sheet().CheckDrawPhase(); }, 60, "drawn"));
        h.Answer(Kind::BoxFavoriteSet, "{}");
        PressLock();
        ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Sheet().CheckDrawPhase(); }, "locked"));
        Sheet().StatusClose();
        EXPECT_FALSE(cell->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled());
        EXPECT_FALSE(cell->GetCheckActive());
        const P back = Room()->GetPrevPhase();
        EXPECT_NE(back, list);
        ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == back; }, 60, "the list"));
    }
    // Any other phase keeps no list index.
    Room()->SetPhase(P::MaouRoomPhaseBox);
    Room()->UpdateStatusBackPhase(2);
    EXPECT_EQ(Room()->GetListNum(), -1);
}

TEST_F(StatusTest, AConnectionErrorGoesThroughTheRoomsErrorPhaseAndReopensTheSheet) {
    ASSERT_TRUE(OpenBox());
    ASSERT_TRUE(OpenSheet("1"));
    Sheet().ConnectionError("9999");
    EXPECT_EQ(Room()->GetPhase(), P::Error);
    EXPECT_EQ(Room()->GetPrevPhase(), P::MaouRoomPhaseEditStatus);
    ASSERT_TRUE(dialog->IsShowing());
    dialog->_WindowFadeOut();
    ASSERT_TRUE(h.StepUntil([&] { return Sheet().CheckDrawPhase(); }, 60, "the sheet again"));
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditStatus);
    EXPECT_EQ(Room()->GetPrevPhase(), P::MaouRoomPhaseBox);
    EXPECT_TRUE(Room()->IsStatus());
    ASSERT_TRUE(CloseSheet());
}

}  // namespace
}  // namespace roomtest
