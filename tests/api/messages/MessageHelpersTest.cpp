// The record helpers that screens lean on: box grid sizing and marks, lottery prices, dig
// slots, the stage list's clear tests, hero shares and hero order, the shop's pages and its
// two purchase forms, and list reads past the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "api/messages/AccountMessages.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/DungeonMessages.h"
#include "api/messages/GachaMessages.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/MissionMessages.h"
#include "api/messages/ShopMessages.h"
#include "api/messages/StageMessages.h"
#include "api/messages/SynthesisMessages.h"

namespace {

using Qel::JsonMapper;
namespace Resp = Qel::API::Response;
namespace Req = Qel::API::Request;
using Text = std::optional<std::string>;

// The most count is the larger of limit and content, and the calculated count rounds it up to a
// multiple of five. With limit 50 and 52 held, that is 52 and then 55. The box is full once the
// content reaches the limit, so a record without either figure, 0 of 0, counts as full.
TEST(BoxCounts, MostCountRoundsUpToWholeRows) {
    const struct {
        Text maxbox, num;
        int most, calculated;
        bool full;
    } cases[] = {
        {"50", "52", 52, 55, true},
        {"50", "30", 50, 50, false},
        {"50", "50", 50, 50, true},
        {"51", "0", 51, 55, false},
        {std::nullopt, std::nullopt, 0, 0, true},
    };
    for (const auto& c : cases) {
        Resp::Box::BoxDataApiResponse box;
        box.maxbox = c.maxbox;
        box.num = c.num;
        EXPECT_EQ(box.GetMostBoxCount(), c.most);
        EXPECT_EQ(box.GetCalculateMostBoxCount(), c.calculated);
        EXPECT_EQ(box.GetFullBox(), c.full);
    }
}

TEST(BoxCounts, BalloonListsInMarkOrder) {
    Resp::Box::BoxDataApiResponse box;
    box.maxbox = "50";
    box.num = "50";
    // With the box full at 50 of 50, the first mark is 1 even though newbox is "0".
    box.newbox = "0";
    box.newmonsterbook = "2";
    box.newherobook = "3";
    box.newrecipebook = 4;
    EXPECT_EQ(box.GetNewBalloonList(), (std::vector<int>{1, 2, 3, 4}));

    // This record has three marks instead of four. The box is over its limit with 11 of 10, which
    // gives the first mark, and a count that was not sent reads as 0.
    Resp::Synthesis::SynthesisEvolutionExecApiResponse evo;
    evo.maxbox = "10";
    evo.num = "11";
    evo.newmonsterbook = "1";
    EXPECT_EQ(evo.GetNewBalloonList(), (std::vector<int>{1, 1, 0}));
    // No level-up figure was set; the getter falls back to 1 and not to 0.
    EXPECT_EQ(evo.GetLevelupExp(), 1);
    // Only "1" means over the cost; another non-zero text does not.
    evo.iscostover = "2";
    EXPECT_FALSE(evo.GetCostOver());
    evo.iscostover = "1";
    EXPECT_TRUE(evo.GetCostOver());

    Resp::Synthesis::SynthesisInheritanceEstimateApiResponse est;
    EXPECT_EQ(est.GetPercent(), 0.0f);
    // The text holds whole percents and the getter gives a fraction, 35 / 100 = 0.35.
    est.percent = "35";
    EXPECT_FLOAT_EQ(est.GetPercent(), 0.35f);
}

TEST(LotteryPrices, DiscountFlagPicksThePairAndAMissingPriceDisablesTheDraw) {
    Resp::Gacha::SpecialGachaListClass g;
    g.gachaid = "8";
    g.gachakind = "2";
    g.gold1 = "300";
    g.discountgold1 = "150";
    g.gold10 = "2800";
    // The flag reads the other way round from its name: "1" picks the plain prices 300 and 2800,
    // "0" picks the discount fields.
    g.discountflg = "1";
    EXPECT_EQ(g.GetGold1(), 300);
    EXPECT_EQ(g.GetGold10(), 2800);
    g.discountflg = "0";
    EXPECT_EQ(g.GetGold1(), 150);
    // No discountgold10 in the answer: the ten-draw is off, never free.
    EXPECT_EQ(g.GetGold10(), std::nullopt);
    EXPECT_FALSE(g.MakeDrawRequest(10));
    // An unreadable price stops the draw just as a missing one does.
    g.discountgold10 = "oops";
    EXPECT_FALSE(g.MakeDrawRequest(10));
    // Five is refused although the single price is readable: a request is not priced by
    // multiplying.
    EXPECT_FALSE(g.MakeDrawRequest(5));

    // The single draw has its own price and still works while the ten-draw is off. It carries the
    // discounted 150, and the unset draw key is written as null instead of being left out.
    auto one = g.MakeDrawRequest(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(JsonMapper::ToJson(*one),
              R"({"gachaid":"8","gachakind":"2","gachanum":"1","gold":"150","silver":"0",)"
              R"("drawkey":null})");
}

TEST(DigSlots, RentalShorteningAndEndDates) {
    Resp::Gacha::NormalGachaListClass slot;
    // Absent and unreadable end times stay distinguishable here: -1 when nothing was sent, 0 for a
    // text such as "soon".
    EXPECT_EQ(slot.GetRentalEndTime(), -1);
    EXPECT_EQ(slot.GetRank(), "");
    EXPECT_EQ(slot.GetEndDate(), std::nullopt);
    EXPECT_EQ(slot.GetSkillName(), "なし");
    slot.rental_endtime = "soon";
    EXPECT_EQ(slot.GetRentalEndTime(), 0);
    slot.rental_endtime = "635000000000000000";
    EXPECT_EQ(slot.GetRentalEndTime(), 635000000000000000);
    slot.timeitem = "1";
    EXPECT_TRUE(slot.IsUseShorteningItem());
    // This is the binary form of ticks 635000000000000000 with kind 2, whose top bit makes it
    // negative. GetEndDate returns the raw signed number and does not split off the kind, so a
    // negative value is no error.
    slot.enddate = "-8588372036854775808";
    EXPECT_EQ(slot.GetEndDate(), -8588372036854775808LL);

    Resp::Gacha::GachaInfoApiResponse info;
    EXPECT_EQ(info.GetBoxFullFlag(), std::nullopt);
    // The flag is inverted: "0" means that ads are shown. An absent flag means that they are not.
    EXPECT_FALSE(info.GetAdsdisp());
    info.adsdispflg = "0";
    EXPECT_TRUE(info.GetAdsdisp());
}

TEST(StageList, ClearNeedsARank) {
    // The rank must be one the code knows; an unknown letter such as "Z" counts as not cleared,
    // like an empty or absent one.
    const struct {
        Text rank;
        bool cleared;
    } cases[] = {{"D", true}, {"SS", true}, {"Z", false}, {"", false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        Resp::Dungeon::ServerStageItem stage;
        stage.clearrank = c.rank;
        EXPECT_EQ(stage.IsClear(), c.cleared) << c.rank.value_or("<absent>");
    }
    Resp::Dungeon::ServerStageItem stage;
    // Absent and empty both mean a score of 0, while a text that is no number gives no value.
    EXPECT_EQ(stage.GetHiScore(), 0);
    stage.hiscore = "";
    EXPECT_EQ(stage.GetHiScore(), 0);
    stage.hiscore = "4200";
    EXPECT_EQ(stage.GetHiScore(), 4200);
    stage.hiscore = "high";
    EXPECT_EQ(stage.GetHiScore(), std::nullopt);
}

TEST(StageList, HeroSharesOfADungeon) {
    Resp::Dungeon::ServerDungeonItem dungeon;
    // A dungeon without heroes must not divide by zero; it reads as 0% and 0/0.
    EXPECT_EQ(dungeon.GetHeroNumPercent(), "0%");
    EXPECT_EQ(dungeon.GetHeroNumString(), "0/0");
    dungeon.herolist =
        std::vector<Resp::Dungeon::ServerStageHeroItem>{{"1", "1"}, {"2", "0"}, {"3", "3"}};
    // Two of the three heroes have a non-zero second field, and "3" still counts as one hero. The
    // share is cut and not rounded: 200 / 3 gives 66.
    EXPECT_EQ(dungeon.GetHeroNumPercent(), "66%");
    EXPECT_EQ(dungeon.GetHeroNumString(), "2/3");
}

// std::sort needs a strict weak order, and a comparison that calls each of two bosses the later
// one would break that with undefined behaviour. Hence two bosses in the list and a check of every
// pair in both directions before the sorting.
TEST(StageList, HeroOrderIsAStrictWeakOrderWithTwoBosses) {
    using Resp::Dungeon::StageHeroInfo;
    // Rarities repeat only between a boss and an ordinary hero (1 and 5, 2 and 6), so no two
    // heroes tie and just one order is right.
    const std::map<int, int> rarity{{1, 0}, {2, 3}, {3, 1}, {4, 2}, {5, 0}, {6, 3}};
    auto rarityOf = [&](const StageHeroInfo& h) { return rarity.at(h.GetHeroId()); };
    auto hero = [](int id, bool boss) {
        return StageHeroInfo{std::to_string(id), "0", "0", boss ? "1" : "0"};
    };
    std::vector<StageHeroInfo> heroes{hero(6, true), hero(1, false), hero(2, false),
                                      hero(5, true), hero(3, false), hero(4, false)};
    // Antisymmetric for every pair, bosses included.
    for (const auto& a : heroes) {
        for (const auto& b : heroes) {
            const int ab = Resp::Dungeon::CompareByHeroRarity(a, b, rarityOf);
            const int ba = Resp::Dungeon::CompareByHeroRarity(b, a, rarityOf);
            // One direction is negative exactly when the other is positive.
            EXPECT_EQ(ab<0, ba> 0) << a.GetHeroId() << " " << b.GetHeroId();
            // Zero is allowed only for a hero compared with itself.
            EXPECT_EQ(ab == 0, a.GetHeroId() == b.GetHeroId());
        }
    }
    // The result must not depend on the starting order, so which permutations this seed gives does
    // not matter.
    std::mt19937 shuffle(7);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(heroes.begin(), heroes.end(), shuffle);
        Resp::Dungeon::SortByHeroRarity(heroes, rarityOf);
        std::vector<int> ids;
        for (const auto& h : heroes) ids.push_back(h.GetHeroId());
        // Ordinary heroes come first by rising rarity, 0, 1, 2, 3 for ids 1, 3, 4, 2; the bosses
        // follow, again by rarity.
        EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 2, 5, 6}));
    }
}

