// Skill inheritance's choices: which monsters may be the base, which entries may be materials
// under the two limits (the base's and then the estimate's), how the slots fill in bulk and
// one at a time, and that every tap is estimated.
#include "core/savedata/GlobalVariable.h"
#include "monster_growth/SkillComposeFixture.h"

namespace skilltest {
namespace {

class SkillComposeSelectTest : public SkillComposeFixture {};

TEST_F(SkillComposeSelectTest, OnlyAMonsterAtThePlusLimitAndItsHighestSkillIsNoBase) {
    ASSERT_TRUE(OpenScreen());
    // (entry, limited): plus at the limit x active skill or none x skill at its highest.
    const std::vector<std::tuple<const char*, bool, const char*>> cases{
        {"1", false, "below both limits"},
        {"2", true, "plus at the limit, skill at its highest"},
        {"3", false, "plus at the limit, skill below"},
        {"4", true, "plus at the limit, no active skill"},
        {"5", false, "no active skill, plus below"},
        {"6", false, "a favourite"},
        {"7", false, "a party member"},
        // A skill the table lacks has the highest level 0, which any level reaches.
        {"17", true, "plus at the limit, skill unknown"},
    };
    for (const auto& [seq, limited, what] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Marked(seq, "Limit"), limited);
        EXPECT_EQ(Enabled(seq), !limited);
    }
    for (const char* seq : {"10", "12", "13"}) EXPECT_FALSE(Enabled(seq)) << seq;
    // Entering is reported once as the skill inheritance screen.
    EXPECT_EQ(std::count(sink->screens.begin(), sink->screens.end(), "RoomTakeover"), 1);
}

TEST_F(SkillComposeSelectTest, TheBaseIsShownAndTappingItAgainKeepsItButEmptiesTheSlots) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    EXPECT_EQ(S().Base().GetBoxSeq(), "1");
    EXPECT_EQ(Text(S().Plate(0).name.Get()), "アルファ");
    EXPECT_EQ(Text(S().Plate(0).plus.Get()), "(+0)");
    EXPECT_EQ(Text(S().Plate(0).level.Get()), "1");
    EXPECT_EQ(Text(S().Plate(0).turn.Get()), "10");
    EXPECT_EQ(Text(S().ExpLabel()), "20/100");
    EXPECT_EQ(Text(S().MultipleLabel(Multi::Num)), "0/5");
    EXPECT_FALSE(S().Decision().btn->IsEnabled());
    EXPECT_FALSE(S().AfterPlate()->ActiveSelf());
    ASSERT_TRUE(OpenMaterials());
    ASSERT_TRUE(TapMaterial("14"));
    ASSERT_TRUE(TapMaterial("10"));
    EXPECT_EQ(S().CostSetCount(), 2);
    // Back to the base choice, the same base again.
    ASSERT_TRUE(CloseMaterials());
    Click(S().ButtonOf(Btn::Base));
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillComposeMonster, "the base choice"));
    ASSERT_TRUE(ChooseBase("1"));
    EXPECT_EQ(S().Base().GetBoxSeq(), "1");
    EXPECT_EQ(Text(S().Plate(0).name.Get()), "アルファ");
    EXPECT_EQ(S().CostSetCount(), 0);
    EXPECT_EQ(SlotSeqs(), std::vector<std::string>(5, ""));
    EXPECT_EQ(Text(S().MultipleLabel(Multi::Num)), "0/5");
    // The name plates in the base's block colour, left of its name by the name's length.
    S().SetBaseMonster(TheBox().SearchBoxDataIndex("8"));
    for (int plate = 0; plate < 2; ++plate) {
        const auto& p = S().Plate(plate);
        EXPECT_EQ(p.namebg->SpriteName(), "BlockBlue");
        EXPECT_FLOAT_EQ(p.namebg->gameObject()->LocalPosition().x,
                        -0.5f * static_cast<float>(p.name->FontSize()) * 3.f);
    }
}

