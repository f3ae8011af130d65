// The evolution table's routes and the monster book's diagram walk: the rows reached over
// prevId1 and evoId1, sorted by id, and walks that end on data that loops or names a
// monster without a row.
#include <gtest/gtest.h>

#include <vector>

#include "MasterCsvTestLines.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterEvolution.h"

namespace Qel::Data::Master::Csv {
namespace {

using testlines::File;
using testlines::Line;

// A row with its previous monster, evoFlag and route-1 target; every other id column -1.
std::string Evo(int id, int prev1, int evo1, int evoFlag = 1, int prev2 = -1) {
    std::vector<std::string> f(57, "-1");
    f[0] = std::to_string(id);
    f[1] = "name";
    f[2] = "1";
    f[4] = std::to_string(prev1);
    f[5] = std::to_string(prev2);
    f[6] = std::to_string(evoFlag);
    f[17] = std::to_string(evo1);
    for (int c : {18, 30, 42, 54, 55, 56}) f[static_cast<size_t>(c)] = "";
    std::string s;
    for (size_t i = 0; i < f.size(); ++i) s += (i ? "," : "") + f[i];
    return s;
}

std::vector<int> Ids(const std::vector<const MasterCsvMonsterEvolutionRecord*>& rows) {
    std::vector<int> ids;
    for (const auto* r : rows) ids.push_back(r->baseId);
    return ids;
}

TEST(MasterCsvMonsterEvolution, RoutesAndMaterials) {
    // Route 1 needs baits 11, 12 and a hero 7; route 2 (evoId2, column 29) stays -1.
    const std::string row = Line(57, {{0, "1"},
                                      {7, "11"},
                                      {8, "12"},
                                      {9, "-1"},
                                      {10, "-1"},
                                      {11, "-1"},
                                      {12, "7"},
                                      {13, "-1"},
                                      {14, "-1"},
                                      {15, "-1"},
                                      {16, "-1"},
                                      {17, "2"},
                                      {29, "-1"},
                                      {41, "3"},
                                      {53, "-1"}});
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvMonsterEvolution(File({row})));
    const auto* r = m.MasterCsvMonsterEvolution()->Find(1);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->GetRoute(1)->IsOffered());
    EXPECT_FALSE(r->GetRoute(2)->IsOffered());
    EXPECT_TRUE(r->GetRoute(3)->IsOffered());
    EXPECT_FALSE(r->GetRoute(4)->IsOffered());
    EXPECT_EQ(r->GetRoute(0), nullptr);
    EXPECT_EQ(r->GetRoute(5), nullptr);
    EXPECT_EQ(r->GetRoute(1)->baitId[2], -1);
    EXPECT_EQ(r->GetRoute(1)->heroId[0], 7);
}

TEST(MasterCsvMonsterEvolution, DiagramWalksBackAndForwardSortedById) {
    MasterCsvManager m;
    // The line 30 -> 10 -> 20 -> 40, opened at 20; 50 is unrelated.
    ASSERT_TRUE(
        m.LoadMasterCsvMonsterEvolution(File({Evo(40, 20, -1, 0), Evo(10, 30, 20), Evo(20, 10, 40),
                                              Evo(30, 0, 10), Evo(50, 0, -1, 0)})));
    auto t = m.MasterCsvMonsterEvolution();
    EXPECT_EQ(Ids(t->GetEvolutionDiagram(20)), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(Ids(t->GetEvolutionDiagram(30)), (std::vector<int>{10, 20, 30, 40}));
    // evoFlag 0 with no previous monster (0 and -1): no diagram at all.
    EXPECT_TRUE(t->GetEvolutionDiagram(50).empty());
    EXPECT_TRUE(t->GetEvolutionDiagram(99).empty());
}

TEST(MasterCsvMonsterEvolution, WalksStopOnLoopsAndMissingRows) {
    MasterCsvManager m;
    // 1 and 2 name each other as previous monster; 5 evolves into 6, 6 back into 5;
    // 8 evolves into 9, which has no row.
    ASSERT_TRUE(m.LoadMasterCsvMonsterEvolution(
        File({Evo(1, 2, -1), Evo(2, 1, -1), Evo(5, 0, 6), Evo(6, 0, 5), Evo(8, 0, 9)})));
    auto t = m.MasterCsvMonsterEvolution();
    eng::LogCapture log;
    EXPECT_EQ(Ids(t->GetEvolutionDiagram(1)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(t->GetEvolutionDiagram(5)), (std::vector<int>{5, 6}));
    EXPECT_EQ(Ids(t->GetEvolutionDiagram(8)), (std::vector<int>{8}));
    EXPECT_EQ(log.Count("comes back to"), 2) << log.Joined();
    EXPECT_TRUE(log.Contains("reaches 9, which has no row")) << log.Joined();
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
