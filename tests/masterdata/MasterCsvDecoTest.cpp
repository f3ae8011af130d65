// Decorations and their images, dungeons, recipes and player levels.
#include <gtest/gtest.h>

#include <string>

#include "MasterCsvFixture.h"
#include "masterdata/MasterCsvDeco.h"
#include "masterdata/MasterCsvDecoImage.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvNewRecipe.h"
#include "masterdata/MasterCsvPlayerLevel.h"

namespace Qel::Data::Master::Csv {
namespace {

using test::DistinctRow;

TEST(MasterCsvDeco, EveryColumnLandsInItsField) {
    MasterCsvDeco t;
    // Columns 3 and 6 hold values that a plain number couldn't carry or would change, "3_50" and
    // "-10", to show that effect values stay text while the effect ids and objects beside them
    // become numbers.
    ASSERT_TRUE(t.Parse("h\n" + DistinctRow(15, {{3, "3_50"}, {6, "-10"}})));
    const auto* r = t.Find(100);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->decoName, "101");
    EXPECT_EQ(r->effectId1, 102);
    EXPECT_EQ(r->effectValue1, "3_50");
    EXPECT_EQ(r->effectObject1, 104);
    EXPECT_EQ(r->effectId2, 105);
    EXPECT_EQ(r->effectValue2, "-10");
    EXPECT_EQ(r->effectObject2, 107);
    EXPECT_EQ(r->effectId3, 108);
    EXPECT_EQ(r->effectValue3, "109");
    EXPECT_EQ(r->effectObject3, 110);
    EXPECT_EQ(r->detail, "111");
    EXPECT_EQ(r->publishedAt, "112");
    EXPECT_EQ(r->created, "113");
    EXPECT_EQ(r->updated, "114");
}

TEST(MasterCsvDecoImage, SizesAndTouchArea) {
    MasterCsvDecoImage t;
    // Row 7 has four different sizes, so exchanged columns would be noticed. Row 8 repeats its
    // values and serves only to show that the second row is found.
    ASSERT_TRUE(t.Parse("decoId,h,v,hc,vc\n7,192,128,96,64\n8,96,96,48,48"));
    const auto* r = t.Find(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->horizontalSize, 192);
    EXPECT_EQ(r->verticalSize, 128);
    EXPECT_EQ(r->horizontalCollision, 96);
    EXPECT_EQ(r->verticalCollision, 64);
    EXPECT_EQ(t.Find(8)->horizontalSize, 96);
    EXPECT_EQ(t.Find(9), nullptr);
}

TEST(MasterCsvDungeon, TwoArgumentFindIsTheWorldMapDungeon) {
    MasterCsvDungeon t;
    // The event row comes first on purpose. A two-argument search that ignored the middle id would
    // stop there and return the event cave.
    ASSERT_TRUE(t.Parse("h\n3,105,2,イベント洞窟,c,u\n3,0,2,地図の洞窟,c,u"));
    // The two-argument form looks for a middle id of 0, so it finds key 3, 0, 2 and leaves the row
    // with 105 to the three-argument form.
    EXPECT_EQ(t.Find(3, 2)->name, "地図の洞窟");
    EXPECT_EQ(t.Find(3, 105, 2)->name, "イベント洞窟");
    EXPECT_EQ(t.Find(3, 105, 2)->created, "c");
    EXPECT_EQ(t.Find(3, 105, 2)->updated, "u");
    // The arguments are not interchangeable: dungeon 3 with last id 2 exists, but 2 with 3 does
    // not.
    EXPECT_EQ(t.Find(2, 3), nullptr);
    EXPECT_EQ(t.GetDataNum(), 2);
    EXPECT_EQ(MasterCsvDungeon::GetRecordKey(3, 105, 2), "3_105_2");
}

TEST(MasterCsvNewRecipe, ColumnsAndTheFirstRecipeOfAKeyHero) {
    MasterCsvNewRecipe t;
    // The rates are given with and without a fraction, and the last one is not a number, which
    // loads as 0 and doesn't fail the row.
    ASSERT_TRUE(t.Parse("h\n" + DistinctRow(13, {{7, "10.5"}, {8, "25"}, {9, "12.75"}, {10, "x"}}) +
                        "\n2,9,0,0,0,0,82,1,1,1,1,c,u\n3,9,0,0,0,0,83,1,1,1,1,c,u"));
    const auto* r = t.Find(100);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->keyHeroId, 101);
    EXPECT_EQ(r->heroId1, 102);
    EXPECT_EQ(r->heroId2, 103);
    EXPECT_EQ(r->heroId3, 104);
    EXPECT_EQ(r->digTime, 105);
    EXPECT_EQ(r->monsterId, 106);
    EXPECT_FLOAT_EQ(r->rate1, 10.5f);
    EXPECT_FLOAT_EQ(r->rate2, 25.0f);
    EXPECT_FLOAT_EQ(r->rate3, 12.75f);
    EXPECT_FLOAT_EQ(r->rate4, 0.0f);  // not a number
    EXPECT_EQ(r->updated, "112");
    // Recipes 2 and 3 both have key hero 9, and the one that comes first in the file is returned.
    EXPECT_EQ(t.FindsByKeyHero(9)->recipeId, 2);
    EXPECT_EQ(t.FindsByKeyHero(8), nullptr);
}

