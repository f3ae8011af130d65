// The shop's request objects against the harness's scripted server: their flags through a
// quote, a purchase and the answers, the bodies they send, the lookups by group, and an
// object that goes away while its request is out.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "gacha_shop/ShopDataManager.h"
#include "support/ScreenHarness.h"

namespace {

using Qel::PriceKindType;
using Qel::ShopBuyDataManager;
using Qel::ShopDataManager;
using Qel::ShopMenuType;
using Kind = qeltest::ScreenHarness::Kind;
using Item = Qel::API::Response::Shop::ShopItemInfo;

// Google Test builds a new fixture object for each test, so each test has its own harness h and
// its own scene. A test queues its answers on h first, starts a request, then steps the harness
// until the answer has arrived.
class ShopRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene gets no content of its own here. A fatal failure in SetUp keeps the test body
        // from running, so no request is started without a scene.
        ASSERT_TRUE(h.BuildScene([] {}));
    }
    // Both prices are filled in and differ, 120 gold against 300 silver, so a sent body shows
    // which of them was used and which was left out.
    static Item PickItem() {
        Item item;
        item.itemid = "11";
        item.itemtype = "1";
        item.gold = "120";
        item.silver = "300";
        return item;
    }
    qeltest::ScreenHarness h;
};

TEST_F(ShopRequestsTest, FlagsFollowQuotePurchaseAnswerAndCollection) {
    ShopBuyDataManager buy;
    // One letter for each flag in a fixed order, S, C, D, B, with a dash for a flag that is off.
    // "SCD-" reads as sending, connected, a download and no purchase, so one comparison checks all
    // four flags at once.
    auto flags = [&] {
        return std::string(buy.IsApiSending() ? "S" : "-") + (buy.IsConnect() ? "C" : "-") +
               (buy.IsDownload() ? "D" : "-") + (buy.IsSend() ? "B" : "-");
    };
    EXPECT_EQ(flags(), "----");
    EXPECT_TRUE(buy.DownloadProc()) << "nothing started: done at once";

    // The answer is queued before the start. Quote and purchase share Kind::ShopBuy, so each start
    // below needs its own answer queued just ahead of it.
    h.Answer(Kind::ShopBuy, R"({"priceinfo":{"pricekind":"0","gold":"120","silver":"0"}})");
    buy.DownloadStart(PickItem());
    EXPECT_EQ(flags(), "SCD-");
    EXPECT_FALSE(buy.DownloadProc());
    ASSERT_TRUE(h.StepUntilAnswered());
    EXPECT_EQ(flags(), "-CD-") << "the answer leaves the download to be collected";
    ASSERT_NE(buy.GetShopBuyData(), nullptr);
    EXPECT_EQ(buy.GetShopBuyData()->priceinfo->gold, "120");
    // This call collects the answer: it returns true and turns C off. D stays on, so IsDownload
    // tells which kind of request ran last, not that one is still running.
    EXPECT_TRUE(buy.DownloadProc());
    EXPECT_EQ(flags(), "--D-");
    const auto quote = h.LastSent(Kind::ShopBuy);
    ASSERT_TRUE(quote);
    // Unset fields travel as null: no price and no slot go with a quote.
    EXPECT_EQ(
        quote->Json(),
        R"({"itemid":"11","itemtype":"1","gold":null,"silver":null,"buykind":"0","gridid":null,"buykey":null})");

    // Each body is a prefix that stops right after the opening quote of buykey, since the key's
    // value can't be known beforehand. The currency that isn't used goes as "0", not null, and
    // slot 0 goes as "0", which keeps it apart from the null slot of a quote.
    const struct {
        PriceKindType kind;
        int grid;
        const char* body;
    } purchases[] = {
        {PriceKindType::Gold, 0,
         R"({"itemid":"11","itemtype":"1","gold":"120","silver":"0","buykind":"1","gridid":"0","buykey":")"},
        {PriceKindType::Silver, 3,
         R"({"itemid":"11","itemtype":"1","gold":"0","silver":"300","buykind":"1","gridid":"3","buykey":")"},
    };
    std::set<std::string> keys;
    for (const auto& p : purchases) {
        h.Answer(Kind::ShopBuy, R"({"playerinfo":{"gold":"5"}})");
        // The same object is used again without a reset. The first pass starts from the quote's
        // "--D-" and the second from the first purchase's "---B", so a start has to set both D and
        // B itself.
        buy.SendBuyStart(PickItem(), p.kind, p.grid);
        EXPECT_EQ(flags(), "SC-B");
        EXPECT_EQ(buy.GetShopMenuType(), ShopMenuType::LevelUp);
        EXPECT_EQ(buy.GetDigGridId(), p.grid);
        ASSERT_TRUE(h.StepUntilAnswered());
        EXPECT_TRUE(buy.DownloadProc());
        EXPECT_EQ(flags(), "---B");
        // Each purchase carries a key of its own, which a resend keeps.
        const std::string body = h.LastSent(Kind::ShopBuy)->Json();
        // substr cuts its length to what is there, so a body shorter than the prefix fails the
        // comparison and does not throw.
        EXPECT_EQ(body.substr(0, std::string(p.body).size()), p.body);
        // Two characters, the closing quote and brace, would follow the prefix if the key were
        // empty. More than two means that a key was sent.
        EXPECT_GT(body.size(), std::string(p.body).size() + 2) << body;
        EXPECT_TRUE(keys.insert(body).second) << "a new purchase, a new key";
        ASSERT_NE(buy.GetResultPlayerInfo(), nullptr);
    }
}

