// Decorations: skill slots decoded from the deco table, the worth of the set deco's
// skills, the player-visible skill lines, the deco list's order and the picture sizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroEventTables.h"
#include "domain/DecoEntity.h"
#include "domain/DecoImageUtility.h"
#include "domain/DecoItemSort.h"
#include "engine/Log.h"
#include "support/MasterFixture.h"

namespace {

using namespace Qel::Domain::Deco;
using domaintest::Cells;
using domaintest::Csv;

// Fills the deco master table from compact rows, feeds DecoEntity answers in the shape of
// DecoResponse, and checks the values, texts and order that come out. A skill value depends on two
// sources: the table gives the effect slots and the answer's status decides which deco is set.
// LoadDecos therefore has to run before SetDeco, which walks the loaded table. The tests of target
// codes, skill lines and picture sizes call their helpers directly and need no set deco.
struct DecoRow {
    int id;
    int effectId1 = 0;
    std::string value1 = "0";
    int object1 = 0;
    int effectId2 = 0;
    std::string value2 = "0";
    int object2 = 0;
};

// Columns 2 to 4 hold the first slot as skill id, value and target code, and 5 to 7 hold the
// second. Name and detail are built from the id, so a lookup that lands on the wrong row shows up.
Cells Row(const DecoRow& r) {
    return {{0, std::to_string(r.id)},
            {1, "deco" + std::to_string(r.id)},
            {2, std::to_string(r.effectId1)},
            {3, r.value1},
            {4, std::to_string(r.object1)},
            {5, std::to_string(r.effectId2)},
            {6, r.value2},
            {7, std::to_string(r.object2)},
            {11, "detail" + std::to_string(r.id)}};
}

// The answers' record shape.
struct DecoResponse {
    int32_t decoId = 0;
    int32_t status = 0;
    std::optional<std::string> createdAt;
};

// Gives the tests the two steps behind a skill value: loading the table, then sending an answer
// that marks a deco as set.
class DecoTest : public domaintest::MasterFixture {
protected:
    void LoadDecos(const std::vector<DecoRow>& rows) {
        std::vector<Cells> cells;
        for (const auto& r : rows) cells.push_back(Row(r));
        ASSERT_TRUE(Master().LoadMasterCsvDeco(Csv(15, cells)));
    }
    DecoEntity& Entity() { return *Holder().DecoEntity(); }
    // Makes deco `id` the only set one among the decos of the table.
    void SetDeco(int id) {
        // Answers are merged by id, so the other decos are sent with status 0. If they were left
        // out, a deco set by an earlier call would stay set and could be found first.
        std::vector<DecoResponse> answer;
        for (const auto& r : Master().MasterCsvDeco()->GetRecords())
            answer.push_back({r.decoId, r.decoId == id ? 1 : 0, "2020/01/01 00:00:00"});
        Entity().UpdateDecos(answer);
    }
};

TEST_F(DecoTest, ComboAttackCountsEachPartOnlyFromItsOwnMinimum) {
    LoadDecos({{1, 1041, "5_10"},
               {2, 1041, "5_10", 0, 1042, "5_10"},
               {3, 1041, "3_10", 0, 1042, "6_10"}});
    struct Case {
        int deco, combo;
        float origin, expected;
    };
    // "5_10" means 10 from 5 combos on. For deco 2 at combo 5 with origin 200, the flat slot gives
    // 10 and the percent slot 10% of 200 = 20, together 30. Deco 3 reaches its flat part at 3
    // combos, so at 5 it gives 10 alone.
    for (const Case& c : std::vector<Case>{{1, 4, 200, 0},
                                           {1, 5, 200, 10},
                                           {1, 5, 0, 10},  // flat: the origin does not matter
                                           {2, 5, 200, 30},
                                           {2, 4, 200, 0},
                                           {3, 5, 200, 10},  // percent part needs 6
                                           {3, 6, 200, 30}}) {
        SCOPED_TRACE(testing::Message() << "deco " << c.deco << " combo " << c.combo);
        SetDeco(c.deco);
        EXPECT_FLOAT_EQ(Entity().GetSettingDecoComboAttackSkillValue(c.combo, c.origin),
                        c.expected);
    }
    // Only the two combo types count in a combo calculation.
    EXPECT_EQ(Entity().Decos().GetSettingDeco()->CalcSkillValueComboAttack(9, 1021, 200), 0.f);
}

TEST_F(DecoTest, PercentSkillsAreTheIdsEndingInTwo) {
    LoadDecos({{1, 1102, "50"}, {2, 1051, "1_7"}, {3, 1082, "abc"}});
    // The last decimal digit decides: 1102 is a percentage, 1091 a flat amount.
    EXPECT_TRUE(DecoSkill::IsParcentValue(1102));
    EXPECT_FALSE(DecoSkill::IsParcentValue(1091));
    SetDeco(1);
    // 50% of the origin 3 is 1.5, so the result is not cut to a whole number.
    EXPECT_FLOAT_EQ(Entity().GetSettingDecoSkillValue(1102, 3), 1.5f);
    EXPECT_EQ(Entity().GetSettingDecoSkillValue(1011, 3), 0.f);  // the set deco lacks it
    SetDeco(2);  // a flat skill's amount is the last part, whatever the origin
    EXPECT_FLOAT_EQ(Entity().GetSettingDecoSkillValue(1051, 1000), 7.f);
    SetDeco(3);
    // The capture has to exist before the call, because the unreadable value is reported while it
    // is being evaluated. The value then counts as 0.
    eng::LogCapture log;
    EXPECT_EQ(Entity().GetSettingDecoSkillValue(1082, 100), 0.f);
    EXPECT_TRUE(log.Contains("[abc]")) << log.Joined();
}

TEST_F(DecoTest, NothingIsSetWithoutAStatusOfOne) {
    LoadDecos({{1, 1011, "2"}, {2, 1011, "4"}});
    // Status 2 must not be taken for set just because it is not zero.
    Entity().UpdateDecos(std::vector<DecoResponse>{{1, 0, ""}, {2, 2, ""}});
    EXPECT_EQ(Entity().Decos().GetSettingDeco(), nullptr);
    EXPECT_EQ(Entity().GetSettingDecoSkillValue(1011, 0), 0.f);
    EXPECT_EQ(Entity().GetSettingDecoComboAttackSkillValue(99, 100), 0.f);
    EXPECT_EQ(Entity().GetSettingDecoMonsterAttackSkillValue(1, 100), 0.f);
    // Two set decos in one answer: the first in list order counts.
    Entity().UpdateDecos(std::vector<DecoResponse>{{1, 1, ""}, {2, 1, ""}});
    // Deco 1 is worth 2 and deco 2 is worth 4. The result 2 shows that the values are neither
    // added up nor taken from the last set deco.
    EXPECT_FLOAT_EQ(Entity().GetSettingDecoSkillValue(1011, 0), 2.f);
}

TEST_F(DecoTest, TargetCodeFieldsAreReadByCharacter) {
    struct Case {
        int code, kind, classCode, type, attribute;
    };
    // 230211 splits into 2 | 302 | 1 | 1: kind, class code, type and attribute. Type and attribute
    // count from one in the code and are answered one lower, so digit 1 gives 0 and digit 0 gives
    // -1, meaning no limit.
    for (const Case& c : std::vector<Case>{{230211, 2, 302, 0, 0},
                                           {3501000, 3, 501, -1, -1},  // past the sixth: ignored
                                           {12345, 0, 0, -1, -1},      // fewer than six
                                           {0, 0, 0, -1, -1},
                                           {-230211, 0, 0, -1, -1}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DecoSkill::GetSkillKind(c.code), c.kind);
        EXPECT_EQ(
            DecoSkill::GetEffectObjectIdByKind(DecoSkill::EffectObjectKind::MonsterClass, c.code),
            c.classCode);
        EXPECT_EQ(DecoSkill::GetMonsterType(c.code), c.type);
        EXPECT_EQ(DecoSkill::GetMonsterAttribute(c.code), c.attribute);
    }
    // The class comes from the second to fourth digits: 302, 408 and 999 here.
    EXPECT_EQ(DecoSkill::GetMonsterClass(230211), Qel::MonsterClass_Arkeron);
    EXPECT_EQ(DecoSkill::GetMonsterClass(240811), Qel::MonsterClass_Culus);
    EXPECT_EQ(DecoSkill::GetMonsterClass(299911), Qel::MonsterClass_Nijiri);
}

// Monsters 2, 3 and 4 each differ from monster 1 in a single property: attribute, type and class
// in that order. A condition that is ignored or applied wrongly therefore shows on one known
// monster.
class DecoMonsterAttackTest : public DecoTest {
protected:
    void SetUp() override {
        DecoTest::SetUp();
        LoadMonsters({
            {.id = 1, .className = "Arkeron", .typeName = "Normal", .attribute = 1},
            {.id = 2, .className = "Arkeron", .typeName = "Normal", .attribute = 2},
            {.id = 3, .className = "Arkeron", .typeName = "Mutant", .attribute = 1},
            {.id = 4, .className = "Lizard", .typeName = "Normal", .attribute = 1},
            {.id = 5, .className = "Nijiri", .typeName = "Normal", .attribute = 3},
        });
    }
};

TEST_F(DecoMonsterAttackTest, TheTargetCodeLimitsClassTypeAndAttribute) {
    struct Case {
        int code;
        std::vector<bool> applies;  // monsters 1 to 5
    };
    // A zero digit lifts that one limit and leaves the others standing. 200003, for example, asks
    // only for attribute 3, which monster 5 alone has.
    for (const Case& c : std::vector<Case>{
             {230211, {true, false, false, false, false}},
             {230200, {true, true, true, false, false}},   // any type, any attribute
             {230210, {true, true, false, false, false}},  // type only
             {230202, {false, true, false, false, false}},
             // 000: every class (read as one class it would reach Nijiri only).
             {200000, {true, true, true, true, true}},
             {200003, {false, false, false, false, true}},
             {0, {true, true, true, true, true}},  // no code: no limit
         }) {
        SCOPED_TRACE(c.code);
        // Monster ids start at 1 and the vector at 0, hence m - 1.
        for (int m = 1; m <= 5; ++m)
            EXPECT_EQ(DecoSkill::HasSkillConditionsMonsterAttack(m, c.code), c.applies[m - 1]) << m;
    }
}

TEST_F(DecoMonsterAttackTest, FlatAndPercentPartsAddUpForAMatchingMonster) {
    LoadDecos({{1, 1021, "10", 230211, 1022, "50", 200000}});
    SetDeco(1);
    // Monster 1 matches both slots: 10 flat plus 50% of 200 gives 110.
    EXPECT_FLOAT_EQ(Entity().GetSettingDecoMonsterAttackSkillValue(1, 200), 110.f);
    // Monster 4 is a Lizard, so the slot limited to Arkeron drops out and the 100 from the
    // unlimited slot remains.
    EXPECT_FLOAT_EQ(Entity().GetSettingDecoMonsterAttackSkillValue(4, 200), 100.f);
}

// Skill lines are put together from the text table, so it must be read in addition to the master
// data.
class DecoTextTest : public DecoTest {
protected:
    void SetUp() override {
        DecoTest::SetUp();
        ASSERT_TRUE(Texts().Read());
    }
    // Builds a single slot directly, so the wording can be checked without a deco table or a set
    // deco.
    static std::string Line(int id, const std::string& value, int object = 0) {
        return DecoSkill::GetSkillText(DecoSkillObject(id, value, object));
    }
};

TEST_F(DecoTextTest, SkillLinesFillTheirPlaceholders) {
    const std::string arkeron = Texts().Get(732);     // class 7
    const std::string normalType = Texts().Get(745);  // type 0
    const std::string physics = Texts().Get(987);     // attribute 1
    // With an empty class name the expected lines would shrink along with the produced ones, and
    // the comparison would prove nothing.
    ASSERT_FALSE(arkeron.empty());
    struct Case {
        int id;
        std::string value;
        int object;
        std::string expected;
    };
    // In a two-part value the combo count is printed plain and the amount signed: "5_10" becomes 5
    // and +10. With a target code, class and type stand directly together, while an attribute is
    // joined by の. Skills ending in 2 add a full-width percent sign.
    for (const Case& c : std::vector<Case>{
             {0, "5", 0, "なし"},
             {1011, "15", 0, "コンボ受付時間+15"},
             {1031, "0", 0, "勇者の防御力0"},
             {1032, "-5", 0, "勇者の防御力-5％"},
             {1041, "5_10", 0, "5コンボ以上で攻撃力+10"},
             {1041, "7", 0, "+7コンボ以上で攻撃力[NUM01]"},  // one part: the plain rule
             {1021, "10", 230200, arkeron + "の攻撃力+10"},
             {1021, "10", 230210, arkeron + normalType + "の攻撃力+10"},
             {1021, "10", 230202, arkeron + "の" + physics + "属性の攻撃力+10"},
             {1022, "10", 230212, arkeron + normalType + "の" + physics + "属性の攻撃力+10％"},
             {1021, "10", 200000, "モンスターの攻撃力+10"},
             {1021, "10", 0, "モンスターの攻撃力+10"},  // no target code
         }) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.value << " " << c.object);
        EXPECT_EQ(Line(c.id, c.value, c.object), c.expected);
    }
}

