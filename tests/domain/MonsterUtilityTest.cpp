/*
 * Checks monster attack figures, attribute rates, the sorting of monsters by their master texts,
 * voice names, and the geometry and paths of sprite sheets. Attack runs from the base value
 * through the floored plus bonus to the level bonus, and the battle form can also take the level
 * from the save. MonsterSheetTest adds layout rows to the monster rows, since a sheet path may
 * need a number from the layout. The last test reads the sample tables in the source tree instead
 * of rows built here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "domain/MonsterKinds.h"
#include "domain/MonsterTypeUtility.h"
#include "domain/MonsterUtility.h"
#include "masterdata/MasterCsvMonsterType.h"
#include "support/MasterFixture.h"

namespace domaintest {
namespace {

using Qel::CharaAttr;
using Qel::GachaRareType;
using Qel::Domain::Monster::MonsterTypeUtility;
using Qel::Domain::Monster::MonsterUtility;
using Response = Qel::API::ResponseParam::MonsterResponse;

// Level index l of rank 1, block type 2 has the bonus 1 + l / 10; every other cell 1.
float LevelBonus(int rank, int level, int block) {
    // The level passed in counts from 1, so level 5 is index 4 and gives 1.4. Since one rank and
    // block pair varies, a lookup with the wrong rank or block falls back to 1 and is noticed.
    return rank == 1 && block == 2 ? 1.0f + static_cast<float>(level - 1) / 10.0f : 1.0f;
}

class MonsterUtilityTest : public MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // Monster 1 has evolution 1 and block level 2, which is the varying cell of LevelBonus,
        // and its base of 100 lets a bonus be read as a percentage. Monster 2 has an uneven base
        // to show the flooring, and monster 3 has none at all.
        LoadMonsters({
            {.id = 1, .blockLv = 2, .evolutionCurrent = 1, .attack = 100},
            {.id = 2, .attack = 55},
            {.id = 3, .attack = 0},
            {.id = 10, .attribute = 1},  // Normal
            {.id = 11, .attribute = 2},  // Physics
            {.id = 12, .attribute = 3},  // Magic
            {.id = 20,
             .className = "Gaji",
             .typeName = "Large",
             .rarity = 3,
             .fileName = "Huge_gajigaji"},
            {.id = 21,
             .className = "Gaji",
             .typeName = "Mutant",
             .rarity = 4,
             .fileName = "Extra_gajigaji"},
            {.id = 22, .className = "Dragon", .rarity = 5, .fileName = "Long_dra", .effectId = 2},
            {.id = 23,
             .className = "Loreley",
             .typeName = "Pure",
             .rarity = 6,
             .fileName = "Loreley",
             .no = 44},
            {.id = 24,
             .className = "Nobody",
             .typeName = "Odd",
             .rarity = 2,
             .fileName = "Guest09"},
            {.id = 25, .voices = {"born", "None", "hurt", "die"}},
        });
        LoadLevels(LevelBonus);
    }
};

TEST_F(MonsterUtilityTest, PlusBonusIsFlooredBeforeTheLevelBonus) {
    // A plus is worth 10 % of the base here, so three of them make 100 + 30.
    EXPECT_FLOAT_EQ(MonsterUtility::GetMonsterAttack(1, 3), 130.0f);
    EXPECT_FLOAT_EQ(MonsterUtility::GetMonsterAttack(2, 1), 60.0f);  // 55 + floor(5.5)
    // The record gives monster 2 a plus of 2. Passing -1 below makes the attack use it: 55 +
    // floor(11) = 66.
    const Response records[] = {{2, 0, 1, 2}};
    Monsters().SetMonsters(records);
    EXPECT_FLOAT_EQ(MonsterUtility::GetMonsterAttack(2, -1), 66.0f);  // the player's plus 2
    // At 20 % a single plus is worth 11, so the result equals the two pluses at 10 % above.
    Monsters().SetPlusIncreasePercent(20);
    EXPECT_FLOAT_EQ(MonsterUtility::GetMonsterAttack(2, 1), 66.0f);
}

TEST_F(MonsterUtilityTest, ScreenAttackUsesTheLevelBonusOfRankLevelAndBlock) {
    Def();
    // The second argument is the level index and the third the plus; index 0 has the bonus 1,
    // which leaves the base.
    EXPECT_EQ(MonsterUtility::GetAttack(1, 0, 0), 100);
    // A level index of -1 counts as 0. The plus is -1 on both sides, so the level is the one
    // difference between the calls.
    EXPECT_EQ(MonsterUtility::GetAttack(1, -1, -1), MonsterUtility::GetAttack(1, 0, -1));
    // Index 4 gives the bonus 1 + 4 / 10, so 100 becomes 140.
    EXPECT_EQ(MonsterUtility::GetAttack(1, 4, 0), 140);
    EXPECT_EQ(MonsterUtility::GetAttack(1, 12, 0), 190);  // clamped to level index 9
    EXPECT_EQ(MonsterUtility::GetAttack(1, 4, 1), 154);   // 110 x 1.4
    EXPECT_EQ(MonsterUtility::GetAttack(3, 0, 0), 0);     // a product of 0 stays 0
}

TEST_F(MonsterUtilityTest, BattleAttackTakesTheEquippedLevelAndIsAtLeastOne) {
    Qel::GameSaveData& save = Save();
    save.ChangeMonster(3, 1, "0,0,0");
    save.ChangeMonsterLevel(3, 6);
    // With -1 the level saved for block level 3 is used as the index: 6 gives 1.6 and thus 160.
    // The explicit 5 in the next call overrides the save and gives 150.
    EXPECT_EQ(MonsterUtility::GetPuzzleAttack(1, -1), 160);
    EXPECT_EQ(MonsterUtility::GetPuzzleAttack(1, 5), 150);
    // Monster 1 now stands at block levels 1 and 3 with the different levels 5 and 6, so the
    // result tells which of the two was taken.
    save.ChangeMonster(1, 1, "0,0,0");
    save.ChangeMonsterLevel(1, 5);
    EXPECT_EQ(MonsterUtility::GetPuzzleAttack(1, -1), 150);  // the lowest block level holding it
    // Monster 2 takes over both places, which leaves monster 1 equipped nowhere.
    save.ChangeMonster(1, 2, "0,0,0");
    save.ChangeMonster(3, 2, "0,0,0");
    EXPECT_EQ(MonsterUtility::GetPuzzleAttack(1, -1), 100);  // not equipped: first level
    // The base attack of monster 3 is 0. Battle raises that to 1, while GetAttack leaves it at 0.
    EXPECT_EQ(MonsterUtility::GetPuzzleAttack(3, -1), 1);
}

TEST_F(MonsterUtilityTest, AttributeRateMatrix) {
    // The coefficients are handed over as text and come back as the factors 1.3 and 0.7.
    Coefficient().SetFavorableVal("1.3");
    Coefficient().SetUnFavorableVal("0.7");
    const int normal = static_cast<int>(CharaAttr::Normal);
    const int physics = static_cast<int>(CharaAttr::Physics);
    const int magic = static_cast<int>(CharaAttr::Magic);
    // Seen from the monster, magic is favourable against normal, normal against physics, and
    // physics against magic. Swapping the sides of such a pair makes it unfavourable, and equal
    // attributes give 1, so the order of the two arguments matters.
    const struct {
        int monster, hero;
        float rate;
    } cases[] = {
        {10, normal, 1.0f},
        {11, physics, 1.0f},
        {12, magic, 1.0f},
        {11, normal, 0.7f},
        {12, physics, 0.7f},
        {10, magic, 0.7f},
        {12, normal, 1.3f},
        {10, physics, 1.3f},
        {11, magic, 1.3f},
        // Outside the three attributes every pair counts as favourable.
        {10, 3, 1.3f},
        {404, normal, 1.3f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MonsterUtility::GetAttributeRate(c.monster, c.hero), c.rate)
            << c.monster << " vs " << c.hero;
}

TEST_F(MonsterUtilityTest, RarityClassTypeAndFileType) {
    // Rarities 3, 4 and 5 have a grade of their own, while 2 and 6 both read as Normal: a higher
    // number does not by itself mean a higher grade.
    EXPECT_EQ(MonsterUtility::GetRare(24), GachaRareType::Normal);
    EXPECT_EQ(MonsterUtility::GetRare(20), GachaRareType::Rare);
    EXPECT_EQ(MonsterUtility::GetRare(21), GachaRareType::SuperRare);
    EXPECT_EQ(MonsterUtility::GetRare(22), GachaRareType::UltraRare);
    EXPECT_EQ(MonsterUtility::GetRare(23), GachaRareType::Normal);

    EXPECT_EQ(MonsterUtility::GetClass(20), Qel::MonsterClass_Gaji);
    // The master text is "Large" although the type is Huge, so the text cannot be compared with
    // the enumerator's name.
    EXPECT_EQ(MonsterUtility::GetType(20), Qel::MonsterType_Huge);
    EXPECT_EQ(MonsterUtility::GetType(23), Qel::MonsterType_Pure);
    // Class and type texts that are not known fall back to Nijiri and Normal instead of an error
    // value.
    EXPECT_EQ(MonsterUtility::GetClass(24), Qel::MonsterClass_Nijiri);
    EXPECT_EQ(MonsterUtility::GetType(24), Qel::MonsterType_Normal);

    // Monsters 20 and 21 share the class Gaji but differ here, so the class alone does not decide
    // it.
    EXPECT_TRUE(MonsterUtility::IsSideOnly(20));
    EXPECT_FALSE(MonsterUtility::IsSideOnly(21));
    EXPECT_TRUE(MonsterUtility::IsSideOnly(22));
    EXPECT_TRUE(MonsterUtility::IsLongDragon(22));
    // The two effect checks are separate: monster 22, with effect id 2, passes this one and fails
    // the next.
    EXPECT_TRUE(MonsterUtility::IsLongDragonEffect(22));
    EXPECT_FALSE(MonsterUtility::IsDragonEffect(22));
    EXPECT_TRUE(MonsterUtility::IsWater(23));
    EXPECT_FALSE(MonsterUtility::IsWater(22));
    EXPECT_EQ(MonsterUtility::GetSortNo(23), 44);

    EXPECT_EQ(MonsterUtility::GetMonsterFileType(20), Qel::MonsterFileType::Huge_gajigaji);
    EXPECT_EQ(MonsterUtility::GetMonsterFileType(22), Qel::MonsterFileType::Long_dra);
    // Takes the folder name directly, while GetMonsterFileType gets it from the monster's row.
    EXPECT_EQ(MonsterUtility::FileTypeFromName("Culus"), Qel::MonsterFileType::Culus);
    EXPECT_EQ(MonsterUtility::FileTypeFromName("Guest05"), Qel::MonsterFileType::Guest05);
    // Max is the answer for a folder name that is not known, such as "Guest09"; the sample data
    // test relies on it.
    EXPECT_EQ(MonsterUtility::GetMonsterFileType(24), Qel::MonsterFileType::Max);
    EXPECT_EQ(MonsterUtility::FileTypeFromName("nijiri"),
              Qel::MonsterFileType::Max);  // case matters
}

TEST_F(MonsterUtilityTest, VoicesNamedNoneAreSilent) {
    EXPECT_EQ(MonsterUtility::GetSoundName(25, 0), "born");
    // A silent voice keeps its place, so "hurt" is still found at index 2. Indexes outside the
    // four voices give the same empty answer, and a caller cannot tell the two cases apart.
    EXPECT_EQ(MonsterUtility::GetSoundName(25, 1), std::nullopt);
    EXPECT_EQ(MonsterUtility::GetSoundName(25, 2), "hurt");
    EXPECT_EQ(MonsterUtility::GetSoundName(25, 3), "die");
    EXPECT_EQ(MonsterUtility::GetSoundName(25, 4), std::nullopt);
    EXPECT_EQ(MonsterUtility::GetSoundName(25, -1), std::nullopt);
}

// Groups lie on disk as attack up, attack sideways, dead, walk up, walk down, walk
// sideways; the animations name walk sideways before walk down.
class MonsterSheetTest : public MonsterUtilityTest {
protected:
    void SetUp() override {
        MonsterUtilityTest::SetUp();
        // The id of a layout row is the number of the file type, because the geometry lookups
        // search by that number.
        TypeRow longDragon{.id = static_cast<int>(Qel::MonsterFileType::Long_dra),
                           .fileName = "Long_dra"};
        // A cell holds group x 10 + column + 1, so a value tells where it was read: 46 is group 4,
        // column 5.
        for (int g = 0; g < 6; ++g)
            for (int c = 0; c < 8; ++c)
                longDragon.groups[static_cast<size_t>(g)][static_cast<size_t>(c)] = g * 10 + c + 1;
        // The first cell also becomes the suffix of the path for the whole sheet. A 7 here and a
        // 12 for the other row cover numbers of one and two digits.
        longDragon.groups[0][0] = 7;
        TypeRow loreley{.id = static_cast<int>(Qel::MonsterFileType::Loreley),
                        .fileName = "Loreley"};
        loreley.groups[0][0] = 12;
        LoadTypes({longDragon, loreley});
    }
};

TEST_F(MonsterSheetTest, GeometryByAnimationAndColumn) {
    const int t = static_cast<int>(Qel::MonsterFileType::Long_dra);
    EXPECT_EQ(MonsterTypeUtility::GetAnimInfoNum(t, Qel::MonsterAnimationAttackUp), 7);
    // Group 1, column 1. Start position, width and height come from the first five columns of a
    // group.
    EXPECT_EQ(MonsterTypeUtility::GetAnimInfoStartPosX(t, Qel::MonsterAnimationAttackLR), 12);
    EXPECT_EQ(MonsterTypeUtility::GetAnimInfoWidth(t, Qel::MonsterAnimationDead), 24);
    EXPECT_EQ(MonsterTypeUtility::GetAnimInfoHeight(t, Qel::MonsterAnimationWalkUp), 35);
    // The counts follow from column 5 on, so count 0 of walk down is group 4, column 5. Without
    // the change of order between animations and disk groups, this would read group 5 and give 56.
    EXPECT_EQ(MonsterTypeUtility::GetAnimNum(t, Qel::MonsterAnimationWalkDown, 0), 46);
    EXPECT_EQ(MonsterTypeUtility::GetAnimNumH(t, Qel::MonsterAnimationWalkLR), 57);
    EXPECT_EQ(MonsterTypeUtility::GetAnimNumV(t, Qel::MonsterAnimationWalkLR), 58);
    // The whole sheet has no group of its own, info index 5 and count index 3 lie past their
    // columns, and type 404 has no row; these cases read as 0.
    EXPECT_EQ(MonsterTypeUtility::GetAnimInfo(t, Qel::MonsterAnimationAll, 0), 0);
    EXPECT_EQ(MonsterTypeUtility::GetAnimInfo(t, Qel::MonsterAnimationDead, 5), 0);
    EXPECT_EQ(MonsterTypeUtility::GetAnimNum(t, 0, 3), 0);
    EXPECT_EQ(MonsterTypeUtility::GetAnimNum(404, 0, 0), 0);
}

// The sideways suffix is h and walking down is f. The whole sheet takes the first layout cell
// padded to two digits, so 7 becomes "07". Animation 7 lies outside the names and leaves the bare
// folder and file name.
TEST_F(MonsterSheetTest, SheetPaths) {
    const struct {
        int monster, anim;
        const char* path;
    } cases[] = {
        {22, Qel::MonsterAnimationAttackUp, "Long_dra/Long_dra_attack_u"},
        {22, Qel::MonsterAnimationAttackLR, "Long_dra/Long_dra_attack_h"},
        {22, Qel::MonsterAnimationDead, "Long_dra/Long_dra_dead"},
        {22, Qel::MonsterAnimationWalkUp, "Long_dra/Long_dra_walk_u"},
        {22, Qel::MonsterAnimationWalkLR, "Long_dra/Long_dra_walk_h"},
        {22, Qel::MonsterAnimationWalkDown, "Long_dra/Long_dra_walk_f"},
        {22, Qel::MonsterAnimationAll, "Long_dra/Long_dra_all_07"},
        {23, Qel::MonsterAnimationAll, "Loreley/Loreley_all_12"},
        {22, 7, "Long_dra/Long_dra"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonsterUtility::GetMonsterPath(c.monster, c.anim), c.path) << c.anim;
}

}  // namespace
}  // namespace domaintest

namespace domaintest {
namespace {

// A file that cannot be opened gives an empty text and no error, so it is up to the caller to
// notice.
std::string ReadSample(const char* name) {
    std::ifstream file(std::string(QEL_SOURCE_DIR "/content/masterdata/") + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every monster of the shipped data must name an asset folder the client knows, with a
// sheet layout row: otherwise it is drawn from nothing.
TEST_F(MasterFixture, SampleMonstersHaveKnownFoldersAndLayouts) {
    // Both tables are needed before the loop: the monster row names the folder, and the file type
    // found from it leads to the layout row.
    ASSERT_TRUE(Master().LoadMasterCsvMonster(ReadSample("monster.csv")));
    ASSERT_TRUE(Master().LoadMasterCsvMonsterType(ReadSample("monsterType.csv")));
    for (const auto& record : Master().MasterCsvMonster()->GetRecords()) {
        const auto type = MonsterUtility::GetMonsterFileType(record.monsterID);
        EXPECT_NE(type, Qel::MonsterFileType::Max) << record.monsterID << " " << record.fileName;
        const auto* row = Master().MasterCsvMonsterType()->Find(static_cast<int>(type));
        // Stops at a missing row, since the checks below dereference it. The check on the type
        // above lets the test go on, so its message is still printed.
        ASSERT_NE(row, nullptr) << record.monsterID << " " << record.fileName;
        // The row is found by number, so comparing the names catches a layout whose id belongs to
        // another folder.
        EXPECT_EQ(row->fileName, record.fileName);
        EXPECT_GT(MonsterTypeUtility::GetAnimInfoNum(static_cast<int>(type),
                                                     Qel::MonsterAnimationAttackUp),
                  0);
    }
}

}  // namespace
}  // namespace domaintest