TEST_F(SkillComposeSelectTest, CheckSelectFollowsTheBlockLevelTheSpeciesTheBaitKindAndTheLimits) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    // (entry, skill limit, plus limit, selectable)
    const std::vector<std::tuple<const char*, bool, bool, bool, const char*>> cases{
        {"8", false, false, false, "another block level"},
        {"11", false, false, false, "a skill bait of another block level"},
        {"10", false, true, true, "a skill bait, the skill below its highest"},
        {"10", true, false, false, "a skill bait, the skill at its highest"},
        {"12", false, false, false, "an evolution stone"},
        {"14", false, true, true, "the base's species, plus at the limit, skill below"},
        {"14", true, true, false, "the base's species at both limits"},
        {"9", false, true, false, "another species, plus at the limit"},
        {"9", true, false, true, "another species, plus below"},
        {"5", true, false, true, "a monster without active skill, plus below"},
    };
    for (const auto& [seq, skill, plus, selectable, what] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(S().CheckSelect(skill, plus, *Cell(seq)), selectable);
    }
}

TEST_F(SkillComposeSelectTest, TheMaterialBoxEnablesOnlyCandidatesAndFollowsTheHeldEstimate) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    ASSERT_TRUE(OpenMaterials());
    // Favourites, heroes, party members, the base itself and other block levels never.
    for (const char* seq : {"6", "13", "7", "1", "8", "11", "12"})
        EXPECT_FALSE(Enabled(seq)) << seq;
    EXPECT_TRUE(Checked("1")) << "the base's own cell is marked";
    for (const char* seq : {"9", "10", "14", "5"}) EXPECT_TRUE(Enabled(seq)) << seq;
    // The estimate puts the plus at the limit: only the skill's materials stay, and the
    // chosen one stays enabled so that it can be taken out.
    ASSERT_TRUE(TapMaterial("9", Est{.skilllv = 1, .plus = 10, .plusN = 0}));
    EXPECT_TRUE(Enabled("9"));
    EXPECT_TRUE(Checked("9"));
    for (const char* seq : {"5"}) EXPECT_FALSE(Enabled(seq)) << seq;
    for (const char* seq : {"10", "14"}) EXPECT_TRUE(Enabled(seq)) << seq;
    // Then the skill at its highest as well: only the chosen one.
    ASSERT_TRUE(TapMaterial("14", Est{.skilllv = 6, .plus = 10}));
    for (const char* seq : {"10", "18", "5"}) EXPECT_FALSE(Enabled(seq)) << seq;
    for (const char* seq : {"9", "14"}) EXPECT_TRUE(Enabled(seq)) << seq;
}

TEST_F(SkillComposeSelectTest, ABaseWithoutActiveSkillNeverTakesSkillBaits) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("5"));
    EXPECT_EQ(Text(S().Plate(0).level.Get()), "なし");
    ASSERT_TRUE(OpenMaterials());
    EXPECT_FALSE(Enabled("10"));
    EXPECT_FALSE(Enabled("16"));
    EXPECT_TRUE(Enabled("14"));
    EXPECT_TRUE(Enabled("9"));
}

