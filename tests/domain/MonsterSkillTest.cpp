/*
 * Checks how monster skills are read from master rows, equipped per block level from save texts,
 * and searched by effect id. The fixture loads the skill rows; a test then writes texts into the
 * save with Equip and calls InitializeBlockType, which builds the skills that the lookups by block
 * level read. Equip has to come first, since the build takes the texts as they stand in the save.
 * A lookup that finds nothing answers with a marker (0, -1, 99, an empty text or null), and the
 * tests pin down which one belongs to which case.
 */
#include <gtest/gtest.h>

#include <string>

#include "domain/MonsterSkillData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/MonsterSkillUtility.h"
#include "support/MasterFixture.h"

namespace domaintest {
namespace {

using Qel::Domain::Monster::MonsterSkillData;
using Qel::Domain::Monster::MonsterSkillUtility;
constexpr int kActive = MonsterSkillData::Active;
constexpr int kPassive = MonsterSkillData::Passive;

class MonsterSkillTest : public MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // Skill 105 has different values in neighbouring effect slots, so reading the wrong slot
        // shows up. Skills 201 and 202 hold effects 22 and 24 in opposite order, so a search by id
        // cannot pass by position. Skills 300 and 301 exist for their turn counts.
        LoadSkills({
            {.id = 105,
             .name = "breath",
             .effectID = {5, 7, 0},
             .effectValue = {1, 2.5f, 0},
             .target = {"row", "hero", ""},
             .effectTime = 3,
             .rangeVertical = 1,
             .rangeHorizontal = 7,
             .group = 2,
             .turn = {10, 9, 8, 8, 8, 0, 0, 0, 0, 0},
             .client = "DragonEgg",
             .effectRate = {100, 50, 0}},
            {.id = 201,
             .skillType = 2,
             .effectID = {24, 22, 0},
             .effectValue = {0, 0.5f, 0},
             .effectTime = -2},
            {.id = 202,
             .skillType = 2,
             .effectID = {22, 24, 0},
             .effectValue = {2, 0, 0},
             .effectTime = 3},
            {.id = 203,
             .skillType = 2,
             .effectID = {25, 0, 0},
             .effectValue = {0.5f, 0, 0},
             .target = {"自身", "", ""}},
            {.id = 300, .turn = {101, 150, 0, 0, 0, 0, 0, 0, 0, 0}},
            {.id = 301, .turn = {12, 12, 11, 11, 11, 11, 11, 11, 11, 11}},
        });
    }
    // Equips the skill texts per block level through the save record, as a stage start does.
    void Equip(int blockLevel, const std::string& skillText) {
        // The second number of the text is the active skill and the third the passive one. The
        // monster stays 1 throughout; callers vary the block level and the text.
        Save().ChangeMonster(blockLevel, 1, skillText);
    }
};

TEST_F(MonsterSkillTest, MasterAccessorsAndTheirMarkers) {
    EXPECT_EQ(Skills().GetEffectID(105, 0), 5);
    EXPECT_EQ(Skills().GetEffectID(105, 1), 7);
    EXPECT_FLOAT_EQ(Skills().GetEffectValue(105, 1), 2.5f);
    EXPECT_FLOAT_EQ(Skills().GetEffectRate(105, 1), 50.0f);
    EXPECT_EQ(Skills().GetTarget(105, 1), "hero");
    // Turn counts are numbered from 1, unlike the effect slots: number 1 is the first entry, 10,
    // and number 10 is the last entry, a stored 0.
    EXPECT_EQ(Skills().GetTurnCount(105, 1), 10);
    EXPECT_EQ(Skills().GetTurnCount(105, 10), 0);
    // Effect slots run from 0 to 2, so these are the nearest indexes outside. Numbers answer -1
    // there, the target an empty text.
    for (int num : {-1, 3}) {
        EXPECT_EQ(Skills().GetEffectID(105, num), -1);
        EXPECT_EQ(Skills().GetEffectValue(105, num), -1.0f);
        EXPECT_EQ(Skills().GetEffectRate(105, num), -1.0f);
        EXPECT_EQ(Skills().GetTarget(105, num), "");
    }
    // Outside 1 to 10 the answer is 99, which keeps a wrong level apart from a stored count of 0.
    EXPECT_EQ(Skills().GetTurnCount(105, 0), 99);
    EXPECT_EQ(Skills().GetTurnCount(105, 11), 99);
    // An id the master lacks reads as no skill.
    EXPECT_EQ(Skills().GetSkillName(999), "");
    // A missing skill gives 0, while a wrong slot of an existing skill gives -1; callers must not
    // mix the two markers.
    EXPECT_EQ(Skills().GetEffectID(999, 0), 0);
    EXPECT_EQ(Skills().GetTurnCount(999, 1), 0);
}