TEST(LandList, LookUpsAndDarkStageFlags) {
    using Resp::Dungeon::ServerLandItem;
    Resp::Dungeon::DungeonLandListApiResponse lands;
    EXPECT_EQ(lands.GetLandItem(3), nullptr);
    // Two rows share land 3 and differ in their fourth and fifth fields. Asking for "0" finds the
    // second row but nothing for land 4, whose fourth field is "1", so the fourth field is the one
    // compared.
    lands.landlist = std::vector<ServerLandItem>{
        {"3", "", "1", "1", "2", "0", "1"},
        {"3", "", "1", "0", "0", "0", "1"},
        {"4", "", "1", "1", "0", "0", "1"},
    };
    // Comparing addresses shows that the result points into landlist and is no copy; it must not
    // be used after the list is replaced.
    EXPECT_EQ(lands.GetLandItem(3), &(*lands.landlist)[0]);
    EXPECT_EQ(lands.GetLandItem(3, "0"), &(*lands.landlist)[1]);
    EXPECT_EQ(lands.GetLandItem(4, "0"), nullptr);
    EXPECT_EQ(lands.GetLandDailyItem(), &(*lands.landlist)[0]);

    // The dark stage shows only when both flags are exactly "1"; "2", "true" and an absent flag
    // all hide it.
    const struct {
        Text visible, open;
        bool shown;
    } flags[] = {
        {"1", "1", true}, {"2", "1", false}, {"1", "true", false}, {std::nullopt, "1", false}};
    for (const auto& f : flags) {
        lands.darkstagevisibleflg = f.visible;
        lands.darkstageopenflg = f.open;
        EXPECT_EQ(lands.IsDarkStageVisible(), f.shown);
    }
    Resp::Dungeon::DungeonListApiResponse list;
    list.boxfull = "2";
    EXPECT_FALSE(list.IsBoxFull());
    list.boxfull = "1";
    EXPECT_TRUE(list.IsBoxFull());
}

