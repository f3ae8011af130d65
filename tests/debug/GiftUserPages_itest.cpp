// The debug menu's gift and user pages against the local server's debug profile: the list
// entries, what each press sends (read from the server's request log) and what lands in the
// present box, counts that send nothing, the hero list filled at its next showing, the
// picks and power set, and the books opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "DebugServerTest.h"
#include "debug/DebugRequests.h"
#include "debug/GiftUserPages.h"
#include "engine/GameObject.h"
#include "engine/ui/DebugControls.h"
#include "engine/ui/Label.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"

namespace {

using namespace Qel::DebugMenu;
using Qel::Data::Master::Csv::MasterCsvManager;

// Creates a fresh object for every call and hands back only the component on it; the object stays
// reachable through the component's gameObject().
template <class T>
T* Make(const char* name) {
    return eng::GameObject::Create(name)->AddComponent<T>();
}
// Picks by entry text, as SetValue takes the string and not the position. A missing index throws
// from at() instead of choosing something else.
void Choose(eng::ui::PopupList* list, size_t index) { list->SetValue(list->items.at(index)); }

// Reads the whole sample table. A file that cannot be opened gives an empty text with no error
// here.
std::string Sample(const char* name) {
    std::ifstream in(std::string(QEL_SOURCE_DIR "/content/masterdata/") + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample table with one more row: a copy of the first record under a new id, with one
// column changed.
std::string WithRow(const std::string& csv, const std::string& id, size_t column,
                    const std::string& value) {
    // The first line is the header, so the record copied is the one between the first and the
    // second line break.
    const size_t first = csv.find('\n') + 1;
    std::string row = csv.substr(first, csv.find('\n', first) - first);
    std::vector<std::string> cells;
    std::stringstream in(row);
    // Splits at each comma with no regard for quotes, and an empty cell after the last comma is
    // dropped: "a,b," gives two cells. The column passed in must lie within the cells read.
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    cells[0] = id;
    cells[column] = value;
    std::string out;
    // The comma is left out only while out is still empty, which works because the id written into
    // the first cell is not empty.
    for (const auto& c : cells) out += (out.empty() ? "" : ",") + c;
    // A table without a final line break gets one first, or the new row would run into the last
    // record. The result ends in a break too, so it can be passed in again, as the bait table does
    // for 900 and 901.
    return csv + (csv.back() == '\n' ? "" : "\n") + out + "\n";
}

// Each test loads its own tables after the inherited SetUp has started the session and cleared the
// request log, so what Sent returns comes from the test's own presses.
class GiftUserPagesTest : public debugtest::DebugServerTest {
protected:
    // With heroes false the hero table is left as the test loaded it, which the empty-table test
    // depends on. The chain stops at the first load that fails and returns false.
    static bool LoadTables(bool heroes) {
        auto& tables = MasterCsvManager::Instance();
        // Monster 900 of rarity 0; baits 900 and 901 of kinds 0 and 4.
        std::string bait = WithRow(WithRow(Sample("bait.csv"), "900", 1, "0"), "901", 1, "4");
        return (!heroes || tables.LoadMasterCsvHero(Sample("hero.csv"))) &&
               tables.LoadMasterCsvMonster(WithRow(Sample("monster.csv"), "900", 5, "0")) &&
               tables.LoadMasterCsvBait(bait);
    }
    // Call it after the tables are loaded: Init fills the lists from them, and a hero table
    // without records leaves the hero list empty.
    PresentPageView* MakeGiftPage() {
        auto* page = Make<PresentPageView>("Gift");
        page->_addStoneDropdown = Make<eng::ui::PopupList>("Stones");
        page->_addHeroDropdown = Make<eng::ui::PopupList>("Heroes");
        page->_addMonsterDropdown = Make<eng::ui::PopupList>("Monsters");
        page->_addBaitDropdown = Make<eng::ui::PopupList>("Baits");
        page->_addStoneInputField = Make<eng::ui::TextInput>("StoneCount");
        page->_addHeroInputField = Make<eng::ui::TextInput>("HeroCount");
        page->_addMonsterInputField = Make<eng::ui::TextInput>("MonsterCount");
        page->_addBaitInputField = Make<eng::ui::TextInput>("BaitCount");
        page->_addPowerInputField = Make<eng::ui::TextInput>("PowerCount");
        // Init comes after every field is assigned, since it writes the entries into the lists and
        // the starting counts into the inputs.
        page->Init();
        return page;
    }
    // rfind with position 0 tests only the start of the entry. Callers end the prefix with a
    // space, so that "ID:1 " does not match "ID:10 ". Returns -1 when no entry matches.
    static int IndexOfPrefix(const eng::ui::PopupList* list, const std::string& prefix) {
        for (size_t i = 0; i < list->items.size(); ++i)
            if (list->items[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
};

// Checks the entry text per table, the two added baits and the added monster included. A bait of
// kind 0 or 4 has no kind name and keeps empty parentheses, while a monster of rarity 0 loses the
// parentheses as well.
TEST_F(GiftUserPagesTest, ListEntriesReadAsTheTablesSay) {
    ASSERT_TRUE(LoadTables(true));
    PresentPageView* page = MakeGiftPage();
    auto* heroes = page->_addHeroDropdown.Get();
    auto* monsters = page->_addMonsterDropdown.Get();
    auto* baits = page->_addBaitDropdown.Get();
    ASSERT_FALSE(heroes->items.empty());
    EXPECT_EQ(heroes->items[0], "ID:1 Lv:1 見習い剣士ポルカ(N)");
    struct Row {
        eng::ui::PopupList* list;
        const char* prefix;
        std::string entry;
    };
    const Row rows[] = {
        {monsters, "ID:3 ", "ID:3 ラフレシアン(★★★)"},
        {baits, "ID:1 ", "ID:1 若葉の進化石(進化用)"},
        {baits, "ID:900 ", "ID:900 若葉の進化石()"},
        {baits, "ID:901 ", "ID:901 若葉の進化石()"},
    };
    for (const Row& row : rows) {
        const int i = IndexOfPrefix(row.list, row.prefix);
        // Stops before the cast below, where -1 would become a huge index.
        ASSERT_GE(i, 0) << row.prefix;
        EXPECT_EQ(row.list->items[static_cast<size_t>(i)], row.entry);
    }
    // Rarity 0: no stars and no parentheses.
    const int plain = IndexOfPrefix(monsters, "ID:900 ");
    ASSERT_GE(plain, 0);
    EXPECT_EQ(monsters->items[static_cast<size_t>(plain)].find('('), std::string::npos);
    // These two kinds need only occur somewhere in the list, so the check does not depend on which
    // sample bait has them.
    for (const char* kind : {"(強化用)", "(継承用)"})
        EXPECT_TRUE(std::any_of(baits->items.begin(), baits->items.end(),
                                [&](const std::string& e) { return e.find(kind) != std::string::npos; }))
            << kind;
    // The order matters beyond the wording: the gift test picks the stones by position and expects
    // the item ids in this order.
    EXPECT_EQ(page->_addStoneDropdown->items,
              (std::vector<std::string>{"銀の魔王石", "金の魔王石（無償）", "金の魔王石(有償)"}));
    // Starting counts written by Init. The gift test presses stone and power without typing a
    // count and so sends these values.
    EXPECT_EQ(page->_addPowerInputField->Value(), "1000");
    EXPECT_EQ(page->_addStoneInputField->Value(), "1");
}

TEST_F(GiftUserPagesTest, GiftsSendTheirItemsAndBadCountsSendNothing) {
    ASSERT_TRUE(LoadTables(true));
    PresentPageView* page = MakeGiftPage();
    // Each press waits for its result line before the next one, because the presenter watches one
    // request at a time and refuses another while the first is pending.
    for (size_t i = 0; i < 3; ++i) {
        Choose(page->_addStoneDropdown.Get(), i);
        page->OnAddStone();
        Shown();
    }
    page->OnAddPower();
    Shown();
    // Position 1 is the second hero of the list, which arrives below as item id 2 with the typed
    // count of 2.
    Choose(page->_addHeroDropdown.Get(), 1);
    page->_addHeroInputField->SetValue("2");
    page->OnAddHero();
    Shown();
    // The stone list still has its third entry chosen from the loop above, so the count is what
    // keeps these presses from sending.
    for (const char* bad : {"0", "-3", "abc", ""}) {
        page->_addStoneInputField->SetValue(bad);
        page->OnAddStone();
        page->_addMonsterInputField->SetValue(bad);
        page->OnAddMonster();
    }
    // The condition is never true, so this runs to its limit of 20 and gives a request sent by
    // mistake time to reach the server's log. The result is ignored on purpose.
    StepUntil([] { return false; }, 20);
    const auto sent = Sent("debug_add_item");
    // Five is three stones, one power and one hero.
    ASSERT_EQ(sent.size(), 5u) << "no count of 0, below 0 or not a number is sent";
    // The present box is read from the server's own account state, and the source filter leaves
    // out presents that did not come from the debug menu.
    const auto state = server_->Control("GET", "account", {})["state"];
    std::vector<std::tuple<int, int, int>> presents;
    for (const auto& p : state["presents"])
        if (p["source"] == "デバッグ")
            presents.emplace_back(p["itemkind"].get<int>(), p["itemid"].get<int>(), p["num"].get<int>());
    // Each triple is item kind, item id and count, in the order of the presses. The stone list
    // does not follow the ids: its first entry is 7002, its second 7001. The 1000 is the power
    // input's starting count.
    EXPECT_EQ(presents, (std::vector<std::tuple<int, int, int>>{
                            {7, 7002, 1}, {7, 7001, 1}, {7, 7003, 1}, {6, 6001, 1000}, {1, 2, 2}}));
}

TEST_F(GiftUserPagesTest, AnEmptyHeroTableFillsTheListAtItsNextShowing) {
    auto& tables = MasterCsvManager::Instance();
    const std::string heroes = Sample("hero.csv");
    // Keeps the header line with its break and no records, which has to load as a valid table.
    ASSERT_TRUE(tables.LoadMasterCsvHero(heroes.substr(0, heroes.find('\n') + 1)));
    // Passing false keeps the header-only hero table in place; true would fill it before the page
    // is made.
    ASSERT_TRUE(LoadTables(false));
    PresentPageView* page = MakeGiftPage();
    EXPECT_TRUE(page->_addHeroDropdown->items.empty());
    EXPECT_FALSE(page->IsSetupHeroData());
    ASSERT_TRUE(tables.LoadMasterCsvHero(Sample("hero.csv")));
    // The page was already active when the table arrived, so it is switched off and on to give it
    // the new showing at which it fills the list.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_TRUE(page->IsSetupHeroData());
    ASSERT_FALSE(page->_addHeroDropdown->items.empty());
    EXPECT_EQ(page->_addHeroDropdown->items[0], "ID:1 Lv:1 見習い剣士ポルカ(N)");
}

TEST_F(GiftUserPagesTest, UserPageSetsPicksAndPowerAndOpensTheBooks) {
    auto* page = Make<UserInfoPageView>("User");
    page->_setAxeValueInputField = Make<eng::ui::TextInput>("Axe");
    page->_setPowerValueInputField = Make<eng::ui::TextInput>("Power");
    page->_nowAxeValueText = Make<eng::ui::Label>("AxeNow");
    page->_nowPowerValueText = Make<eng::ui::Label>("PowerNow");
    page->Init();
    EXPECT_EQ(page->_nowAxeValueText->Text(), "現在のツルハシ所持数：0(+0)");
    EXPECT_EQ(page->_nowPowerValueText->Text(), "現在の破壊神パワー：0");

    // Unlike a gift count, a pick value that is not a number is still sent, as 0, so there is an
    // answer to wait for.
    page->_setAxeValueInputField->SetValue("abc");
    page->OnSetAxeValueButton();
    EXPECT_EQ(Shown(), SetUserInfoUsecase::kSuccess);
    // The negative value sends nothing, so no result is awaited before the next press. The single
    // request counted below is the one for 250.
    page->_setPowerValueInputField->SetValue("-5");
    page->OnSetPowerValueButton();
    page->_setPowerValueInputField->SetValue("250");
    page->OnSetPowerValueButton();
    EXPECT_EQ(Shown(), SetUserInfoUsecase::kSuccess);
    // The server keeps these numbers as strings, hence the quoted values in the comparisons.
    const auto status = server_->Control("GET", "account", {})["state"]["status"];
    EXPECT_EQ(status["axe"], "0") << "picks \"abc\" are sent as 0";
    EXPECT_EQ(status["power"], "250");
    EXPECT_EQ(Sent("debug_set_power").size(), 1u) << "a negative value is not sent";

    // Opening a book reports through the same result line, so each one is read before the next
    // press.
    page->OnMonsterCollectionOpenButton();
    EXPECT_EQ(Shown(), UserInfoPageView::kMonsterBookOpened);
    page->OnHeroCollectionOpenButton();
    EXPECT_EQ(Shown(), UserInfoPageView::kHeroBookOpened);
}

}  // namespace
