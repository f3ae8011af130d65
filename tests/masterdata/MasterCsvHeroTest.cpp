// The hero table's own behaviour: the book's list of heroes in use, the rarity count the
// stage roster takes after each load (ids need not run 1 to N), rarity codes, and the
// resistance per monster family.
#include <gtest/gtest.h>

#include <string>

#include "MasterCsvTestLines.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvLoadHooks.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {
namespace {

using testlines::File;
using testlines::Line;

std::string Hero(int id, const std::string& rarity, const std::string& isEnable = "1") {
    return Line(44, {{0, std::to_string(id)}, {2, rarity}, {39, isEnable}});
}

TEST(MasterCsvHero, EnableHerosAreExactlyOneInFileOrder) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvHero(File({Hero(1, "N", "1"), Hero(2, "N", "0"), Hero(3, "N", "2"),
                                          Hero(4, "N", "1"), Hero(5, "N", "")})));
    auto t = m.MasterCsvHero();
    auto list = t->GetEnableHeros();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], t->Find(1));
    EXPECT_EQ(list[1], t->Find(4));
    EXPECT_EQ(t->Find(5)->isEnable, 0);  // an empty field: not in use

    MasterCsvManager empty;
    ASSERT_TRUE(empty.LoadMasterCsvHero("header"));
    EXPECT_TRUE(empty.MasterCsvHero()->GetEnableHeros().empty());
}

TEST(MasterCsvHero, RarityCodesAndCountsOverIdsWithGaps) {
    MasterCsvManager m;
    // Ids 2, 7, 40, 41, 90, 91, 92: far beyond the record count, with gaps.
    ASSERT_TRUE(
        m.LoadMasterCsvHero(File({Hero(2, "N"), Hero(7, "R"), Hero(40, "SR"), Hero(41, "UR"),
                                  Hero(90, ""), Hero(91, "sr"), Hero(92, "R")})));
    auto t = m.MasterCsvHero();
    EXPECT_EQ(t->Find(40)->rarity, "SR");  // the code is kept as written
    EXPECT_EQ(t->Find(40)->GetRarityType(), HeroRarityType::SuperRare);
    EXPECT_EQ(t->Find(91)->GetRarityType(), HeroRarityType::Normal);  // case counts
    EXPECT_EQ(t->Find(90)->GetRarityType(), HeroRarityType::Normal);
    const HeroRarityCount count = t->CountHeroesByRarity();
    EXPECT_EQ(count.normal, 3);
    EXPECT_EQ(count.rare, 2);
    EXPECT_EQ(count.superRare, 1);
    EXPECT_EQ(count.ultraRare, 1);
}

TEST(MasterCsvHero, ResistByMonsterFamily) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvHero(File({Line(
        44, {{0, "1"}, {20, "0.5"}, {25, "1.2"}, {38, "2.5"}, {21, "50%"}, {40, "000123"}})})));
    const auto* h = m.MasterCsvHero()->Find(1);
    EXPECT_FLOAT_EQ(h->GetResist(0).value(), 0.5f);   // Nijiri, column 20
    EXPECT_FLOAT_EQ(h->GetResist(5).value(), 1.2f);   // Dragon, column 25
    EXPECT_FLOAT_EQ(h->GetResist(18).value(), 2.5f);  // Makko, column 38
    EXPECT_FLOAT_EQ(h->GetResist(1).value(), 0.0f);   // "50%" is no number
    EXPECT_FALSE(h->GetResist(19).has_value());       // Culus has no column
    EXPECT_FALSE(h->GetResist(-1).has_value());
    EXPECT_EQ(h->textureId, "000123");
}

TEST(MasterCsvHero, HookRunsAfterEachSuccessfulLoadOnly) {
    struct Uninstall {
        ~Uninstall() { MasterCsvLoadHooks::SetHeroTableLoaded({}); }
    } uninstall;
    int calls = 0;
    HeroRarityCount seen;
    MasterCsvLoadHooks::SetHeroTableLoaded([&](const MasterCsvHero& t) {
        ++calls;
        seen = t.CountHeroesByRarity();
    });
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvHero(File({Hero(1, "R"), Hero(2, "UR")})));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.rare, 1);
    EXPECT_EQ(seen.ultraRare, 1);
    EXPECT_FALSE(m.LoadMasterCsvHero(File({Hero(1, "R"), Line(43, {})})));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m.MasterCsvHero()->GetDataNum(), 2);
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
