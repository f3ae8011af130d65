// The conversion's selection on its own: which entries may be picked, positions freed and
// taken again, the totals a monster, a bait and a hero give, the valuable counters behind
// the question, and where the confirmation puts its cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "domain/GlobalData.h"
#include "domain/HeroEventTables.h"
#include "domain/NewRecipeEntity.h"
#include "engine/Resources.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvNewRecipe.h"
#include "monster_growth/convert/ConvertSelection.h"

namespace {

using domaintest::Cells;
using domaintest::Csv;
using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Domain::Box::BoxEntry;
using Qel::Domain::Box::BoxEntryModel;
using Qel::Growth::ConvertSelection;

// monster.csv: id, rarity (5), changePower (14).
Cells Monster(int id, int rarity, int power) {
    // Columns 3, 4 and 21 hold the same text for every monster, so the rows of a test differ only
    // in id, rarity and power.
    return {{0, std::to_string(id)}, {3, "m"}, {4, "1"}, {5, std::to_string(rarity)},
            {14, std::to_string(power)}, {21, "1"}};
}
// bait.csv: id, kind, changePower (4), rank (5).
Cells Bait(int id, int power, int rank) {
    // Power comes before rank here, while Monster takes rarity before power; swapped arguments
    // would still compile.
    return {{0, std::to_string(id)}, {1, "1"}, {2, "bait"}, {4, std::to_string(power)},
            {5, std::to_string(rank)}};
}

// Gives each test new singletons and a small set of tables in which one monster, one bait and one
// hero are valuable, so that each counter can be moved by itself.
class ConvertSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both singletons live as long as the process, so whatever an earlier test loaded is
        // dropped before anything is set up.
        Qel::Domain::Core::GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        auto& m = MasterCsvManager::Instance();
        // Monster 2 is the only one of rank 4. A failed load is fatal in SetUp, and googletest
        // then skips the test body instead of running it on missing tables.
        ASSERT_TRUE(m.LoadMasterCsvMonster(
            Csv(27, {Monster(1, 3, 30), Monster(2, 4, 7), Monster(3, 1, 1)})));
        using H = domaintest::HeroCols;
        ASSERT_TRUE(m.LoadMasterCsvHero(Csv(
            H::fields, {domaintest::Hero(5, "R"), domaintest::Hero(6, "SR"),
                        domaintest::Hero(41, "N")})));
        ASSERT_TRUE(m.LoadMasterCsvBait(Csv(12, {Bait(101, 4, 4), Bait(102, 3, 1)})));
        // Recipe 24 is the pre-registration one, keyed by hero 41.
        ASSERT_TRUE(m.LoadMasterCsvNewRecipe("header\n24,41,42,43,44,0,0,10,10,10,10,x,x\n"));
    }
    void TearDown() override {
        Qel::Domain::Core::GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
    }
    // Builds a box entry of its own on each call. The kind is "1" for a hero, "2" for a monster
    // and "3" for a bait. Every field is text, flags included, and by default the entry is neither
    // in a party nor a favourite.
    static BoxEntryModel Entry(const std::string& seq, const char* kind, int id, int lv,
                               const char* party = "0", const char* favourite = "0") {
        auto e = std::make_shared<BoxEntry>();
        e->boxseq = seq;
        e->boxkind = kind;
        e->id = std::to_string(id);
        e->lv = std::to_string(lv);
        e->partyflg = party;
        e->favoriteflg = favourite;
        return BoxEntryModel(e);
    }
};

TEST_F(ConvertSelectionTest, PartyMembersFavouritesEmptyCellsAndPreRegistrationHeroesStay) {
    struct Case {
        const char* what;
        BoxEntryModel entry;
        bool empty;
        bool selectable;
    };
    // Each refused row differs from an accepted one in one respect: the fourth and fifth by a
    // flag, the sixth by the empty argument alone, the last by its hero id.
    for (const Case& c : std::vector<Case>{
             {"a free monster", Entry("1", "2", 1, 5), false, true},
             {"a free hero", Entry("2", "1", 5, 3), false, true},
             {"a bait", Entry("3", "3", 101, 1), false, true},
             {"a party member", Entry("4", "2", 1, 5, "1"), false, false},
             {"a favourite", Entry("5", "2", 1, 5, "0", "1"), false, false},
             {"an empty cell", Entry("6", "2", 1, 5), true, false},
             {"the pre-registration recipe's hero", Entry("7", "1", 41, 1), false, false}}) {
        EXPECT_EQ(ConvertSelection::IsSelectable(c.entry, c.empty), c.selectable) << c.what;
    }
}