TEST(Shop, ItemTypesMapToPages) {
    using Qel::ShopMenuType;
    // An absent type and the unknown "7" both land on the LevelUp page, so a new server type still
    // gets a page.
    const struct {
        Text type;
        ShopMenuType page;
    } cases[] = {
        {std::nullopt, ShopMenuType::LevelUp}, {"1", ShopMenuType::LevelUp},
        {"2", ShopMenuType::Recovery},         {"3", ShopMenuType::BoxSizeUp},
        {"4", ShopMenuType::MiningSizeUp},     {"5", ShopMenuType::RewardUp},
        {"6", ShopMenuType::MiningEnd},        {"7", ShopMenuType::LevelUp},
    };
    for (const auto& c : cases) {
        Resp::Shop::ShopItemInfo item;
        item.itemtype = c.type;
        EXPECT_EQ(item.GetMenuType(), c.page) << c.type.value_or("<absent>");
    }
}

TEST(Shop, PreviewCarriesNoPricesAndPurchasePaysInOneCurrency) {
    Resp::Shop::ShopItemInfo item;
    item.itemid = "21";
    item.itemtype = "3";
    item.gold = "100";
    item.silver = "5000";
    using Qel::PriceKindType;
    using Req::Shop::ShopBuyApiRequest;
    // A preview has buykind "0" and leaves both prices and the grid id null.
    EXPECT_EQ(
        JsonMapper::ToJson(ShopBuyApiRequest::Preview(item)),
        R"({"itemid":"21","itemtype":"3","gold":null,"silver":null,"buykind":"0","gridid":null,"buykey":null})");
    // A purchase has buykind "1". The chosen currency carries its price and the other is sent as
    // "0", not null.
    EXPECT_EQ(
        JsonMapper::ToJson(ShopBuyApiRequest::Purchase(item, PriceKindType::Gold, 2)),
        R"({"itemid":"21","itemtype":"3","gold":"100","silver":"0","buykind":"1","gridid":"2","buykey":null})");
    EXPECT_EQ(
        JsonMapper::ToJson(ShopBuyApiRequest::Purchase(item, PriceKindType::Silver, 2)),
        R"({"itemid":"21","itemtype":"3","gold":"0","silver":"5000","buykind":"1","gridid":"2","buykey":null})");
    // Max names no single currency, and both prices go out as they stand. Grid 0 is a real
    // position and is written as "0".
    EXPECT_EQ(
        JsonMapper::ToJson(ShopBuyApiRequest::Purchase(item, PriceKindType::Max, 0)),
        R"({"itemid":"21","itemtype":"3","gold":"100","silver":"5000","buykind":"1","gridid":"0","buykey":null})");
}

