// The lottery's rates page: the rows of both tables from the sample monsters' stars (totals,
// heading, monsters by id), the rates' and totals' texts, the description's last line by
// the fixed count and its height, and the page opened from an entry, switched, closed and
// reopened on the harness's scripted server; a row template missing from the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Sprite.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaDetailRate.h"
#include "gacha_shop/GachaMain.h"
#include "gacha_shop/GachaPanelManager.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"

namespace {

using Qel::GachaDetailRate;
using RowKind = GachaDetailRate::Row::Kind;
using DetailType = GachaDetailRate::DetailType;
using RateItem = Qel::API::ResponseParam::GetItemListClass;
using HarnessKind = qeltest::ScreenHarness::Kind;

// Numbers travel as strings, as in the server's reply. The default kind "2" is a monster; a test
// passes another kind to get a prize that the rates page must leave out.
RateItem RatePrize(int id, const char* rate, const char* kind = "2") {
    RateItem p;
    p.itemid = std::to_string(id);
    p.itemkind = kind;
    p.rate = rate;
    return p;
}

class GachaDetailRateTest : public ::testing::Test {
protected:
    // The entities that read the prizes' stars from the sample tables.
    void SetUp() override { Qel::Domain::Core::GlobalData::Instance().Initilize(); }
    // The harness is built with the fixture, before SetUp fills GlobalData.
    qeltest::ScreenHarness h;
};

// Sample monsters: 150 and 148 have 5 stars, 80 has 4.
TEST_F(GachaDetailRateTest, TotalsHeadingThenEachStarsTotalAndItsMonstersById) {
    // The prizes come deliberately unsorted, with a prize of another kind among them, so the
    // expected order can come only from the code's own filtering and sorting.
    const auto monsters =
        GachaDetailRate::CreateMonsterList({RatePrize(150, "0.25"), RatePrize(80, "1.25"),
                                            RatePrize(7001, "50", "7"), RatePrize(148, "0.25")});
    ASSERT_EQ(monsters.size(), 3u) << "no other kinds";
    const auto rows = GachaDetailRate::BuildRows(DetailType::Normal, monsters, 1, "A", 4);
    std::vector<std::string> seen;
    // Description and switch rows match no branch and are left out, so the list holds just totals,
    // title and monsters.
    for (const auto& r : rows) {
        if (r.kind == RowKind::TotalProbability)
            seen.push_back("total" + std::to_string(r.stars) + " " +
                           GachaDetailRate::TotalText(r.rate));
        else if (r.kind == RowKind::MonsterItem)
            seen.push_back(std::to_string(r.monsterId) + " " + GachaDetailRate::RateText(r.rate));
        else if (r.kind == RowKind::TitleItem)
            seen.push_back("title");
    }
    // The totals appear twice: first as a summary of all stars, then each above its own monsters.
    // The two 5-star monsters at 0.25 add up to 0.50, and 148 stands before 150 because ids ascend
    // within a star.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"total5 0.50％", "total4 1.25％", "title", "total5 0.50％",
                                        "148 0.25％", "150 0.25％", "total4 1.25％", "80 1.25％"}));
}

// The page says its rates show two decimals: totals and monsters alike.
TEST(GachaRateTexts, TotalsAndMonsterRatesKeepTwoDecimals) {
    EXPECT_EQ(GachaDetailRate::TotalText(0.5f), "0.50％");
    // The float sum of 0.1 and 0.2 isn't exactly 0.3; rounding to two decimals must hide that.
    EXPECT_EQ(GachaDetailRate::TotalText(0.1f + 0.2f), "0.30％");
    EXPECT_EQ(GachaDetailRate::RateText(0.5f), "0.50％");
    EXPECT_EQ(GachaDetailRate::RateText(1.25f), "1.25％");
    EXPECT_EQ(GachaDetailRate::RateText(12.f), "12.00％");
    EXPECT_EQ(GachaDetailRate::RateText(3.f), GachaDetailRate::TotalText(3.f));
    // Seven lines of 20 with spacing 5: 5 / 2 is 2 in whole numbers, so 7 * (20 + 2) = 154. A
    // spacing of 4 gives the same height.
    EXPECT_EQ(GachaDetailRate::DescriptionHeight(7, 20, 5), 154) << "the spacing halved down";
    EXPECT_EQ(GachaDetailRate::LowestStars({}), 0) << "a fixed table without monsters";
}