TEST_F(MonsterSkillTest, MaxSkillLevelIsTheLastLevelOfTheSmallestCount) {
    // The counts are 10, 9, 8, 8, 8 and then zeros. Zeros do not take part, so the smallest is 8,
    // and its last place is level 5, not level 3 where it first appears.
    EXPECT_EQ(MonsterSkillUtility::GetMaxSkillLv(105), 5);
    // The smallest count, 11, starts at level 3 and is repeated up to level 10.
    EXPECT_EQ(MonsterSkillUtility::GetMaxSkillLv(301), 10);
    EXPECT_EQ(MonsterSkillUtility::GetMaxSkillLv(300), 0);  // counts above 100 or 0
    EXPECT_EQ(MonsterSkillUtility::GetMaxSkillLv(201), 0);  // all 0
}

TEST_F(MonsterSkillTest, EquippedSkillsComeFromTheSaveSkillTexts) {
    Equip(0, "0,105,0");
    Equip(1, "0,0,0");
    Equip(2, "0,105,201");
    Equip(3, "0,105");  // too short for a passive skill
    Equip(4, "junk");
    Skills().InitializeBlockType();
    // The level has to be set after InitializeBlockType, which would put it back to 0.
    Skills().SetBlockTypeSkillLevel(0, 3);

    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(Skills().GetBlockTypeActiveSkillInfo(0), nullptr);
    EXPECT_EQ(Skills().GetBlockTypeActiveSkillInfo(0)->GetSkillID(), 105);
    // A skill id of 0 means no skill, and the lookup gives null rather than an info with id 0.
    EXPECT_EQ(Skills().GetBlockTypePassiveSkillInfo(0), nullptr);
    EXPECT_EQ(Skills().GetBlockTypeActiveSkillInfo(1), nullptr);
    EXPECT_EQ(Skills().GetBlockTypePassiveSkillInfo(1), nullptr);
    ASSERT_NE(Skills().GetBlockTypePassiveSkillInfo(2), nullptr);
    EXPECT_EQ(Skills().GetBlockTypePassiveSkillInfo(2)->GetSkillID(), 201);
    EXPECT_NE(Skills().GetBlockTypeActiveSkillInfo(3), nullptr);
    EXPECT_EQ(Skills().GetBlockTypePassiveSkillInfo(3), nullptr);
    EXPECT_EQ(Skills().GetBlockTypeActiveSkillInfo(4), nullptr);

    // Block levels 0 and 2 hold the same skill 105, but the skill level is kept per block level:
    // the first stands at 3 and reads the third count, the other is still at 0.
    EXPECT_EQ(MonsterSkillUtility::GetSkillTurnCount(0), 8);  // level 3
    EXPECT_EQ(MonsterSkillUtility::GetSkillTurnCount(2), 0);  // level 0: no count yet
    EXPECT_EQ(MonsterSkillUtility::GetSkillTurnCount(1), 0);  // no active skill
    // Nothing was equipped at 5, and -1 is no block level; both read as 0.
    EXPECT_EQ(MonsterSkillUtility::GetSkillTurnCount(5), 0);
    EXPECT_EQ(MonsterSkillUtility::GetSkillTurnCount(-1), 0);

    // A new stage start rebuilds the skills and resets the levels.
    Skills().InitializeBlockType();
    EXPECT_EQ(Skills().GetBlockTypeSkillLevel(0), 0);
}

TEST_F(MonsterSkillTest, SkillInfoCopiesTheSkillAndFindsEffectsById) {
    Qel::Domain::Skill::SkillInfo info;
    info.Initialize(105);
    EXPECT_EQ(info.GetName(), "breath");
    EXPECT_EQ(info.GetClient(), "DragonEgg");
    EXPECT_EQ(info.GetDirectID(), -1);
    // The info answers 0 for level 0, where the master accessor gives 99 for the same skill.
    EXPECT_EQ(info.GetTurnCount(0), 0);
    EXPECT_EQ(info.GetTurnCount(2), 9);
    // A text searches by effect id, while the plain number further down takes the slot index.
    // Effect 7 sits in slot 1, hence value 2.5 and target "hero"; time, range and group come from
    // the columns the skill has once.
    const auto* hit = info.GetSkillEffect("7");
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->GetEffectValue(), 2.5f);
    EXPECT_EQ(hit->GetTarget(), "hero");
    EXPECT_FLOAT_EQ(hit->GetEffectTime(), 3.0f);
    EXPECT_EQ(hit->GetRangeHorizontal(), 7);
    EXPECT_EQ(hit->GetGroup(), 2);
    EXPECT_EQ(info.GetSkillEffect("15"), nullptr);
    EXPECT_EQ(info.GetSkillEffect(2)->GetEffectID(), "0");  // an unused slot keeps the master's id
    EXPECT_EQ(info.GetSkillEffect(3), nullptr);
}