TEST_F(DecoTextTest, AnUnknownSkillIdHasAnEmptyLine) {
    // An unknown id gives an empty line, unlike id 0, an empty slot, which reads "なし".
    EXPECT_EQ(Line(1999, "5"), "");
    EXPECT_EQ(DecoSkill::ConvertValueString(0), "0");
    // Only positive numbers get a sign added. Zero stays bare and a negative number brings its
    // own.
    EXPECT_EQ(DecoSkill::ConvertValueString(15), "+15");
    EXPECT_EQ(DecoSkill::ConvertValueString(-3), "-3");
}

TEST_F(DecoTest, AnswersMergeByIdAndOwnedDecosKeepTheirSlots) {
    LoadDecos({{1, 1011, "2"}, {2, 1071, "3"}});
    // Both decos enter the list here, deco 1 at index 0 and deco 2 at index 1. The later single
    // answer must not move them.
    Entity().UpdateDecos(std::vector<DecoResponse>{{1, 0, ""}, {2, 0, ""}});
    Entity().UpdateDecos(std::optional<std::vector<DecoResponse>>{});  // absent: no change
    Entity().UpdateDeco(DecoResponse{1, 1, ""});
    ASSERT_EQ(Entity().Decos().GetDecoNum(), 2);
    EXPECT_EQ(Entity().Decos().FindByIndex(0)->DecoId(), 1);  // replaced in place
    EXPECT_TRUE(Entity().Decos().FindByIndex(0)->IsSettingDeco());
    // Index 2 is one past the end. Both it and a negative index give null, so callers have to
    // check the result.
    EXPECT_EQ(Entity().Decos().FindByIndex(2), nullptr);
    EXPECT_EQ(Entity().Decos().FindByIndex(-1), nullptr);
    EXPECT_EQ(Entity().GetName(2), "deco2");
    EXPECT_EQ(Entity().GetDetail(2), "detail2");
    EXPECT_EQ(Entity().GetName(77), "");

    // A deco the table lacks is kept, set, but worth nothing.
    eng::LogCapture log;
    // Deco 1 is sent with status 0 so that deco 9 becomes the only set one. Otherwise deco 1,
    // earlier in the list, would be found first.
    Entity().UpdateDecos(std::vector<DecoResponse>{{1, 0, ""}, {9, 1, ""}});
    EXPECT_TRUE(log.Contains("deco 9")) << log.Joined();
    ASSERT_NE(Entity().Decos().GetSettingDeco(), nullptr);
    EXPECT_EQ(Entity().Decos().GetSettingDeco()->DecoId(), 9);
    EXPECT_EQ(Entity().GetSettingDecoSkillValue(1011, 0), 0.f);
    EXPECT_EQ(Entity().Decos().GetSettingDeco()->GetEffect1Text(), "なし");
}