// With the shipped recipe table, the four heroes of the pre-registration recipe stay out and
// the heroes of the other recipes may go.
TEST_F(ConvertSelectionTest, TheSampleRecipeTableKeepsOnlyThePreRegistrationTeamOut) {
    const auto text = eng::Resources::ReadText("masterdata/recipe.csv");
    ASSERT_TRUE(text);
    auto& m = MasterCsvManager::Instance();
    ASSERT_TRUE(m.LoadMasterCsvNewRecipe(*text));
    const auto* preRegister =
        m.MasterCsvNewRecipe()->Find(Qel::Domain::Recipe::NewRecipeEntity::PreRegisterRecipeId);
    ASSERT_NE(preRegister, nullptr);
    const std::vector<int> team{preRegister->keyHeroId, preRegister->heroId1,
                                preRegister->heroId2, preRegister->heroId3};
    int others = 0;
    for (const auto& r : m.MasterCsvNewRecipe()->GetRecords()) {
        for (int hero : {r.keyHeroId, r.heroId1, r.heroId2, r.heroId3}) {
            if (hero == 0) continue;
            // A hero who is in the team and also in another recipe counts as a team member and has
            // to stay out.
            const bool inTeam = std::find(team.begin(), team.end(), hero) != team.end();
            others += inTeam ? 0 : 1;
            EXPECT_EQ(ConvertSelection::IsSelectable(Entry("1", "1", hero, 1), false), !inTeam)
                << "recipe " << r.recipeId << ", hero " << hero;
        }
    }
    // Without this, a table holding nothing but the pre-registration recipe would pass without one
    // selectable hero having been tried.
    EXPECT_GT(others, 0);
    // The loop above skips id 0, so a gap in the team would otherwise go unnoticed.
    for (int hero : team) EXPECT_NE(hero, 0);
    // A monster of the same id as a team hero is no hero of the recipe.
    EXPECT_TRUE(ConvertSelection::IsSelectable(Entry("2", "2", team[0], 1), false));
}

TEST_F(ConvertSelectionTest, TotalsAndValuableCountersFollowSelectAndRelease) {
    ConvertSelection s;
    const BoxEntryModel monster = Entry("11", "2", 1, 5);  // 30 a level at level 5
    const BoxEntryModel hero = Entry("12", "1", 5, 12);    // level 12
    const BoxEntryModel bait = Entry("13", "3", 101, 0);   // level 0 counts 1
    const BoxEntryModel rare = Entry("14", "2", 2, 2);     // rank 4
    const BoxEntryModel superRare = Entry("15", "1", 6, 3);
    ASSERT_TRUE(s.Toggle(monster));
    ASSERT_TRUE(s.Toggle(hero));
    // Monsters feed only the power and heroes only the experience: 30 x 5 = 150 power, and the
    // hero's level gives 12.
    EXPECT_EQ(s.TotalPower(), 150);
    EXPECT_EQ(s.TotalExp(), 12);
    EXPECT_FALSE(s.IsSelectHighRarity());
    EXPECT_EQ(s.GetCheckText(), "よろしいですか?");
    ASSERT_TRUE(s.Toggle(bait));
    // The bait's level 0 is taken as 1, so it adds 4 x 1 to 150.
    EXPECT_EQ(s.TotalPower(), 154);
    ASSERT_TRUE(s.Toggle(rare));
    ASSERT_TRUE(s.Toggle(superRare));
    // The rank 4 monster adds 7 x 2 = 14 to 154, and the second hero's level 3 brings the
    // experience from 12 to 15.
    EXPECT_EQ(s.TotalPower(), 168);
    EXPECT_EQ(s.TotalExp(), 15);
    EXPECT_EQ((std::vector<int>{s.HighRarityMonsters(), s.HighRarityHeroes(), s.HighRarityBaits()}),
              (std::vector<int>{1, 1, 1}));
    // One line per counter above zero, in the fixed order monsters, baits, heroes, whatever was
    // picked first. This text ends in a full-width question mark and the plain question in an
    // ASCII one, and the comparison is exact.
    EXPECT_EQ(s.GetCheckText(),
              "★4以上の魔物\n★4以上のエサ\n超R以上の勇者\nが選択されています。本当に還元しますか？");
    // A second Toggle of a selected entry releases it and also returns true. Only the rank 4
    // monster is left to be named.
    for (const BoxEntryModel* e : {&bait, &superRare}) ASSERT_TRUE(s.Toggle(*e));
    EXPECT_EQ(s.GetCheckText(), "★4以上の魔物\nが選択されています。本当に還元しますか？");
    // Releasing the only valuable entry: the plain question again.
    ASSERT_TRUE(s.Toggle(rare));
    EXPECT_FALSE(s.IsSelectHighRarity());
    EXPECT_EQ(s.GetCheckText(), "よろしいですか?");
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.TotalPower(), 150);
    EXPECT_EQ(s.TotalExp(), 12);
    s.Clear();
    EXPECT_EQ((std::vector<int64_t>{s.Count(), s.TotalPower(), s.TotalExp()}),
              (std::vector<int64_t>{0, 0, 0}));
    EXPECT_TRUE(s.SelectedInOrder().empty());
}

