// The box entry model: the server's text fields read leniently and each question answered
// from the master table of the entry's kind.
#include <gtest/gtest.h>

#include <memory>

#include "HeroEventTables.h"
#include "domain/BoxEntryModel.h"
#include "support/MasterFixture.h"

namespace {

using domaintest::Csv;
using domaintest::HeroCols;
using Qel::Domain::Box::BoxEntry;
using Qel::Domain::Box::BoxEntryModel;
using Qel::Domain::Box::ItemAttribute;

// Puts entries made of text fields under BoxEntryModel and compares its answers with one small set
// of hero, monster, dig skill and bait records, so that an expected number can be traced to its
// table cell. The kind text chooses the table: "1" hero, "2" monster, "3" item, while "4" matches
// none of them and yields the neutral answers. A model shares its entry with the test and with its
// clones, so several tests change a field afterwards and expect the next answer to follow.
std::shared_ptr<BoxEntry> Entry(const char* kind, const char* id, const char* lv = "1") {
    auto e = std::make_shared<BoxEntry>();
    e->boxkind = kind;
    e->id = id;
    e->lv = lv;
    e->lvlimit = "30";
    e->favoriteflg = "0";
    return e;
}

class BoxObjDataTest : public domaintest::MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // Attribute 2 and blockLv 3 are stored counting from one, while the model answers one
        // lower: 1 and 2. The passive skill 11 deliberately gets no skill record.
        LoadMonsters({{.id = 1,
                       .name = "nijiri",
                       .blockLv = 3,
                       .rarity = 4,
                       .attribute = 2,
                       .activeSkillID = 10,
                       .passiveSkillID = 11,
                       .cost = 6,
                       .changePower = 25,
                       .text = "explain",
                       .no = 17}});
        LoadSkills({{.id = 10, .name = "fire", .text = "burns", .turn = {9, 8, 7}}});
        // In hero 5, column 12 names dig skill 2, loaded just below, and column 13 is the power
        // per level. Hero 6 keeps the helper's defaults for the tests that need only an id.
        ASSERT_TRUE(Master().LoadMasterCsvHero(
            Csv(HeroCols::fields, {domaintest::Hero(5, "UR",
                                                    {{HeroCols::defense, "120"},
                                                     {HeroCols::hp, "300"},
                                                     {HeroCols::attribute, "3"},
                                                     {12, "2"},
                                                     {13, "40"}}),
                                   domaintest::Hero(6, "N")})));
        ASSERT_TRUE(
            Master().LoadMasterCsvDigSkill(Csv(6, {{{0, "2"}, {2, "dig fast"}, {3, "digs"}}})));
        ASSERT_TRUE(Master().LoadMasterCsvBait(Csv(
            12, {{{0, "3"}, {1, "2"}, {2, "bait"}, {4, "9"}, {5, "3"}, {7, "2"}, {8, "eat"}}})));
    }
};

TEST_F(BoxObjDataTest, EachKindAnswersFromItsOwnTable) {
    BoxEntryModel hero(Entry("1", "5")), monster(Entry("2", "1", "3")), bait(Entry("3", "3", "2")),
        none(Entry("4", "1"));
    // Skill level 3 picks the third entry of turn {9, 8, 7}, hence the 7 expected in the turn row.
    monster.GetEntry()->skilllv = "3";
    EXPECT_EQ(hero.GetItemAttribute(), ItemAttribute::ItemAttributeHero);
    EXPECT_EQ(none.GetItemAttribute(), ItemAttribute::None);
    // A model without an entry must still answer instead of reading through a null pointer.
    EXPECT_EQ(BoxEntryModel().GetItemAttribute(), ItemAttribute::None);

    struct Row {
        const char* what;
        std::function<std::string(const BoxEntryModel&)> ask;
        std::array<std::string, 4> expected;  // hero, monster, item, none
    };
    // Turns a numeric getter into one returning text, so that numbers and names fit the same Row
    // type and a single loop can check them.
    const auto num = [](auto f) {
        return [f](const BoxEntryModel& b) { return std::to_string(f(b)); };
    };
    // The power row multiplies by the entry's level: hero 40 x 1, monster 25 x 3 = 75, bait 9 x 2
    // = 18. An attribute that does not apply reads -1, since 0 is a real attribute.
    const std::vector<Row> rows = {
        {"name",
         [](const BoxEntryModel& b) { return b.GetName(); },
         {"hero5", "nijiri", "bait", ""}},
        {"cost", num([](const BoxEntryModel& b) { return b.GetCost(); }), {"3", "6", "3", "0"}},
        {"hp", num([](const BoxEntryModel& b) { return b.GetHP(); }), {"300", "0", "0", "0"}},
        {"attribute",
         num([](const BoxEntryModel& b) { return b.GetAttribute(); }),
         {"2", "1", "-1", "-1"}},
        {"skill id",
         num([](const BoxEntryModel& b) { return b.GetSkillID(); }),
         {"2", "10", "0", "0"}},
        {"skill",
         [](const BoxEntryModel& b) { return b.GetSkillName(); },
         {"dig fast", "fire", "なし", "なし"}},
        {"skill text",
         [](const BoxEntryModel& b) { return b.GetSkillText(); },
         {"digs", "burns", "", ""}},
        {"turn",
         num([](const BoxEntryModel& b) { return b.GetSkillTurn(); }),
         {"0", "7", "0", "0"}},
        {"passive",
         [](const BoxEntryModel& b) { return b.GetPSkillName(); },
         {"なし", "なし", "なし", "なし"}},
        {"passive id",
         num([](const BoxEntryModel& b) { return b.GetPSkillID(); }),
         {"0", "11", "0", "0"}},
        {"rank", num([](const BoxEntryModel& b) { return b.GetRank(); }), {"3", "4", "3", "0"}},
        {"rank text",
         [](const BoxEntryModel& b) { return b.GetRankText(); },
         {"超絶R", "SuperRare", "3", ""}},
        {"type", num([](const BoxEntryModel& b) { return b.GetType(); }), {"0", "3", "2", "0"}},
        {"explain",
         [](const BoxEntryModel& b) { return b.GetExplain(); },
         {"", "explain", "eat", ""}},
        {"block",
         num([](const BoxEntryModel& b) { return b.GetMonsterBlockLv(); }),
         {"0", "2", "1", "0"}},
        {"power",
         num([](const BoxEntryModel& b) { return b.GetChangePower(); }),
         {"40", "75", "18", "0"}},
    };
    // The order must match the columns of expected: hero, monster, item, none.
    const std::array<const BoxEntryModel*, 4> cells = {&hero, &monster, &bait, &none};
    for (const Row& row : rows)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(row.ask(*cells[k]), row.expected[k]) << row.what << ", kind " << k + 1;
    // 420 equals the hero row's defense of 120 plus its hp of 300.
    EXPECT_EQ(hero.GetAttack(), 420);
    EXPECT_EQ(monster.GetPSkillExplain(), "");  // no record for the passive skill
    EXPECT_EQ(BoxEntryModel::GetMonsterSortNo(1), 17);
}