TEST_F(SkillComposeSelectTest, BulkFillsInOrderAndASingleSlotReplacesMovesOrEmpties) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    ASSERT_TRUE(OpenMaterials());
    for (const char* seq : {"14", "10", "9", "15", "16"}) ASSERT_TRUE(TapMaterial(seq)) << seq;
    EXPECT_EQ(SlotSeqs(), (std::vector<std::string>{"14", "10", "9", "15", "16"}));
    // A sixth is ignored but still estimated.
    const int before = Estimates();
    ASSERT_TRUE(TapMaterial("18"));
    EXPECT_EQ(Estimates(), before + 1);
    EXPECT_FALSE(Checked("18"));
    EXPECT_EQ(S().CostSetCount(), 5);
    // Releasing slot 1 empties slot 1 only; the next tap fills it.
    ASSERT_TRUE(TapMaterial("10"));
    EXPECT_EQ(SlotSeqs(), (std::vector<std::string>{"14", "", "9", "15", "16"}));
    EXPECT_FALSE(Checked("10"));
    EXPECT_EQ(Text(S().MultipleLabel(Multi::Num)), "4/5");
    ASSERT_TRUE(TapMaterial("18"));
    EXPECT_EQ(SlotSeqs(), (std::vector<std::string>{"14", "18", "9", "15", "16"}));
    // Single mode: slot 2 holding 9 takes 10; 9 loses its mark, the count stays; the box
    // closes after the estimate.
    ASSERT_TRUE(CloseMaterials());
    ASSERT_TRUE(OpenMaterials(2));
    ASSERT_TRUE(TapMaterial("10", {}, P::MaouRoomPhaseSkillCompose));
    EXPECT_EQ(SlotSeqs(), (std::vector<std::string>{"14", "18", "10", "15", "16"}));
    EXPECT_EQ(S().CostSetCount(), 5);
    // Slot 0 takes the material of slot 3, which empties.
    ASSERT_TRUE(OpenMaterials(0));
    EXPECT_FALSE(Checked("9"));
    ASSERT_TRUE(TapMaterial("15", {}, P::MaouRoomPhaseSkillCompose));
    EXPECT_EQ(SlotSeqs(), (std::vector<std::string>{"15", "18", "10", "", "16"}));
    // Slot 0's own material empties slot 0.
    ASSERT_TRUE(OpenMaterials(0));
    ASSERT_TRUE(TapMaterial("15", {}, P::MaouRoomPhaseSkillCompose));
    EXPECT_EQ(SlotSeqs(), (std::vector<std::string>{"", "18", "10", "", "16"}));
    EXPECT_EQ(S().CostSetCount(), 3);
    // Bulk still fills up to five, in the empty slots from the first.
    ASSERT_TRUE(OpenMaterials());
    for (const char* seq : {"9", "14"}) ASSERT_TRUE(TapMaterial(seq)) << seq;
    EXPECT_EQ(SlotSeqs(), (std::vector<std::string>{"9", "18", "10", "14", "16"}));
    for (const char* seq : {"9", "18", "10", "14", "16"}) EXPECT_TRUE(Checked(seq)) << seq;
    EXPECT_EQ(S().ItemList(), (std::vector<std::string>{"9", "18", "10", "14", "16"}));
}

TEST_F(SkillComposeSelectTest, TheBoxWindowsClearEmptiesTheSlotsWithoutAnEstimate) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    ASSERT_TRUE(OpenMaterials());
    ASSERT_TRUE(TapMaterial("14", Est{.skilllv = 2, .expN = 0, .expD = 200, .turn = 9}));
    ASSERT_TRUE(TapMaterial("10", Est{.skilllv = 2, .expN = 50, .expD = 200, .turn = 9}));
    const int before = Estimates();
    Click(S().BoxClearButton());
    h.Step(3);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseSkillComposeItem);
    EXPECT_EQ(Estimates(), before);
    EXPECT_EQ(SlotSeqs(), std::vector<std::string>(5, ""));
    EXPECT_FALSE(Checked("14"));
    EXPECT_FALSE(Checked("10"));
    EXPECT_TRUE(Checked("1"));
    // The base's own values again, although the answer is still held.
    EXPECT_TRUE(S().HeldEstimate().has_value());
    EXPECT_EQ(Text(S().ExpLabel()), "20/100");
    EXPECT_EQ(Text(S().MultipleLabel(Multi::Num)), "0/5");
    EXPECT_EQ(Text(S().MultipleLabel(Multi::Use)), "0");
    // The back key closes the box; nothing chosen, nothing is estimated.
    Press(Qel::MenuButtonType::Back);
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillCompose, "the panel"));
    EXPECT_EQ(Estimates(), before);
    EXPECT_EQ(std::count(sink->screens.begin(), sink->screens.end(), "RoomTakeover"), 1)
        << "moves inside the screen report nothing";
}

