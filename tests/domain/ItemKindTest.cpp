// What the reward and present screens show of an item by kind and id.
#include <gtest/gtest.h>

#include "HeroEventTables.h"
#include "api/records/LoginUserInfo.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/ItemKindUtility.h"
#include "engine/GameObject.h"
#include "support/MasterFixture.h"

namespace {

using domaintest::Cells;
using domaintest::Csv;
using domaintest::HeroCols;
using Qel::ItemKindID;
using Qel::Scripts::Domain::ItemKind::ItemKindUtility;

// Fixture for the item tests: each case starts with a small set of master tables, one known row
// per kind, so an expected name or text can be traced to the one table that holds it. The item
// table has two rows, told apart by the kind in column 1 as well as by the id in column 0.
class ItemKindTest : public domaintest::MasterFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, since the loads below go through the master data it
        // provides.
        MasterFixture::SetUp();
        LoadMonsters({{.id = 2, .name = "nijiri", .rarity = 4, .text = "monster text"}});
        ASSERT_TRUE(Master().LoadMasterCsvHero(
            Csv(HeroCols::fields, {domaintest::Hero(1, "SR", {{HeroCols::lv, "7"}})})));
        // Columns 2 to 4 hold the hero's three spoken lines; the description test shows they are
        // not quoted in column order.
        ASSERT_TRUE(Master().LoadMasterCsvHeroText(
            Csv(15, {{{0, "1"}, {1, "剣士"}, {2, "来たぞ"}, {3, "無念"}, {4, "魔王め"}}})));
        ASSERT_TRUE(Master().LoadMasterCsvBait(
            Csv(12, {{{0, "3"}, {2, "bait"}, {5, "2"}, {8, "bait text"}}})));
        ASSERT_TRUE(Master().LoadMasterCsvItem(
            Csv(4,
                {{{0, "7003"}, {1, "7"}, {2, "gold"}, {3, "gold detail"}},
                 {{0, "1"}, {1, "5"}, {2, "pick"}, {3, "pick detail"}}},
                false)));
        ASSERT_TRUE(Master().LoadMasterCsvDeco(Csv(15, {{{0, "9"}, {1, "lamp"}, {11, "a lamp"}}})));
    }
};

TEST_F(ItemKindTest, NamesStarsAndTextsComeFromEachKindsTable) {
    struct Case {
        ItemKindID kind;
        int id;
        std::string name;
        int star;
        std::string text;
    };
    // The last two kinds have no table of their own. They are asked for id 2, which the monster
    // table does hold, so a kind that wrongly fell back to monsters would show "nijiri" instead of
    // an empty name.
    for (const Case& c : std::vector<Case>{
             {ItemKindID::Monster, 2, "nijiri", 4, "monster text"},
             {ItemKindID::Item, 3, "bait", 2, "bait text"},
             {ItemKindID::Stone, 7003, "gold", 0, "gold detail"},
             {ItemKindID::Pick, 1, "pick", 0, "pick detail"},
             {ItemKindID::Power, 1, "", 0, ""},  // the item table is keyed by kind too
             {ItemKindID::Deco, 9, "lamp", 0, "a lamp"},
             {static_cast<ItemKindID>(4), 2, "", 0, ""},
             {static_cast<ItemKindID>(8), 2, "", 0, ""},
         }) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(ItemKindUtility::GetItemName(c.kind, c.id), c.name);
        EXPECT_EQ(ItemKindUtility::GetItemStar(c.kind, c.id), c.star);
        EXPECT_EQ(ItemKindUtility::GetItemText(c.kind, c.id), c.text);
    }
    EXPECT_EQ(ItemKindUtility::GetItemName(ItemKindID::Hero, 1), "hero1");
    EXPECT_EQ(ItemKindUtility::GetItemStar(ItemKindID::Hero, 1), 2);  // SR
}

// The text joins the class name, then name and level, then a blank line and the quotes. The quotes
// run through table columns 2, 4 and 3, so the line stored last is shown second.
TEST_F(ItemKindTest, AHerosDescriptionQuotesItsThreeLines) {
    EXPECT_EQ(ItemKindUtility::GetItemText(ItemKindID::Hero, 1),
              "剣士\nhero1　Lv.7\n\n「来たぞ」\n「魔王め」\n「無念」");
}

TEST_F(ItemKindTest, LogStringsFollowTheAnalyticsRule) {
    struct Case {
        ItemKindID kind;
        int id;
        const char* log;
    };
    // Heroes and monsters put an underscore before the id, items do not, and picks and powers drop
    // the id. Ids such as hero 12 and stone 7001 are in none of the loaded tables, so the string
    // has to come from kind and id alone.
    for (const Case& c : std::vector<Case>{{ItemKindID::Hero, 12, "hero_12"},
                                           {ItemKindID::Monster, 3, "monster_3"},
                                           {ItemKindID::Item, 7, "item7"},
                                           {ItemKindID::Pick, 1, "Pick"},
                                           {ItemKindID::Power, 1, "Power"},
                                           {ItemKindID::Stone, 7001, "Gold"},
                                           {ItemKindID::Stone, 7003, "Gold"},
                                           {ItemKindID::Stone, 7002, "Silver"},
                                           {ItemKindID::Stone, 7004, ""},
                                           {ItemKindID::Deco, 9, ""}}) {
        EXPECT_EQ(ItemKindUtility::GetItemLogString(c.kind, c.id), c.log) << c.id;
    }
}

TEST_F(ItemKindTest, IconsPickTheirAtlasAndSprite) {
    using Atlas = ItemKindUtility::AtlasObjType;
    EXPECT_EQ(ItemKindUtility::GetItemAtlas(ItemKindID::Pick, false), Atlas::Pickel);
    // The flag moves picks and stones to the white atlas, while a hero stays on the ordinary item
    // atlas.
    EXPECT_EQ(ItemKindUtility::GetItemAtlas(ItemKindID::Pick, true), Atlas::WhiteItem);
    EXPECT_EQ(ItemKindUtility::GetItemAtlas(ItemKindID::Stone, true), Atlas::WhiteItem);
    EXPECT_EQ(ItemKindUtility::GetItemAtlas(ItemKindID::Hero, true), Atlas::Item);
    EXPECT_EQ(ItemKindUtility::GetItemPalletName(ItemKindID::Stone, 7002), "coin_100_silver");
    EXPECT_EQ(ItemKindUtility::GetItemPalletName(ItemKindID::Monster, 2), "");

    Texts();  // the engine world
    auto* global = eng::GameObject::Create("GlobalVariable")->AddComponent<Qel::GlobalVariable>();
    for (const auto& [level, sprite] : std::vector<std::pair<const char*, const char*>>{
             {"3", "pickel_03"}, {"12", "pickel_12"}}) {
        // The pick's sprite follows the axe level in the login data, not the id, which is 0 here.
        // The level arrives as text and is padded to two digits, "3" giving pickel_03. Both rounds
        // use one GlobalVariable, so a sprite remembered from the first would fail the second.
        Qel::API::ResponseParam::LoginUserInfo info;
        info.axelv = level;
        global->SetLoginUserInfo(info);
        EXPECT_EQ(ItemKindUtility::GetItemPalletName(ItemKindID::Pick, 0), sprite);
    }
}

}  // namespace