TEST_F(BoxObjDataTest, NumbersThatDoNotParseReadZero) {
    auto e = Entry("2", "1", "x");
    e->getdate = "not a date";
    e->plus = "2";
    BoxEntryModel monster(e);
    EXPECT_EQ(monster.GetLv(), 0);
    // The calculated level is one below the level, so a level read as 0 gives -1.
    EXPECT_EQ(monster.GetCalculateLevel(), -1);
    // Level 0 does not wipe out the power: the table's 25 comes back as it would for level 1.
    EXPECT_EQ(monster.GetChangePower(), 25);
    EXPECT_EQ(monster.GetDate(), 0);
    EXPECT_EQ(monster.GetPlus(), 2);
    EXPECT_EQ(monster.GetExp(), 0);  // absent
    // The model was built before this change, so the field must be parsed when asked for. The
    // number needs 64 bits.
    e->getdate = "5249000000000000000";
    EXPECT_EQ(monster.GetDate(), 5249000000000000000);
    // A server level times the table's power saturates instead of wrapping.
    e->lv = "2000000000";
    // 2000000000 x 25 is 50000000000, far above the 32-bit maximum of 2147483647.
    EXPECT_EQ(monster.GetChangePower(), INT32_MAX);
}

TEST_F(BoxObjDataTest, FavouritesTakeOnlyZeroOrOneAndClonesShareTheEntry) {
    BoxEntryModel cell(Entry("1", "6"));
    auto copy = cell.Clone();
    // The flag is compared as text, so even "01", which would parse to one, leaves the old value
    // in place.
    for (const char* ignored : {"2", "", "true", "01"}) {
        cell.SetFavorite(ignored);
        EXPECT_FALSE(copy->IsFavorite()) << ignored;
        EXPECT_EQ(cell.GetEntry()->favoriteflg, "0") << ignored;
    }
    cell.SetFavorite("1");
    EXPECT_TRUE(copy->IsFavorite());
    copy->SetFavorite("0");
    EXPECT_FALSE(cell.IsFavorite());
    // Entry() leaves partyflg unset, and an unset flag reads as not in the party.
    EXPECT_FALSE(cell.IsParty());
    cell.GetEntry()->partyflg = "1";
    EXPECT_TRUE(copy->IsParty());
}

TEST_F(BoxObjDataTest, OnlyHeroesOfTheMasterRecipeTwentyFourArePreRegistered) {
    // Recipe 24 lists heroes 6 and 7. Id 6 counts only under kind 1, because under kind 2 the same
    // number means a monster.
    ASSERT_TRUE(Master().LoadMasterCsvNewRecipe(Csv(13, {{{0, "24"}, {1, "6"}, {2, "7"}}})));
    EXPECT_TRUE(BoxEntryModel(Entry("1", "6")).IsPreRegisterRecipeHero());
    EXPECT_FALSE(BoxEntryModel(Entry("1", "5")).IsPreRegisterRecipeHero());
    EXPECT_FALSE(BoxEntryModel(Entry("2", "6")).IsPreRegisterRecipeHero());
}

}  // namespace