TEST_F(MonsterSkillTest, EffectLookupsByBlockLevelAndSkillType) {
    // Active skill 105 and passive skill 202 share block level 0, so the skill type passed to a
    // lookup decides which of them is searched.
    Equip(0, "0,105,202");
    Skills().InitializeBlockType();
    EXPECT_FLOAT_EQ(MonsterSkillUtility::GetEffectValue(0, "7", kActive), 2.5f);
    EXPECT_FLOAT_EQ(MonsterSkillUtility::GetEffectValue(0, "22", kPassive), 2.0f);
    // Effect 22 belongs to the passive skill, so asking for it under the active type finds
    // nothing.
    EXPECT_EQ(MonsterSkillUtility::GetEffectValue(0, "22", kActive), 0.0f);
    EXPECT_EQ(MonsterSkillUtility::GetEffectValue(0, "15", 3), 0.0f);
    EXPECT_EQ(MonsterSkillUtility::GetTarget(0, "5", kActive), "row");
    EXPECT_EQ(MonsterSkillUtility::GetRangeVertical(0, "5", kActive), 1);
    EXPECT_EQ(MonsterSkillUtility::GetSkillEffect(1, "5", kActive), nullptr);
}

TEST_F(MonsterSkillTest, PassiveIconNames) {
    Equip(0, "0,0,201");  // walk time -2, frequency 0.5
    Equip(1, "0,0,202");  // walk time 3, frequency 2
    Skills().InitializeBlockType();
    // Just the rows for 24 and 22 differ between the blocks, as those icons depend on the effect's
    // value: -2 against 3 for walk time, and 0.5 against 2 for frequency.
    const struct {
        const char* id;
        const char* block0;
        const char* block1;
    } byBlock[] = {
        {"6", "skill_icon_01", "skill_icon_01"},
        {"12", "skill_icon_02", "skill_icon_02"},
        {"15", "skill_icon_03", "skill_icon_03"},
        {"23", "skill_icon_04", "skill_icon_04"},
        {"24", "skill_icon_06", "skill_icon_05"},
        {"25", "skill_icon_07", "skill_icon_07"},
        {"22", "skill_icon_09", "skill_icon_08"},
        {"21", "", ""},
        {"", "", ""},
    };
    for (const auto& c : byBlock) {
        // A whole number as second argument means a block level; a float, as used further down, is
        // taken as the effect value itself.
        EXPECT_EQ(MonsterSkillUtility::GetPassiveIconName(c.id, 0), c.block0) << c.id;
        EXPECT_EQ(MonsterSkillUtility::GetPassiveIconName(c.id, 1), c.block1) << c.id;
    }
    // Block level 4 has no skill, so the value reads as 0. That is not lowered for 24 and not
    // raised for 22, which gives the icons 05 and 09.
    EXPECT_EQ(MonsterSkillUtility::GetPassiveIconName("24", 4), "skill_icon_05");  // no such effect
    EXPECT_EQ(MonsterSkillUtility::GetPassiveIconName("22", 4), "skill_icon_09");
    // With the number given, 0.5 counts as raised; the block form truncates it to 0.
    EXPECT_EQ(MonsterSkillUtility::GetPassiveIconName("22", 0.5f), "skill_icon_08");
    EXPECT_EQ(MonsterSkillUtility::GetPassiveIconName("22", 0.0f), "skill_icon_09");
    // Being below 0 is not enough for the lowered icon: -1.5 gets it, -0.5 does not.
    EXPECT_EQ(MonsterSkillUtility::GetPassiveIconName("24", -1.5f), "skill_icon_06");
    EXPECT_EQ(MonsterSkillUtility::GetPassiveIconName("24", -0.5f), "skill_icon_05");
}

// Passive targets name their scope by a game text ("own level" or "all levels").
TEST_F(MonsterSkillTest, TargetNamesCompareWithTheGameText) {
    Equip(0, "0,0,203");
    Skills().InitializeBlockType();
    // This check must stand before the texts are read, because it covers the state without them.
    EXPECT_FALSE(MonsterSkillUtility::IsSameTargetName(0, "25", kPassive, 1223));  // no text table
    ASSERT_TRUE(Texts().Read());
    EXPECT_TRUE(MonsterSkillUtility::IsSameTargetName(0, "25", kPassive, 1223));
    EXPECT_FALSE(MonsterSkillUtility::IsSameTargetName(0, "25", kPassive, 1224));
    // Block level 0 has no active skill, so there is no target to compare.
    EXPECT_FALSE(MonsterSkillUtility::IsSameTargetName(0, "25", kActive, 1223));
}

}  // namespace
}  // namespace domaintest