TEST_F(SkillComposeSelectTest, AnEstimateIsAskedForOnlyWhileSomethingCanStillGrow) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    // (base, a slot filled, asked for); a base at both limits stays the base after an
    // execution, so it is set here as the result sets it.
    const std::vector<std::tuple<const char*, bool, bool, const char*>> cases{
        {"1", false, false, "no slot filled"},
        {"1", true, true, "plus below the limit"},
        {"3", true, true, "plus at the limit, skill below"},
        {"2", true, false, "plus at the limit, skill at its highest"},
        {"4", true, false, "plus at the limit, no active skill"},
    };
    for (const auto& [base, filled, asked, what] : cases) {
        SCOPED_TRACE(what);
        S().SetBaseMonster(TheBox().SearchBoxDataIndex(base));
        S().ResetAfterData();
        if (filled) {
            ASSERT_TRUE(OpenMaterials(0));
            const int before = Estimates();
            ASSERT_TRUE(TapMaterial(base == std::string("4") ? "5" : "14", {},
                                    P::MaouRoomPhaseSkillCompose));
            EXPECT_EQ(Estimates(), before + (asked ? 1 : 0));
        }
        EXPECT_EQ(S().IsSendEstimateApi(), asked);
    }
}

TEST_F(SkillComposeSelectTest, AMaterialMadeAFavouriteOnItsSheetLeavesItsSlotAndIsEstimated) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    ASSERT_TRUE(OpenMaterials());
    ASSERT_TRUE(TapMaterial("14"));
    ASSERT_TRUE(TapMaterial("10"));
    // Back from the sheet, which locked entry 14.
    Cell("14")->SetFavorite("1");
    Room()->SetListNum(TheBox().SearchBoxDataIndex("14"));
    const int before = Estimates();
    h.Answer(Kind::SynthesisInheritanceEstimate, Est{}.Json());
    Room()->SetPhase(P::MaouRoomPhaseSkillComposeItemStatusBack);
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillComposeItem, "the material box again"));
    EXPECT_EQ(Estimates(), before + 1);
    EXPECT_EQ(SlotSeqs(), (std::vector<std::string>{"", "10", "", "", ""}));
    EXPECT_EQ(Text(S().MultipleLabel(Multi::Num)), "1/5");
    EXPECT_FALSE(Enabled("14"));
}

// The room's sort in the material box moves the cells: the slots find their entries by box
// sequence, so taking one out clears its own mark.
TEST_F(SkillComposeSelectTest, ASortInTheMaterialBoxLeavesTheCheckMarksRight) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    ASSERT_TRUE(OpenMaterials());
    ASSERT_TRUE(TapMaterial("14"));
    ASSERT_TRUE(TapMaterial("10"));
    const int before = TheBox().SearchBoxDataIndex("14");
    // The order reversed, as the order button does: the old indices hold other entries.
    using Order = Qel::Room::MaouRoomBoxSort::SortOrder;
    auto* global = Qel::GlobalVariable::Instance();
    global->SetBoxSortOrder(static_cast<int>(
        global->GetBoxSortOrder() == static_cast<int>(Order::DescendingMonster)
            ? Order::AscendingMonster
            : Order::DescendingMonster));
    TheBox().ItemBoxSort();
    ASSERT_NE(TheBox().SearchBoxDataIndex("14"), before) << "the sort moved the entry";
    Click(S().BoxClearButton());
    for (const auto& cell : TheBox().GetBoxObjData())
        EXPECT_EQ(cell->GetCheckActive(), cell->GetBoxSeq() == "1") << cell->GetBoxSeq();
}

}  // namespace
}  // namespace skilltest