TEST_F(GachaDetailRateTest, TheDescriptionsLastLineAndTheSwitchFollowTheFixedCount) {
    const std::string fixedName = "★4以上確定ガチャ";
    // With a fixed count n, the last n of ten draws come from the fixed table. So 3 names draws 8
    // to 10, while 1 names the tenth alone without a range. A count of 0 keeps the sentence about
    // the tenth draw but has no switch button.
    const struct {
        int fixedNum;
        std::string lastLine;
        bool switchButton;
    } cases[] = {
        {0, "10体目は" + fixedName + "から出現します。", false},
        {1, "10体目は" + fixedName + "から出現します。", true},
        {2, "9体目から10体目は" + fixedName + "から出現します。", true},
        {3, "8体目から10体目は" + fixedName + "から出現します。", true},
    };
    for (const auto& c : cases) {
        // The monster list is empty because the description and the switch row depend only on the
        // count, the name and the stars.
        const auto rows = GachaDetailRate::BuildRows(DetailType::Normal, {}, c.fixedNum, "A", 4);
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows[0].kind, RowKind::Description);
        EXPECT_EQ(rows[0].lines, GachaDetailRate::DescriptionLineCount1);
        const std::string& text = rows[0].text;
        // The last line starts after the final line break. Without any break rfind gives npos,
        // which wraps to 0 when 1 is added, so the whole text would be compared.
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.lastLine) << c.fixedNum;
        // The opening sentence covers the remaining draws, 1 to 10 - n: for a count of 3 it ends
        // at the seventh.
        EXPECT_NE(text.find("1体目から" + std::to_string(10 - c.fixedNum) + "体目はAから"),
                  std::string::npos)
            << text;
        EXPECT_EQ(rows[1].kind == RowKind::SwitchButton, c.switchButton) << c.fixedNum;
    }
    // In the fixed table the switch row comes first, and its text begins with the name of the
    // normal table it returns to.
    const auto fixed = GachaDetailRate::BuildRows(DetailType::Fixed, {}, 1, "A", 4);
    ASSERT_EQ(fixed[0].kind, RowKind::SwitchButton) << "the fixed table leads back";
    EXPECT_EQ(fixed[0].text.substr(0, 2), "A\n");
}

// Two lotteries, the first with a fixed table of one 4-star monster; the second without
// monsters in its fixed table.
const char* kList = R"({"speciallist":[
  {"gachaid":"1","gachaname":"QQ==","sortkey":"2","discountflg":"1","gold1":"50","gold10":"500",
   "fixednum":"1",
   "itemlist":[{"itemid":"148","itemkind":"2","rate":"0.5"},{"itemid":"3","itemkind":"2","rate":"99.5"}],
   "fixedlist":[{"itemid":"80","itemkind":"2","rate":"100"}]},
  {"gachaid":"2","gachaname":"Qg==","sortkey":"1","discountflg":"1","gold1":"50","gold10":"500",
   "fixednum":"2",
   "itemlist":[{"itemid":"1","itemkind":"2","rate":"100"}],
   "fixedlist":[{"itemid":"7001","itemkind":"7","rate":"100"}]}]})";