TEST_F(DecoTest, CreatedAtTextsBecomeComparableTimes) {
    const int64_t a = DecoData::ParseCreatedAt("2020/01/02 03:04:05").ticks;
    EXPECT_GT(a, 0);
    EXPECT_EQ(DecoData::ParseCreatedAt("2020-01-02 03:04:05").ticks, a);
    // One second is 10,000,000 ticks, so a tick is 100 nanoseconds.
    EXPECT_EQ(DecoData::ParseCreatedAt("2020/01/02 03:04:06").ticks - a, 10'000'000);
    // A text without a time, with month 13 or with mixed separators is refused as a whole and
    // gives 0, not a partly read date.
    for (const char* bad : {"", "2020/01/02", "2020/13/02 00:00:00", "2020/01-02 00:00:00", "x"})
        EXPECT_EQ(DecoData::ParseCreatedAt(bad).ticks, 0) << bad;
}

TEST_F(DecoTest, SortFlipsAndItsLabelNamesTheOrderJustApplied) {
    LoadDecos({{1}, {2}, {3}, {4}});
    // The answer's order matches neither the ids nor the dates, and decos 4 and 2 share a time, so
    // the tie rule is exercised too.
    Entity().UpdateDecos(std::vector<DecoResponse>{{3, 0, "2020/01/01 00:00:00"},
                                                   {1, 0, "2021/01/01 00:00:00"},
                                                   {4, 0, "2020/06/01 00:00:00"},
                                                   {2, 0, "2020/06/01 00:00:00"}});
    DecoItemSort sort;
    EXPECT_EQ(sort.GetSortLabelText(), "入手順：新");
    for (int i = 0; i < Entity().Decos().GetDecoNum(); ++i)
        sort.AddDecoData(Entity().Decos().Share(i));
    // Reads the list again at every call, so the same lambda serves after each sort.
    const auto ids = [&] {
        std::vector<int> out;
        for (const auto& d : sort.GetSortDecos()) out.push_back(d->DecoId());
        return out;
    };
    sort.ResetSort();
    sort.SortDecoItem();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 4, 3}));  // equal times: id ascending
    EXPECT_EQ(sort.GetSortLabelText(), "入手順：新");
    sort.SortDecoItem();
    // The order of the dates turns round but the tied pair stays 2, 4. Reversing the whole list
    // would give 4, 2 instead.
    EXPECT_EQ(ids(), (std::vector<int>{3, 2, 4, 1}));
    EXPECT_EQ(sort.GetSortLabelText(), "入手順：古");
    // After a reset the next sort starts with newest first again, whichever direction came last.
    sort.ResetSort();
    sort.SortDecoItem();
    EXPECT_EQ(ids().front(), 1);
    EXPECT_EQ(sort.GetSortLabelText(), "入手順：新");
}

