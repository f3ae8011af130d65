// Skill inheritance's estimate and preview: the request as sent, the after plate and the
// experience texts against the base, the power against the header, and the plus bar.
#include "domain/MonsterUtility.h"
#include "engine/Log.h"
#include "monster_growth/SkillComposeFixture.h"
#include "ui/TextColor.h"

namespace skilltest {
namespace {

// Each test drives the real screen through its phases with scripted answers, then reads the
// labels. Preview stops with the material box still open, so a test can go on tapping materials
// and read the after plate following each new estimate.
class SkillComposePreviewTest : public SkillComposeFixture {
protected:
    // Base 1 with materials 14 and 10 chosen, the last estimate given.
    ::testing::AssertionResult Preview(const Est& estimate, const std::string& base = "1") {
        if (auto r = OpenScreen(); !r) return r;
        if (auto r = ChooseBase(base); !r) return r;
        if (auto r = OpenMaterials(); !r) return r;
        // Every tap asks the server for an estimate, so both taps need an answer; the same one is
        // given twice and the second is what the labels end up showing.
        if (auto r = TapMaterial("14", estimate); !r) return r;
        return TapMaterial("10", estimate);
    }
    eng::Color ColorOf(eng::ui::Label* l) { return l->GetColor(); }
};

// The item list travels as JSON text inside the JSON, hence the escaped quotes. Material 14 is
// tapped before 10, so a list sorted by box sequence would fail here.
TEST_F(SkillComposePreviewTest, TheRequestCarriesTheBaseAndTheMaterialsInSlotOrder) {
    ASSERT_TRUE(Preview({}));
    const auto sent = h.LastSent(Kind::SynthesisInheritanceEstimate);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->Json(),
              R"({"monsterseq":"1","itemlist":"[{\"boxseq\":\"14\"},{\"boxseq\":\"10\"}]"})");
}

// The cases pin the order of precedence: the limit replaces the figures with MAX, a level gained
// colours the whole text, and a mere increment colours only the first number. At the limit an
// increment alone gives no colour.
TEST_F(SkillComposePreviewTest, BuildExpStringColoursWhatGrew) {
    // (now, max, limit, levelup, increment) -> text
    const std::vector<std::tuple<int, int, bool, bool, bool, std::string>> cases{
        {3, 10, true, true, false, Green("MAX")},
        {3, 10, true, false, true, "MAX"},
        {3, 10, false, true, true, Green("3/10")},
        {3, 10, false, false, true, Green("3") + "/10"},
        {3, 10, false, false, false, "3/10"},
    };
    // On failure the three flags print as digits without spaces, so the first case reads "3/10
    // 110".
    for (const auto& [now, max, limit, levelup, increment, text] : cases)
        EXPECT_EQ(MaouRoomSkillCompose::BuildExpString(now, max, limit, levelup, increment), text)
            << now << "/" << max << " " << limit << levelup << increment;
}

TEST_F(SkillComposePreviewTest, TheAfterPlateShowsTheEstimateAgainstTheBase) {
    // Skill experience within level 1, plus experience without a new plus.
    ASSERT_TRUE(Preview(Est{.skilllv = 1, .expN = 50, .turn = 10, .plus = 0, .plusN = 40}));
    EXPECT_TRUE(S().AfterPlate()->ActiveSelf());
    // Base 1 holds 20/100, so 50 within the same level turns only the first number green.
    EXPECT_EQ(Text(S().ExpLabel()), Green("50") + "/100");
    EXPECT_EQ(Text(S().Plate(1).level.Get()), "1");
    EXPECT_EQ(ColorOf(S().Plate(1).level.Get()), eng::Color::White());
    EXPECT_EQ(Text(S().Plate(1).plus.Get()), "(+0)");
    EXPECT_EQ(Text(S().PlusExpLabel()), Green("40") + "/100");
    // 40 of 100 plus experience fills the bar to 0.4.
    EXPECT_FLOAT_EQ(S().ExpBar()->Value(), 0.4f);
    EXPECT_EQ(Text(S().MultipleLabel(Multi::Skill)), Text(S().ExpLabel()));
    EXPECT_EQ(Text(S().MultipleLabel(Multi::Plus)), Text(S().PlusExpLabel()));

    // A level and a plus gained: the after values green, fewer turns green.
    ASSERT_TRUE(TapMaterial("9", Est{.skilllv = 2, .expN = 10, .expD = 200, .turn = 9,
                                     .plus = 3, .plusN = 20}));
    // The new 10 is below the base's 20, yet the whole text is green because a level was gained
    // and the old count no longer compares.
    EXPECT_EQ(Text(S().ExpLabel()), Green("10/200"));
    EXPECT_EQ(Text(S().Plate(1).level.Get()), "2");
    EXPECT_EQ(ColorOf(S().Plate(1).level.Get()), Qel::TextColor::Plus());
    EXPECT_EQ(Text(S().Plate(1).turn.Get()), "9");
    EXPECT_EQ(ColorOf(S().Plate(1).turn.Get()), Qel::TextColor::Plus());
    EXPECT_EQ(Text(S().Plate(1).plus.Get()), "(+" + Green("3") + ")");
    EXPECT_EQ(Text(S().PlusExpLabel()), Green("20/100"));
    const int attack = Qel::Domain::Monster::MonsterUtility::GetAttack(1, 4, 3);
    EXPECT_EQ(Text(S().Plate(1).attack.Get()), std::to_string(attack));
    // The expected colour comes from the screen's own comparison of the base's attack with the new
    // one, so this checks that the label uses the rule, not which colour the rule picks.
    EXPECT_EQ(ColorOf(S().Plate(1).attack.Get()),
              MaouRoomSkillCompose::GetComparisonColor(Cell("1")->GetAttack(), attack));

    // The highest skill level and the plus limit reached.
    ASSERT_TRUE(TapMaterial("18", Est{.skilllv = 6, .expN = 0, .expD = 0, .turn = 8,
                                      .plus = 10, .plusN = 0}));
    // Level 6 is the highest for skill 901, so the text is MAX and the 0/0 in the answer never
    // shows.
    EXPECT_EQ(Text(S().ExpLabel()), Green("MAX"));
    EXPECT_EQ(Text(S().PlusExpLabel()), Green("MAX"));
    EXPECT_FLOAT_EQ(S().ExpBar()->Value(), 0.f);

    // A skill level of 0 in the answer: the base's values in white.
    ASSERT_TRUE(TapMaterial("18", Est{.skilllv = 0, .plus = 1}));
    // The second tap on 18 takes it out again and asks for a fresh estimate. That answer also says
    // plus 1, but its skill level of 0 must leave level and skill experience as the base has them.
    EXPECT_EQ(Text(S().Plate(1).level.Get()), "1");
    EXPECT_EQ(ColorOf(S().Plate(1).level.Get()), eng::Color::White());
    EXPECT_EQ(Text(S().ExpLabel()), "20/100");
}

TEST_F(SkillComposePreviewTest, ABaseAlreadyAtItsHighestShowsAPlainMax) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("19"));
    // Nothing was gained, so MAX has no colour. The plus of 0 can still grow, which is why the
    // power area and the bulk button stay.
    EXPECT_EQ(Text(S().ExpLabel()), "MAX");
    EXPECT_TRUE(S().BottomValid()->ActiveSelf());
    EXPECT_TRUE(S().BulkAddButtonObject()->ActiveSelf());
}