// Builds counts how often a table's rows were made, and this test follows it through: 1 on
// opening, 2 after switching to the fixed table, still 2 on reopening the same lottery, 3 for the
// other lottery and 4 for that one's fixed table.
TEST_F(GachaDetailRateTest, OpensFromAnEntrySwitchesClosesAndRebuildsOnlyForAnotherLottery) {
    Qel::API::ResponseParam::LoginUserInfo info;
    info.gold = info.freegold = "100";
    // With 19 the tutorial is over. At 18 the lottery hides its rates buttons, and the taps below
    // would find nothing to press.
    info.maintutorial = "19";
    Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
    // The answer is set before the scene loads, since the scene asks for the list while it opens.
    h.Answer(HarnessKind::GachaInfo, kList);
    ASSERT_TRUE(h.LoadScene(Qel::Gacha::kSceneName));
    auto* root = eng::Scenes::ActiveRoot<Qel::Gacha>();
    ASSERT_NE(root, nullptr);
    auto* panels = root->Panels();
    // The scene's state stays Waiting while another page lies over the list, so the panel's phase
    // must be checked as well.
    const auto listWaits = [&] {
        return root->GetState() == Qel::Gacha::State::Waiting && panels->IsPhaseMain();
    };
    QEL_STEP_UNTIL(h, listWaits(), 600);
    const std::string grid = "OverUIRoot/Camera/GachaPanel/MainPanel/ScrollView/Grid/";
    const std::string page = "OverUIRoot/Camera/GachaPanel/DetailPanel/";
    // An ASSERT inside a lambda leaves only the lambda. That is why each call is wrapped in
    // ASSERT_NO_FATAL_FAILURE, which stops the test itself.
    const auto open = [&](const char* entry) {
        ASSERT_TRUE(h.Tap(grid + entry + "/RateButton"));
        // The phase changes before the fade is over, so both are awaited and the next taps and
        // reads meet a page at rest.
        QEL_STEP_UNTIL(h,
                       panels->GetCurrentPhase() == Qel::GachaPanelManager::GachaPhase::Detail &&
                           panels->IsFadeEnd(),
                       120);
    };
    // Entries sort by key, highest first: "A" leads.
    ASSERT_NO_FATAL_FAILURE(open("00"));
    GachaDetailRate* detail = panels->Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Builds(), 1);
    EXPECT_TRUE(h.IsActive(page + "Normal"));
    EXPECT_FALSE(h.IsActive(page + "Fixed"));
    const std::string table = page + "Normal/ScrollView/Table/";
    // Rows stand top to bottom in the order they were built.
    std::vector<std::string> order;
    eng::GameObject* normalTable = h.Find(page + "Normal/ScrollView/Table");
    ASSERT_NE(normalTable, nullptr);
    std::vector<eng::GameObject*> rows = normalTable->Children();
    // The children are ordered by position instead of being taken as listed, because the test is
    // about where the rows stand. Greater y is higher up.
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto* a, auto* b) { return a->LocalPosition().y > b->LocalPosition().y; });
    for (eng::GameObject* row : rows) order.push_back(row->Name());
    // Monster rows are named by a running number and not by monster id: "0" is monster 148 and "1"
    // is monster 3.
    EXPECT_EQ(order, (std::vector<std::string>{"Description", "SwitchButton", "Description",
                                               "TotalProbability", "TotalProbability", "TitleItem",
                                               "TotalProbability", "0", "TotalProbability", "1"}));
    // Rows up to index 9 are read below, so a shorter table must stop the test here.
    ASSERT_EQ(rows.size(), 10u);
    // The number of star objects equals the star count: 5 for monster 148's total, 3 for monster
    // 3's.
    EXPECT_EQ(rows[3]->Find("Stars")->Children().size(), 5u) << "the top total is of 5 stars";
    EXPECT_EQ(rows[4]->Find("Stars")->Children().size(), 3u);
    {
        // Drawn in that order: the 5-star monster's purple block above the 3-star one's green.
        qeltest::FrameCapture shot(h);
        ASSERT_TRUE(shot.Capture());
        const eng::Vec2 first = h.ScreenPointOf(*rows[7]), second = h.ScreenPointOf(*rows[9]);
        EXPECT_GT(first.y, second.y);
        // Both samples are taken at x 70, each at the height of its monster's row. The margin of
        // 0.2 between the channels keeps small colour differences from deciding the result.
        const eng::Color purple = shot.At({70.f, first.y}), green = shot.At({70.f, second.y});
        EXPECT_GT(purple.b, purple.g + 0.2f) << qeltest::Rgb(purple);
        EXPECT_GT(green.g, green.b + 0.2f) << qeltest::Rgb(green);
    }
    // The 5-star monster first, then the 3-star one.
    EXPECT_EQ(h.Text(table + "0/RateLabel"), "0.50％");
    EXPECT_EQ(h.Text(table + "1/RateLabel"), "99.50％");
    // The description's background and collider have the height its lines need.
    eng::GameObject* description = h.Find(table + "Description");
    ASSERT_NE(description, nullptr);
    const auto* collider = description->GetComponent<eng::BoxCollider2D>();
    const auto* background = description->Find("Background")->GetComponent<eng::ui::Sprite>();
    EXPECT_FLOAT_EQ(collider->Size().x, 720.f);
    EXPECT_FLOAT_EQ(collider->Size().y, background->Height());
    // Seven lines of 20 with spacing 4 make 7 * 22 = 154, for the background as well as the
    // collider.
    EXPECT_FLOAT_EQ(background->Height(),
                    static_cast<float>(GachaDetailRate::DescriptionHeight(7, 20, 4)));

    // The fixed table's rows are built on this first switch and not when the page opens, which
    // raises the count to 2.
    ASSERT_TRUE(h.Tap(table + "SwitchButton"));
    h.Step(2);
    EXPECT_EQ(detail->GetDetailType(), DetailType::Fixed);
    EXPECT_TRUE(h.IsActive(page + "Fixed"));
    // The stars in the heading come from the fixed list itself: its one monster, 80, has 4.
    EXPECT_EQ(h.Text(page + "Fixed/ScrollView/Table/TitleItem/Label"),
              "★4以上確定ガチャの出現モンスター");
    EXPECT_EQ(detail->Builds(), 2);

    ASSERT_TRUE(h.Tap(page + "Fixed/CloseButton"));
    QEL_STEP_UNTIL(h, listWaits(), 120);
    ASSERT_NO_FATAL_FAILURE(open("00"));
    EXPECT_EQ(detail->Builds(), 2) << "the same lottery keeps its rows";
    // The header's Back must do what the close button does while the page is up, without leaving
    // the scene.
    root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    QEL_STEP_UNTIL(h, listWaits(), 120);
    EXPECT_EQ(eng::Scenes::ActiveName(), Qel::Gacha::kSceneName) << "Back closes the page only";

    // The other lottery: its fixed table holds no monster, so its lowest stars read 0.
    ASSERT_NO_FATAL_FAILURE(open("01"));
    EXPECT_EQ(detail->Builds(), 3);
    ASSERT_TRUE(h.Tap(page + "Normal/ScrollView/Table/SwitchButton"));
    h.Step(2);
    // The only fixed prize is of kind 7 and is filtered out, so the lowest stars of an empty list,
    // 0, go into the title.
    EXPECT_EQ(h.Text(page + "Fixed/TitleLabel"), "★0以上確定ガチャ提供割合");
    EXPECT_EQ(detail->Builds(), 4);
    EXPECT_EQ(h.Find(page + "Fixed/ScrollView/Table/0"), nullptr) << "no monster rows";
    // The second lottery has one monster and so only a row "0"; a row "1" could only be left from
    // the first lottery, which had two.
    EXPECT_EQ(h.Find(page + "Normal/ScrollView/Table/1"), nullptr)
        << "the first lottery's rows are gone";
}