TEST(Shop, EndTimesAndStrictGetters) {
    Resp::Shop::ShopDataApiResponse shop;
    // No end time in the answer reads as the binary value 0.
    ASSERT_TRUE(shop.GetShorteningEndTime());
    EXPECT_EQ(shop.GetShorteningEndTime()->ToBinary(), 0);
    shop.rewardup_end = std::to_string(Qel::BinaryDateTime{635000000000000000, 1}.ToBinary());
    EXPECT_EQ(shop.GetRewardupEndTime()->kind, 1);
    EXPECT_EQ(shop.GetRewardupEndTime()->ticks, 635000000000000000);
    // Unlike an absent end time, an unreadable one gives no value, so a caller must test the
    // result before using it.
    shop.rewardup_end = "later";
    EXPECT_EQ(shop.GetRewardupEndTime(), std::nullopt);

    Resp::Shop::ShopItemInfo item;
    // This getter returns a plain date and not an optional one, so absent also reads as binary 0.
    EXPECT_EQ(item.GetEaleend().ToBinary(), 0);
    // Absent gives an empty text, while "1h", which is no number, gives no value at all.
    EXPECT_EQ(item.GetEffectTime(), std::optional<std::string>(""));
    item.effecttime = "1h";
    EXPECT_EQ(item.GetEffectTime(), std::nullopt);
    // The whole text must be a number; "12x" is not read as 12.
    item.gold = "12x";
    EXPECT_EQ(item.GetGold(), std::nullopt);
}

TEST(ListReads, PastTheEndGiveNothing) {
    Resp::Shop::ShopDataApiResponse shop;
    EXPECT_EQ(shop.GetShopItemNum(), 0);
    EXPECT_EQ(shop.GetShopItemInfo(0), nullptr);
    // With two entries, index 1 is the last valid one; 2 and -1 are the nearest on either side.
    shop.list = std::vector<Resp::Shop::ShopItemInfo>(2);
    EXPECT_NE(shop.GetShopItemInfo(1), nullptr);
    EXPECT_EQ(shop.GetShopItemInfo(2), nullptr);
    EXPECT_EQ(shop.GetShopItemInfo(-1), nullptr);

    Resp::Home::LoginBonusInfo bonus;
    bonus.days = "1";
    // The day is valid but there is no list yet, which must give null and not a read into nothing.
    EXPECT_EQ(bonus.GetTodayBonus(), nullptr);
    bonus.list = std::vector<Resp::Home::LoginBonusItem>(7);
    const struct {
        Text days;
        bool found;
    } days[] = {{"1", true}, {"7", true}, {"8", false}, {"0", false}, {"x", false}};
    // Days count from 1, so with seven entries "7" is the last hit and "0" is already outside.
    for (const auto& d : days) {
        bonus.days = d.days;
        EXPECT_EQ(bonus.GetTodayBonus() != nullptr, d.found) << *d.days;
    }

    Resp::Common::CommonResultReflectBaseApiResponse result;
    EXPECT_EQ(result.GetTreasureNum(), 0);
    EXPECT_EQ(result.GetTreasureItem(0), nullptr);
    // Seven treasures were sent, but count and reads stop at five, so index 4 is the last. Heroes
    // are capped at three in the same way: four sent, index 2 the last.
    result.item = std::vector<Resp::Common::ResultItemInfo>(7);
    EXPECT_EQ(result.GetTreasureNum(), 5);
    EXPECT_NE(result.GetTreasureItem(4), nullptr);
    EXPECT_EQ(result.GetTreasureItem(5), nullptr);
    result.herolist = std::vector<Resp::Common::ResultHeroInfo>(4);
    EXPECT_NE(result.GetHeroItem(2), nullptr);
    EXPECT_EQ(result.GetHeroItem(3), nullptr);
    EXPECT_EQ(result.GetHeroCollectMax(), std::nullopt);

    Resp::Home::PresentGetBaseApiResponse got;
    // With no list in the answer the kind reads as 0 instead of failing.
    EXPECT_EQ(got.GetItemKind(0), 0);
}