TEST_F(SkillComposePreviewTest, TheDecisionFollowsTheNeededPowerAgainstTheHeader) {
    // (needpower, decision enabled, text, shortage colour); the header holds 1000.
    const std::vector<std::tuple<long long, bool, std::string, bool>> cases{
        {1000, true, "1000", false},
        {1001, false, "1001", true},
        {0, true, "0", false},
        {-5, true, "0", false},
        // Past 32 bits: read whole, never wrapped into an affordable figure.
        {5000000000LL, false, "5000000000", true},
    };
    ASSERT_TRUE(Preview({}));
    for (const auto& [need, enabled, text, shortage] : cases) {
        SCOPED_TRACE(need);
        ASSERT_TRUE(TapMaterial("9", Est{.need = need}));
        // The comparison includes equality: 1000 needed against 1000 held is allowed, 1001 is not.
        EXPECT_EQ(S().Decision().btn->IsEnabled(), enabled);
        // The text is what would reveal a wrapped figure: 5000000000 cut to 32 bits is 705032704,
        // which is also above 1000 and would leave the button disabled just the same.
        EXPECT_EQ(Text(S().PowerLabel()), text);
        EXPECT_EQ(Text(S().MultipleLabel(Multi::Use)), text);
        const eng::Color c = shortage ? Qel::TextColor::Shortage() : eng::Color::White();
        EXPECT_EQ(ColorOf(S().PowerLabel()), c);
        EXPECT_EQ(ColorOf(S().MultipleLabel(Multi::Use)), c);
        // Tapping 9 again frees its slot, so every case starts from the same two materials. This
        // tap asks for an estimate too and needs its own answer.
        ASSERT_TRUE(TapMaterial("9", Est{.need = need}));  // out again
    }
}