// A layout that lost a row's template still opens the page: the row is left out with an
// error naming it, and the others stand.
TEST_F(GachaDetailRateTest, ARowTemplateMissingLeavesOutItsRowsWithAnError) {
    Qel::API::ResponseParam::LoginUserInfo info;
    info.gold = info.freegold = "100";
    info.maintutorial = "19";
    Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
    h.Answer(HarnessKind::GachaInfo, kList);
    ASSERT_TRUE(h.LoadScene(Qel::Gacha::kSceneName));
    auto* root = eng::Scenes::ActiveRoot<Qel::Gacha>();
    ASSERT_NE(root, nullptr);
    auto* panels = root->Panels();
    QEL_STEP_UNTIL(h, root->GetState() == Qel::Gacha::State::Waiting && panels->IsPhaseMain(), 600);
    const std::string page = "OverUIRoot/Camera/GachaPanel/DetailPanel/";
    eng::GameObject* title = h.Find(page + "Templates/TitleItem");
    ASSERT_NE(title, nullptr);
    // The template goes before the page is first opened, because the rows are made from the
    // templates on opening.
    eng::Destroy(title);
    h.Step();
    // The capture starts just before the tap, so the log it is searched for covers the opening and
    // not the scene's loading.
    eng::LogCapture log;
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/GachaPanel/MainPanel/ScrollView/Grid/00/RateButton"));
    QEL_STEP_UNTIL(h,
                   panels->GetCurrentPhase() == Qel::GachaPanelManager::GachaPhase::Detail &&
                       panels->IsFadeEnd(),
                   120);
    const std::string table = page + "Normal/ScrollView/Table/";
    EXPECT_EQ(h.Find(table + "TitleItem"), nullptr);
    EXPECT_TRUE(log.Contains("cell TitleItem")) << log.Joined();
    EXPECT_NE(h.Find(table + "SwitchButton"), nullptr);
    // Row "0" comes after the title in the build order, so finding it shows that building went on
    // past the missing template.
    EXPECT_NE(h.Find(table + "0"), nullptr) << "the monster rows stand";
}

}  // namespace