TEST(Presents, CountsAndHeldPresents) {
    using Resp::Home::PresentItemData;
    Resp::Home::PresentDataApiResponse presents;
    EXPECT_EQ(presents.GetPresentCount(true), 0);
    EXPECT_EQ(presents.GetHoldPresentCount(), 0);
    PresentItemData held;
    // Only the value 1 marks a present as held; 2 and an unset field do not, so one of the three
    // counts.
    held.isTemporaryHold = 1;
    PresentItemData other;
    other.isTemporaryHold = 2;
    presents.presentdata = std::vector<PresentItemData>{held, other, PresentItemData{}};
    EXPECT_EQ(presents.GetPresentCount(false), 3);
    // The entries of presentdata are counted for false only; asking with true sees none of them,
    // and neither does GetPresentItem.
    EXPECT_EQ(presents.GetPresentCount(true), 0);
    EXPECT_EQ(presents.GetHoldPresentCount(), 1);
    EXPECT_EQ(presents.GetPresentItem(0, true), nullptr);
    EXPECT_NE(presents.GetPresentItem(2, false), nullptr);

    Qel::API::ResponseParam::SendPresentItemListClass sent;
    // A present is at least one item: an absent number and "0" both read as 1.
    EXPECT_EQ(sent.GetItemNumber(), 1);
    sent.itemnum = "0";
    EXPECT_EQ(sent.GetItemNumber(), 1);
    sent.itemnum = "4";
    EXPECT_EQ(sent.GetItemNumber(), 4);
}

TEST(HelpPages, ImageListNeedsTheFirstImage) {
    Resp::Account::HelpData page;
    page.image2 = "b.png";
    // The first image decides: when it is absent or empty there is no list, even though image2 is
    // set.
    EXPECT_EQ(page.GetImageList(), std::nullopt);
    page.image1 = "";
    EXPECT_EQ(page.GetImageList(), std::nullopt);
    page.image1 = "a.png";
    page.image3 = "";
    page.image5 = "e.png";
    // Later gaps are skipped and the rest move up, so image5 ends in third place and an index here
    // is not the field's number.
    EXPECT_EQ(page.GetImageList(), (std::vector<std::string>{"a.png", "b.png", "e.png"}));
}

TEST(BingoAndRewards, ProgressAndRewardEntries) {
    Resp::Bingo::BingoSquareResponse square;
    square.value = "3";
    EXPECT_EQ(square.GetProgressValue(5), 3);
    // A cleared square shows the full target passed in, 5, whatever smaller value was sent.
    square.clearStatus = 1;
    EXPECT_EQ(square.GetProgressValue(5), 5);
    square.value = "done";
    // The square is still marked as cleared here, so an unreadable value wins over the clear
    // status.
    EXPECT_EQ(square.GetProgressValue(5), std::nullopt);

    // Empty pieces are dropped, whether they come from a leading, a doubled or a trailing bar.
    EXPECT_EQ(Resp::Mission::SplitRewardEntries("|7_1_50||2_40_1|"),
              (std::vector<std::string>{"7_1_50", "2_40_1"}));
    EXPECT_TRUE(Resp::Mission::SplitRewardEntries("").empty());

    Resp::Mission::MissionGetElseallApiResponse taken;
    taken.recipeReleaseResponseParams =
        std::vector<Qel::API::ResponseParam::RecipeReleaseResponseParam>{};
    // A list that was sent but is empty counts as no recipe release, so presence alone is not
    // enough.
    EXPECT_FALSE(taken.IsExistRecipeRelease());
}

}  // namespace