TEST_F(SkillComposePreviewTest, ABaseAtBothLimitsHasNoPowerAreaAndNoBulkChoice) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    // Reached by an execution; the base stays chosen.
    S().SetBaseMonster(TheBox().SearchBoxDataIndex("2"));
    // Base 19 above, with only its skill at the limit, keeps the valid area; both limits must be
    // reached to lose it.
    EXPECT_TRUE(S().BottomInvalid()->ActiveSelf());
    EXPECT_FALSE(S().BottomValid()->ActiveSelf());
    EXPECT_FALSE(S().BulkAddButtonObject()->ActiveSelf());
    EXPECT_EQ(Text(S().PlusExpLabel()), "MAX");
}

TEST_F(SkillComposePreviewTest, ThePlusBarGuardsItsFraction) {
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(ChooseBase("1"));
    S().UpdateExpBar(1, 4, 0);
    EXPECT_FLOAT_EQ(S().ExpBar()->Value(), 0.25f);
    {
        eng::LogCapture log;
        // With nothing gained and no span the call only logs, leaving the earlier 0.25.
        S().UpdateExpBar(0, 0, 0);
        EXPECT_TRUE(log.Contains("UpdateExpBar : InvalidValue!!! now = 0 max = 0"));
        EXPECT_FLOAT_EQ(S().ExpBar()->Value(), 0.25f) << "the bar is left as it was";
    }
    // The third argument is the plus: at 10, the limit, 3/4 is ignored and the bar empties.
    S().UpdateExpBar(3, 4, 10);
    EXPECT_FLOAT_EQ(S().ExpBar()->Value(), 0.f) << "a plus at the limit";
    // Back to 0.25 first, so that the 0 expected below can only come from the next call.
    S().UpdateExpBar(1, 4, 0);
    {
        eng::LogCapture log;
        // Unlike 0 of 0, a count above an empty span is logged and also empties the bar.
        S().UpdateExpBar(3, 0, 0);
        EXPECT_TRUE(log.Contains("UpdateExpBar : InvalidValue!!! now = 3 max = 0"));
        EXPECT_FLOAT_EQ(S().ExpBar()->Value(), 0.f) << "no division by an empty span";
    }
}

TEST_F(SkillComposePreviewTest, ATableNamingABoxSequenceTwiceKeepsTheFirstRecord) {
    json data = Data(Entries());
    // Data already holds 20/100 for sequence 1; the appended record says 70/100 and would show if
    // the last one won.
    data["expdatalist"].push_back(ExpRecord("1", 1, 70, 100, 0, 100));
    ASSERT_TRUE(OpenScreen(Entries(), data));
    ASSERT_TRUE(ChooseBase("1"));
    EXPECT_EQ(Text(S().ExpLabel()), "20/100");
}

}  // namespace
}  // namespace skilltest