TEST(MasterCsvPlayerLevel, LevelByExperienceAtTheRangeEnds) {
    MasterCsvPlayerLevel t;
    // The ranges meet without a gap: level 1 ends at 99 and level 2 starts at 100. Both ends
    // belong to their level, and 250 lies outside every range.
    ASSERT_TRUE(t.Parse("h\n1,10,22,0,99,c,u\n2,11,24,100,249,c,u"));
    EXPECT_EQ(t.FindByBetweenExp(0)->level, 1);
    EXPECT_EQ(t.FindByBetweenExp(99)->level, 1);
    EXPECT_EQ(t.FindByBetweenExp(100)->level, 2);
    EXPECT_EQ(t.FindByBetweenExp(249)->level, 2);
    EXPECT_EQ(t.FindByBetweenExp(250), nullptr);
    EXPECT_EQ(t.FindByBetweenExp(-1), nullptr);
    EXPECT_EQ(t.GetMaxLevel()->level, 2);
    EXPECT_EQ(t.Find(2)->axe, 11);
    EXPECT_EQ(t.Find(2)->cost, 24);
    EXPECT_EQ(t.Find(2)->created, "c");
    EXPECT_EQ(t.Find(2)->updated, "u");
    // A total past the top stays at the top level, however large the gain.
    EXPECT_EQ(t.FindByCappedExp(250)->level, 2);
    // This is 2 to the power 40, too large for 32 bits. Cut down to its low 32 bits it would
    // become 0 and give level 1.
    EXPECT_EQ(t.FindByCappedExp(int64_t{1} << 40)->level, 2);
    EXPECT_EQ(t.FindByCappedExp(150)->level, 2);

    MasterCsvPlayerLevel shuffled;
    std::string text = "h";
    // The highest level is second in the list, so neither the first nor the last row may be taken
    // as the top. Level 7 gets the range 700 to 799, and the others follow the same rule.
    for (int level : {7, 50, 3, 1, 49, 2}) {
        text += "\n" + std::to_string(level) + ",0,0," + std::to_string(level * 100) + "," +
                std::to_string(level * 100 + 99) + ",c,u";
    }
    ASSERT_TRUE(shuffled.Parse(text));
    EXPECT_EQ(shuffled.GetMaxLevel()->level, 50);

    MasterCsvPlayerLevel empty;
    // A header with no rows is a valid load. The top-level lookups must then return null, as there
    // is no row to fall back on.
    ASSERT_TRUE(empty.Parse("h\n"));
    EXPECT_EQ(empty.GetMaxLevel(), nullptr);
    EXPECT_EQ(empty.FindByCappedExp(10), nullptr);
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