TEST_F(ConvertSelectionTest, AFreedPositionIsTakenFirstAndAnEleventhSelectionIsIgnored) {
    ConvertSelection s;
    std::vector<BoxEntryModel> entries;
    // Eleven entries of monster 3 at level 1 are worth 1 each, so the total power equals the
    // number selected. The sequence numbers 100 to 110 keep them apart.
    for (int i = 0; i < 11; ++i) entries.push_back(Entry(std::to_string(100 + i), "2", 3, 1));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.Toggle(entries[i]));
    ASSERT_TRUE(s.Toggle(entries[0]));  // position 0 freed
    EXPECT_FALSE(s.IsCheckMarkOn("100"));
    ASSERT_TRUE(s.Toggle(entries[3]));
    EXPECT_EQ(s.Positions()[0], "103");
    // The order is that of the positions, not of picking: 103 came last but sits in position 0,
    // while 101 and 102 never moved.
    EXPECT_EQ(s.SelectedInOrder(), (std::vector<std::string>{"103", "101", "102"}));
    // Seven more join the three already selected, which fills all ten positions.
    for (int i = 4; i < 11; ++i) ASSERT_TRUE(s.Toggle(entries[i]));
    EXPECT_EQ(s.Count(), 10);
    // Refusal is reported by false and must leave count, check mark and totals as they were.
    EXPECT_FALSE(s.Toggle(entries[0]));
    EXPECT_EQ(s.Count(), 10);
    EXPECT_FALSE(s.IsCheckMarkOn("100"));
    EXPECT_EQ(s.TotalPower(), 10);
}

TEST_F(ConvertSelectionTest, TheConfirmationFillsRowsOfFiveFromTheCentreRightBeforeLeft) {
    struct Case {
        int count;
        std::vector<std::pair<float, float>> cells;
    };
    // Cells are 105 apart. An odd row has a cell at x 0; an even one straddles the centre, so four
    // cells start at 52.5 and -52.5. From six on there are two rows at y -52.5 and 52.5, and the
    // second is centred by its own count: the sixth cell returns to x 0.
    for (const Case& c : std::vector<Case>{
             {1, {{0, 0}}},
             {4, {{52.5f, 0}, {-52.5f, 0}, {157.5f, 0}, {-157.5f, 0}}},
             {5, {{0, 0}, {105, 0}, {-105, 0}, {210, 0}, {-210, 0}}},
             {6,
              {{0, -52.5f}, {105, -52.5f}, {-105, -52.5f}, {210, -52.5f}, {-210, -52.5f},
               {0, 52.5f}}},
             {8,
              {{0, -52.5f}, {105, -52.5f}, {-105, -52.5f}, {210, -52.5f}, {-210, -52.5f},
               {0, 52.5f}, {105, 52.5f}, {-105, 52.5f}}}}) {
        for (int i = 0; i < c.count; ++i) {
            const eng::Vec2 p = ConvertSelection::CellPosition(i, c.count);
            EXPECT_FLOAT_EQ(p.x, c.cells[i].first) << c.count << " cells, cell " << i;
            EXPECT_FLOAT_EQ(p.y, c.cells[i].second) << c.count << " cells, cell " << i;
        }
    }
}

}  // namespace