TEST_F(DecoTest, TheSortListKeepsTheObjectItWasGivenFirst) {
    LoadDecos({{1}});
    Entity().UpdateDeco(DecoResponse{1, 0, ""});
    DecoItemSort sort;
    sort.AddDecoData(Entity().Decos().Share(0));
    Entity().UpdateDeco(DecoResponse{1, 1, ""});  // the entity replaces its object
    sort.AddDecoData(Entity().Decos().Share(0));
    // The second add has an id the list already holds and is dropped, so the list goes on showing
    // the status from the first add.
    ASSERT_EQ(sort.GetSortDecos().size(), 1u);
    EXPECT_FALSE(sort.GetSortDecos()[0]->IsSettingDeco());
}

TEST_F(DecoTest, ImageSizesChooseTheirScale) {
    // Sides are measured in units of 64: 128 by 64 is 2x1 and 192 by 128 is 3x2. For 192 by 64
    // there is no size type, so it falls back to 1x1 at full scale, as does id 99, which has no
    // record.
    ASSERT_TRUE(Master().LoadMasterCsvDecoImage(Csv(5, {{{0, "1"}, {1, "64"}, {2, "64"}},
                                                        {{0, "2"}, {1, "128"}, {2, "64"}},
                                                        {{0, "3"}, {1, "64"}, {2, "128"}},
                                                        {{0, "4"}, {1, "128"}, {2, "128"}},
                                                        {{0, "5"}, {1, "192"}, {2, "128"}},
                                                        {{0, "6"}, {1, "192"}, {2, "64"}}})));
    DecoImageUtility util;
    struct Case {
        int id;
        DecoSizeType type;
        DecoScale scale;
    };
    for (const Case& c : std::vector<Case>{{1, DecoSizeType::Size1x1, {1, 1, 1}},
                                           {2, DecoSizeType::Size2x1, {0.8f, 0.8f, 1}},
                                           {3, DecoSizeType::Size1x2, {0.8f, 0.8f, 1}},
                                           {4, DecoSizeType::Size2x2, {0.8f, 0.8f, 1}},
                                           {5, DecoSizeType::Size3x2, {0.5f, 0.5f, 1}},
                                           {6, DecoSizeType::Size1x1, {1, 1, 1}},
                                           {99, DecoSizeType::Size1x1, {1, 1, 1}}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(util.GetDecoSizeType(c.id), c.type);
        EXPECT_EQ(util.GetDecoImageScale(c.id), c.scale);
    }
}

}  // namespace
