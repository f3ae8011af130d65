// The shipped sample files of the monster and hero tables load, and hold what their readers
// rely on: all 300 level rows, the save's first monsters, an image row per monster, diagram
// walks that end cleanly, and a type and picture row per hero.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvHeroImage.h"
#include "masterdata/MasterCsvHeroText.h"
#include "masterdata/MasterCsvHeroType.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"
#include "masterdata/MasterCsvMonsterEvolution.h"
#include "masterdata/MasterCsvMonsterImage.h"
#include "masterdata/MasterCsvMonsterLevel.h"
#include "masterdata/MasterCsvMonsterSkill.h"
#include "masterdata/MasterCsvMonsterType.h"

namespace Qel::Data::Master::Csv {
namespace {

// Checks the shipped tables against each other: the fixture loads eleven files into one manager,
// and the tests follow ids from monster and hero rows to the rows they name in other tables.
// Sample turns a file it cannot read into empty text, so reporting is left to the assertions. The
// test framework builds a new fixture for each test, so the tests share no loaded tables.
std::string Sample(const char* file) {
    return eng::Resources::ReadText(std::string("masterdata/") + file).value_or("");
}

class MonsterHeroSample : public testing::Test {
protected:
    // A failed ASSERT here makes the framework skip the test body, so the bodies can use the
    // tables without checking that they loaded. The capture starts before the first load so that
    // it covers them all.
    void SetUp() override {
        eng::LogCapture log;
        ASSERT_TRUE(m.LoadMasterCsvMonster(Sample("monster.csv")));
        ASSERT_TRUE(m.LoadMasterCsvMonsterType(Sample("monsterType.csv")));
        ASSERT_TRUE(m.LoadMasterCsvMonsterImage(Sample("monsterImage.csv")));
        ASSERT_TRUE(m.LoadMasterCsvMonsterEvolution(Sample("monster_evolution.csv")));
        ASSERT_TRUE(m.LoadMasterCsvMonsterLevel(Sample("monster_level.csv")));
        ASSERT_TRUE(m.LoadMasterCsvMonsterSkill(Sample("monster_skill.csv")));
        ASSERT_TRUE(m.LoadMasterCsvBait(Sample("bait.csv")));
        ASSERT_TRUE(m.LoadMasterCsvHero(Sample("hero.csv")));
        ASSERT_TRUE(m.LoadMasterCsvHeroText(Sample("hero_text.csv")));
        ASSERT_TRUE(m.LoadMasterCsvHeroImage(Sample("heroImage.csv")));
        ASSERT_TRUE(m.LoadMasterCsvHeroType(Sample("heroType.csv")));
        ASSERT_FALSE(log.Contains("load failed")) << log.Joined();
    }
    MasterCsvManager m;
};

TEST_F(MonsterHeroSample, MonstersHaveTheirLevelsImagesSkillsAndDiagrams) {
    EXPECT_EQ(m.MasterCsvMonsterLevel()->BuildLevelGrids().missingCombinations, 0);

    // The index is the block level minus one: monster 78 at index 2 must have blockLv 3.
    const std::array<int, 5> firstMonsters{0, 40, 78, 193, 147};
    for (int level = 0; level < 5; ++level) {
        const auto* first = m.MasterCsvMonster()->Find(firstMonsters[static_cast<size_t>(level)]);
        ASSERT_NE(first, nullptr) << "first monster of block level " << level + 1;
        EXPECT_EQ(first->blockLv, level + 1);
    }

    // Started after the loads, so the check after the loop sees only what the lookups and diagram
    // walks log.
    eng::LogCapture log;
    for (const auto& monster : m.MasterCsvMonster()->GetRecords()) {
        const int id = monster.monsterID;
        // textureId is text while the image table is keyed by number, hence the parse before the
        // lookup.
        const auto* image =
            m.MasterCsvMonsterImage()->Find(MasterCsvMonsterRecord::TryParse(monster.textureId));
        ASSERT_NE(image, nullptr) << "monster " << id;
        EXPECT_GE(image->GetMaxSheetNo(), 1) << "monster " << id;
        for (int skill : {monster.activeSkillID, monster.passiveSkillID}) {
            // 0 stands for no skill in that slot and has no row to find.
            if (skill != 0) {
                EXPECT_NE(m.MasterCsvMonsterSkill()->Find(skill), nullptr)
                    << "monster " << id << " skill " << skill;
            }
        }
        EXPECT_NE(m.MasterCsvMonsterEvolution()->Find(id), nullptr) << "monster " << id;
        // The diagram itself is dropped; the call is made for what it may log.
        m.MasterCsvMonsterEvolution()->GetEvolutionDiagram(id);
    }
    EXPECT_FALSE(log.Contains("MasterCsvMonsterEvolution")) << log.Joined();
    // Also fails if the table has no rows, in which case the loop above would have checked
    // nothing.
    EXPECT_FALSE(m.MasterCsvMonster()->GetEnableMonsters().empty());
}

TEST_F(MonsterHeroSample, HeroesHaveTheirTypeTextAndPicture) {
    for (const auto& hero : m.MasterCsvHero()->GetRecords()) {
        EXPECT_NE(m.MasterCsvHeroType()->FindByType(hero.type), nullptr) << "hero " << hero.heroID;
        EXPECT_NE(m.MasterCsvHeroText()->Find(hero.heroID), nullptr) << "hero " << hero.heroID;
        EXPECT_NE(m.MasterCsvHeroImage()->Find(MasterCsvHeroRecord::TryParse(hero.textureId)),
                  nullptr)
            << "hero " << hero.heroID;
    }
    const HeroRarityCount count = m.MasterCsvHero()->CountHeroesByRarity();
    // A hero counted under none of the four rarities would leave the sum below the row count.
    EXPECT_EQ(count.normal + count.rare + count.superRare + count.ultraRare,
              m.MasterCsvHero()->GetDataNum());
    EXPECT_GT(count.rare, 0);  // the dungeon bosses
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
