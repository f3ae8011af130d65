// The evolution model on small tables: each route on its own, rows and destinations that are
// missing, materials whose rows are missing or whose ids are negative, a piece needed twice;
// and the evolvable marker's test against the owned-material counts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "domain/ItemKindUtility.h"
#include "monster_growth/EvolveTables.h"
#include "monster_growth/evolve/EvolutionData.h"

namespace evotest {
namespace {

using namespace Qel::Growth;

std::vector<int> Ids(const EvolveBaseMonster& base) {
    std::vector<int> ids;
    for (const auto& d : base.GetMonsterList()) ids.push_back(d.GetId());
    return ids;
}
template <class List>
std::vector<int> IdsOf(const List& list) {
    std::vector<int> ids;
    for (const auto& m : list) ids.push_back(m.GetId());
    return ids;
}

class EvolutionDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Heroes 1 and 2 complete, 3 without its text row; baits 11 and 12.
        ASSERT_TRUE(LoadTables(
            {{1}, {2}, {3}, {4}, {10}, {12}, {14}, {21}, {22}, {23}, {24}}, 
            {EvoRow(1, {{}, {12, {1, 1, 3, 9, -1}, {11, -1, 99, 12}}, {-2}, {14, {-5, 2}, {-7}}}),
             EvoRow(2, {{21}, {22}, {23}, {24}}), EvoRow(4, {{15, {1}, {11}}}), EvoRow(10, {})},
            {1, 2}, {3}, {11, 12}));
    }
};

TEST_F(EvolutionDataTest, EachRouteStandsAloneAndAMissingRowOrFormIsKeptWithoutMaterials) {
    const struct {
        int base;
        std::vector<int> destinations;
    } cases[] = {
        {1, {12, 14}},          // routes 1 and 3 empty (-1, -2); 2 and 4 stay
        {2, {21, 22, 23, 24}},  // all four in order
        {3, {}},                // no evolution row
        {10, {}},               // a row of empty routes
        {4, {15}},              // a destination without a monster row keeps its place
    };
    for (const auto& c : cases) {
        EvolveBaseMonster base(c.base);
        base.Init();
        EXPECT_EQ(Ids(base), c.destinations) << "base " << c.base;
    }
    EvolveBaseMonster four(4);
    four.Init();
    EXPECT_EQ(four.GetMonsterList()[0].GetAllMaterialCount(), 0);
    const EvolveMonster& fresh = four.GetMonsterList()[0];
    EXPECT_EQ((std::vector<int>{fresh.GetLevel(), fresh.GetLevelLimit(), fresh.GetSkillLevel(),
                                fresh.GetPSkillLevel()}),
              (std::vector<int>{1, 10, 1, 1}));
}

TEST_F(EvolutionDataTest, MaterialsSkipEmptyAndUnknownIdsAndListAPieceNeededTwiceTwice) {
    EvolveBaseMonster base(1);
    base.Init();
    ASSERT_EQ(base.GetMonsterList().size(), 2u);
    const EvolveMonster& two = base.GetMonsterList()[0];
    // 3 has no text row, 9 no row at all; bait 99 has no row.
    EXPECT_EQ(IdsOf(two.GetEvolveHeroList()), (std::vector<int>{1, 1}));
    EXPECT_EQ(IdsOf(two.GetEvolveItemList()), (std::vector<int>{11, 12}));
    EXPECT_EQ(two.GetEvolveHeroList()[0].GetLevel(), 7);
    EXPECT_EQ(two.GetEvolveHeroList()[0].GetAppearance(), "森");
    EXPECT_EQ(two.GetEvolveItemList()[0].GetName(), "B11");
    // Every negative id counts as none.
    const EvolveMonster& four = base.GetMonsterList()[1];
    EXPECT_EQ(IdsOf(four.GetEvolveHeroList()), (std::vector<int>{2}));
    EXPECT_TRUE(four.GetEvolveItemList().empty());

    EvolutionData data;
    data.Init(1);
    data.Init(2);
    ASSERT_NE(data.GetEvolveBaseMonster(2), nullptr);
    EXPECT_EQ(data.GetEvolveBaseMonster(2)->GetId(), 2);
    EXPECT_EQ(data.GetEvolveBaseMonster(5), nullptr);
}

TEST_F(EvolutionDataTest, TheMarkerNeedsLevelTenAndOneOwnedNonFavouriteEntryPerPiece) {
    using Qel::Domain::Box::BoxEntry;
    using Qel::Domain::Box::BoxEntryModel;
    auto entry = [](const char* kind, int id, bool favourite) {
        auto e = std::make_shared<BoxEntry>();
        e->boxkind = kind;
        e->id = std::to_string(id);
        e->favoriteflg = favourite ? "1" : "0";
        return BoxEntryModel(e);
    };
    EvolveBaseMonster base(1);
    base.Init();  // needs hero 1 twice and baits 11, 12; or hero 2 alone
    const struct {
        const char* name;
        int level;
        std::vector<BoxEntryModel> box;
        bool marked;
    } cases[] = {
        {"one normal and one favourite hero 1", 10,
         {entry("1", 1, false), entry("1", 1, true), entry("3", 11, false), entry("3", 12, false)},
         false},
        {"hero 1 twice", 10,
         {entry("1", 1, false), entry("1", 1, false), entry("3", 11, false), entry("3", 12, false)},
         true},
        {"the same below level 10", 9,
         {entry("1", 1, false), entry("1", 1, false), entry("3", 11, false), entry("3", 12, false)},
         false},
        {"a favourite bait", 10,
         {entry("1", 1, false), entry("1", 1, false), entry("3", 11, true), entry("3", 12, false)},
         false},
        {"the second destination's hero", 15, {entry("1", 2, false)}, true},
        {"a bait where a hero of that id is needed", 10, {entry("3", 2, false)}, false},
    };
    for (const auto& c : cases) {
        std::vector<const BoxEntryModel*> box;
        for (const auto& e : c.box) box.push_back(&e);
        EvolveMaterialCounts counts;
        counts.Build(box);
        EXPECT_EQ(IsEvolvableMonsterAtOnce(c.level, &base, counts), c.marked) << c.name;
    }
    EXPECT_FALSE(IsEvolvableMonsterAtOnce(10, nullptr, EvolveMaterialCounts{}));
}

}  // namespace
}  // namespace evotest