// Covers the list request from before its start to the lookups by group, where an index counts
// within the group and not within the whole list.
TEST_F(ShopRequestsTest, LookupsKeepServerOrderWithinAGroup) {
    ShopDataManager shop;
    EXPECT_TRUE(shop.DownloadProc());
    EXPECT_EQ(shop.GetShopItemInfo(ShopMenuType::LevelUp, 0), nullptr) << "before any answer";
    // Groups interleave; "7", a missing type and "x" all count as pick-axe level up.
    h.Answer(Kind::ShopData, R"({"list":[
        {"itemid":"1","itemtype":"2"},
        {"itemid":"2","itemtype":"7"},
        {"itemid":"3","itemtype":"2","discountflg":"1"},
        {"itemid":"4"},
        {"itemid":"5","itemtype":"3","limitflg":"1"},
        {"itemid":"6","itemtype":"x"}]})");
    shop.DownloadStart();
    EXPECT_TRUE(shop.IsConnect());
    // Polling while the answer is still out returns false and must not disturb the request, which
    // is answered and collected just below.
    EXPECT_FALSE(shop.DownloadProc());
    ASSERT_TRUE(h.StepUntilAnswered());
    EXPECT_TRUE(shop.DownloadProc());
    EXPECT_FALSE(shop.IsConnect());

    // Items 1 and 3 have type "2" and form Recovery, and item 5 has type "3" and forms BoxSizeUp.
    // One marked item is enough for a group's flag: only item 3 has discountflg, yet Recovery as a
    // whole counts as on sale.
    const struct {
        ShopMenuType group;
        std::vector<std::string> ids;
        bool sale, limit;
    } cases[] = {
        {ShopMenuType::LevelUp, {"2", "4", "6"}, false, false},
        {ShopMenuType::Recovery, {"1", "3"}, true, false},
        {ShopMenuType::BoxSizeUp, {"5"}, false, true},
        {ShopMenuType::MiningEnd, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        const int n = static_cast<int>(c.ids.size());
        // A fatal check, because the loop below uses n both as the index limit for c.ids and for
        // the lookups.
        ASSERT_EQ(shop.GetCheckItemNum(c.group), n);
        for (int i = 0; i < n; ++i) {
            ASSERT_NE(shop.GetShopItemInfo(c.group, i), nullptr);
            EXPECT_EQ(shop.GetShopItemInfo(c.group, i)->itemid, c.ids[i]);
        }
        // Recovery has n = 2, so indexes 0 and 1 are valid and 2 gives null. For the empty
        // MiningEnd group n is 0, and even the first index gives null.
        EXPECT_EQ(shop.GetShopItemInfo(c.group, n), nullptr) << "past the group's end";
        EXPECT_EQ(shop.GetShopItemInfo(c.group, -1), nullptr);
        EXPECT_EQ(static_cast<int>(shop.GetShopItemInfoList(c.group).size()), n);
        EXPECT_EQ(shop.IsCheckSaleItem(c.group), c.sale);
        EXPECT_EQ(shop.IsCheckLimitItem(c.group), c.limit);
    }
}

// The objects live on the heap so that the test can destroy them between the start and the answer.
TEST_F(ShopRequestsTest, AnAnswerAfterTheObjectHasGoneReachesNothing) {
    auto shop = std::make_unique<ShopDataManager>();
    auto buy = std::make_unique<ShopBuyDataManager>();
    h.Answer(Kind::ShopData, R"({"list":[]})");
    h.Answer(Kind::ShopBuy, "{}");
    shop->DownloadStart();
    buy->DownloadStart(PickItem());
    shop.reset();
    buy.reset();
    // With both objects gone there is no state left to read. The test passes when the harness
    // delivers both answers and the step returns true without touching freed memory.
    EXPECT_TRUE(h.StepUntilAnswered());
}

}  // namespace
