/*
 * Checks how a player's monsters from the server are joined with the master table and read back,
 * and how battle coefficients are parsed from text. The tests load master rows, pass response
 * records to the monster entity by setting or updating, and then query it by id. Answers draw on
 * the player's record, the master row or both, so much of the checking concerns what is returned
 * when one of them is absent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "domain/MonsterEntity.h"
#include "support/MasterFixture.h"

namespace domaintest {
namespace {

using Response = Qel::API::ResponseParam::MonsterResponse;

class MonsterEntityTest : public MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // Id 9 is disabled and has a texture id that is not a number, serving the cases where a
        // row exists but is not usable.
        LoadMonsters({{.id = 5,
                       .name = "five",
                       .blockLv = 3,
                       .attribute = 2,
                       .attack = 55,
                       .textureId = "0012"},
                      {.id = 7, .name = "seven", .attack = 70},
                      {.id = 9, .name = "nine", .isEnable = 0, .textureId = "x1"}});
    }
    // Reads the player list directly, so a list must have been set or updated beforehand.
    std::vector<int> Order() {
        std::vector<int> ids;
        for (const auto& m : Monsters().GetMonsterList()->Monsters()) ids.push_back(m.MonsterID());
        return ids;
    }
};

TEST_F(MonsterEntityTest, MergeReplacesKnownIdsAppendsNewOnesAndRemovesNothing) {
    const Response first[] = {{7, 100, 1, 0}, {9, 90, 2, 0}};
    Monsters().UpdateMonsters(first);  // no list yet: built as given
    // The fields are id, attack, level and plus, as the lookups below confirm.
    const Response next[] = {{5, 50, 3, 1}, {7, 140, 4, 2}};
    Monsters().UpdateMonsters(next);

    // Id 7 keeps its place with new values, 9 stays although the second batch omits it, and 5 goes
    // to the end although it was sent first.
    EXPECT_EQ(Order(), (std::vector<int>{7, 9, 5}));
    EXPECT_EQ(Monsters().GetLv(7), 4);
    EXPECT_EQ(Monsters().GetPlus(7), 2);
    EXPECT_EQ(Monsters().GetAttack(7, false), 140);
    EXPECT_EQ(Monsters().GetLv(9), 2);
    EXPECT_EQ(Monsters().GetMonster(5)->MonsterName(), "five");
}

// Setting does not merge by id: both records for 7 are stored, and the lookup returns the first
// one's attack, 100, not the later 200.
TEST_F(MonsterEntityTest, SetMonstersKeepsRepeatedIdsAndFindsTheFirst) {
    const Response records[] = {{7, 100, 1, 0}, {7, 200, 2, 0}};
    Monsters().SetMonsters(records);
    EXPECT_EQ(Monsters().GetMonsterList()->GetDataNum(), 2);
    EXPECT_EQ(Monsters().GetAttack(7, false), 100);
}

TEST_F(MonsterEntityTest, WithoutPlayerRecordReadsZeroLevelAndMasterAttack) {
    EXPECT_EQ(Monsters().GetMonster(7), nullptr);
    EXPECT_EQ(Monsters().GetLv(7), 0);
    EXPECT_EQ(Monsters().GetPlus(7), 0);
    EXPECT_EQ(Monsters().GetAttack(7, false), 70);
    const Response records[] = {{7, 140, 4, 2}};
    Monsters().SetMonsters(records);
    // With true the master's 70 is returned even though the player's record says 140. With false,
    // a monster the player does not hold still falls back to its master attack, 55 for id 5.
    EXPECT_EQ(Monsters().GetAttack(7, true), 70);
    EXPECT_EQ(Monsters().GetAttack(5, false), 55);
}

TEST_F(MonsterEntityTest, MasterAccessorsConvertStoredForms) {
    EXPECT_EQ(Monsters().GetBlockType(5), 3);
    // The block level and the attribute read one below the stored number, 3 giving 2 and 2 giving
    // 1, while the block type and the attribute value return it unchanged.
    EXPECT_EQ(Monsters().GetBlockLv(5), 2);
    EXPECT_EQ(Monsters().GetAttribute(5), 1);
    EXPECT_EQ(Monsters().GetAttributeValue(5), 2);
    EXPECT_EQ(Monsters().GetAttributeString(5), "2");
    EXPECT_EQ(Monsters().GetTextureId(5), 12);
    EXPECT_EQ(Monsters().GetTextureId(9), 0);  // not a number
    EXPECT_EQ(Monsters().GetDataNum(), 3);
    ASSERT_EQ(Monsters().GetEnableMonsters().size(), 2u);
    EXPECT_FALSE(Monsters().IsEnable(9));
}

TEST_F(MonsterEntityTest, UnknownIdReadsAsNothing) {
    EXPECT_EQ(Monsters().FindFromMaster(404), nullptr);
    EXPECT_EQ(Monsters().GetMonsterName(404), "");
    EXPECT_EQ(Monsters().GetAttack(404, true), 0);
    EXPECT_FALSE(Monsters().IsEnable(404));
    // A server record with no master row is still stored, with a null master, so callers must
    // check Master() before using it.
    const Response records[] = {{404, 10, 1, 0}, {9, 10, 1, 0}};
    Monsters().SetMonsters(records);
    const auto* unknown = Monsters().GetMonster(404);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->Master(), nullptr);
    EXPECT_FALSE(unknown->IsEnable());
    EXPECT_EQ(unknown->ClassName(), "");
    EXPECT_FALSE(Monsters().GetMonsterList()->IsExistsMonster(404));
    EXPECT_FALSE(Monsters().GetMonsterList()->IsExistsMonster(9));  // held but disabled
}

// A player's monster keeps its master record even when the table is replaced under it,
// and a new server record re-joins the table in force.
TEST_F(MonsterEntityTest, PlayerMonsterSurvivesAReloadAndRejoinsOnUpdate) {
    const Response records[] = {{7, 100, 1, 0}};
    Monsters().SetMonsters(records);
    LoadMonsters({{.id = 7, .name = "renamed"}});
    EXPECT_EQ(Monsters().GetMonster(7)->MonsterName(), "seven");
    // The record is identical to the one already held, yet the update must still pick up the new
    // master row.
    Monsters().UpdateMonsters(records);
    EXPECT_EQ(Monsters().GetMonster(7)->MonsterName(), "renamed");
}

TEST_F(MonsterEntityTest, CoefficientsFromServerTexts) {
    Coefficient().SetFavorableVal("1.25");
    Coefficient().SetUnFavorableVal("0");
    EXPECT_FLOAT_EQ(Coefficient().GetFavorableVal(), 1.25f);
    // A text of "0" gives the default 0.9, not zero.
    EXPECT_FLOAT_EQ(Coefficient().GetUnFavorableVal(), 0.9f);

    Coefficient().SetFavorableVal("abc");
    Coefficient().SetUnFavorableVal("0.75");
    // Unreadable text returns to the default 1.1 and does not keep the 1.25 set earlier.
    EXPECT_FLOAT_EQ(Coefficient().GetFavorableVal(), 1.1f);
    EXPECT_FLOAT_EQ(Coefficient().GetUnFavorableVal(), 0.75f);

    Coefficient().SetBlocktypeFactor(0, "1.5");
    // A negative or empty text stores 1.0, unlike a slot that was never set, which reads 0. Index
    // 5 is outside the slots, so its "2" is not kept, and the call with -1 leaves slot 0 at 1.5.
    Coefficient().SetBlocktypeFactor(1, "-3");
    Coefficient().SetBlocktypeFactor(2, "");
    Coefficient().SetBlocktypeFactor(5, "2");
    Coefficient().SetBlocktypeFactor(-1, "2");
    EXPECT_FLOAT_EQ(Coefficient().GetBlocktypeFactor(0), 1.5f);
    EXPECT_FLOAT_EQ(Coefficient().GetBlocktypeFactor(1), 1.0f);
    EXPECT_FLOAT_EQ(Coefficient().GetBlocktypeFactor(2), 1.0f);
    EXPECT_FLOAT_EQ(Coefficient().GetBlocktypeFactor(3), 0.0f);  // never set
    EXPECT_FLOAT_EQ(Coefficient().GetBlocktypeFactor(5), 0.0f);
}

}  // namespace
}  // namespace domaintest
