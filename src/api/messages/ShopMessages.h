// The shop paid in the game's currencies: the item list with its pages, and the purchase
// in its two forms, a preview of what buying would change and the purchase itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/ApiKindTraits.h"
#include "api/ApiResponse.h"
#include "api/messages/SharedRecords.h"

namespace Qel {

enum class ShopMenuType : int {
    None = 0,
    GoldShop = 1,
    LevelUp = 2,
    Recovery = 3,
    BoxSizeUp = 4,
    MiningSizeUp = 5,
    RewardUp = 6,
    MiningEnd = 7,
    Max = 8,
};

enum class PriceKindType : int { Gold = 0, Silver = 1, Max = 2 };

}  // namespace Qel

namespace Qel::API::Response::Shop {
struct ShopItemInfo;
}

namespace Qel::API::Request::Shop {

using Text = std::optional<std::string>;

struct ShopBuyApiRequest {
    Text itemid, itemtype, gold, silver, buykind, gridid;
    // One key per purchase, kept by a resend: the server answers a key it has seen with that
    // purchase again rather than granting and charging twice.
    Text buykey;
    using R = ShopBuyApiRequest;
    static constexpr auto Fields = std::tuple{
        Field("itemid", &R::itemid), Field("itemtype", &R::itemtype), Field("gold", &R::gold),
        Field("silver", &R::silver), Field("buykind", &R::buykind),   Field("gridid", &R::gridid),
        Field("buykey", &R::buykey)};
    // What buying the item would change: no prices, no slot.
    static ShopBuyApiRequest Preview(const Response::Shop::ShopItemInfo& item);
    // The purchase paid in the price kind, for the dig slot gridId.
    static ShopBuyApiRequest Purchase(const Response::Shop::ShopItemInfo& item,
                                      PriceKindType priceKind, int gridId);
};

}  // namespace Qel::API::Request::Shop

namespace Qel::API::Response::Shop {

using ResponseParam::List;
using ResponseParam::LoginUserInfo;
using Text = std::optional<std::string>;

struct ShopItemInfo {
    Text itemid, itemname, itemtype, gold, silver, saleend, discountflg, limitflg, effectnum,
        effecttime;
    using R = ShopItemInfo;
    static constexpr auto Fields = std::tuple{
        Field("itemid", &R::itemid),           Field("itemname", &R::itemname),
        Field("itemtype", &R::itemtype),       Field("gold", &R::gold),
        Field("silver", &R::silver),           Field("saleend", &R::saleend),
        Field("discountflg", &R::discountflg), Field("limitflg", &R::limitflg),
        Field("effectnum", &R::effectnum),     Field("effecttime", &R::effecttime),
    };
    // Strict reads: nothing when the text is not a number.
    std::optional<int> GetItemId() const { return Get::StrictInt(itemid); }
    std::optional<int> GetGold() const { return Get::StrictInt(gold); }
    std::optional<int> GetSilver() const { return Get::StrictInt(silver); }
    std::optional<int> GetEffectNum() const { return Get::StrictInt(effectnum); }
    std::string GetName() const { return Get::Base64Text(itemname); }
    bool IsDiscount() const { return Get::FlagOne(discountflg); }
    bool IsLimit() const { return Get::FlagOne(limitflg); }
    // The end of the sale; the zero date-time when saleend is not a number.
    BinaryDateTime GetEaleend() const { return Get::Date(saleend).value_or(BinaryDateTime{}); }
    // "" without a duration; nothing when it is not a number.
    std::optional<std::string> GetEffectTime() const;
    ShopMenuType GetMenuType() const;
};

struct ShopDataApiResponse {
    List<ShopItemInfo> list;
    Text shortening_end;
    Text rewardup_end;
    using R = ShopDataApiResponse;
    static constexpr auto Fields =
        std::tuple{Field("list", &R::list), Field("shortening_end", &R::shortening_end),
                   Field("rewardup_end", &R::rewardup_end)};
    int GetShopItemNum() const { return ResponseParam::ListCount(list); }
    // Nothing for an index outside the list (or no list).
    const ShopItemInfo* GetShopItemInfo(int index) const {
        return ResponseParam::ListAt(list, index);
    }
    // An absent text reads as 0; nothing for a text that is not a number.
    std::optional<BinaryDateTime> GetShorteningEndTime() const { return EndTime(shortening_end); }
    std::optional<BinaryDateTime> GetRewardupEndTime() const { return EndTime(rewardup_end); }

private:
    static std::optional<BinaryDateTime> EndTime(const Text& t) {
        return Get::Date(t ? t : Text("0"));
    }
};

struct ShopBuyPriceInfo {
    Text pricekind, gold, silver;
    static constexpr auto Fields = std::tuple{Field("pricekind", &ShopBuyPriceInfo::pricekind),
                                              Field("gold", &ShopBuyPriceInfo::gold),
                                              Field("silver", &ShopBuyPriceInfo::silver)};
};

struct ShopBuyLevelInfo {
    Text level;  // counted from 0
    Text maxnum;
    Text recoverynum;
    static constexpr auto Fields = std::tuple{Field("level", &ShopBuyLevelInfo::level),
                                              Field("maxnum", &ShopBuyLevelInfo::maxnum),
                                              Field("recoverynum", &ShopBuyLevelInfo::recoverynum)};
};

struct ShopBuyApiResponse {
    std::optional<ShopBuyPriceInfo> priceinfo;
    Text maxaxelv;
    std::optional<ShopBuyLevelInfo> before;
    std::optional<ShopBuyLevelInfo> after;
    Text beforeaxenum, afteraxenum, expandnum, nowgridnum, maxgridnum, effectnum, effecttime;
    std::optional<LoginUserInfo> playerinfo;
    using R = ShopBuyApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("priceinfo", &R::priceinfo),
        Field("maxaxelv", &R::maxaxelv),
        Field("before", &R::before),
        Field("after", &R::after),
        Field("beforeaxenum", &R::beforeaxenum),
        Field("afteraxenum", &R::afteraxenum),
        Field("expandnum", &R::expandnum),
        Field("nowgridnum", &R::nowgridnum),
        Field("maxgridnum", &R::maxgridnum),
        Field("effectnum", &R::effectnum),
        Field("effecttime", &R::effecttime),
        Field("playerinfo", &R::playerinfo),
    };
    std::optional<int> GetExPand() const { return Get::StrictInt(expandnum); }
    std::optional<int> GetNowGrid() const { return Get::StrictInt(nowgridnum); }
    std::optional<std::string> GetEffectTime() const;
};

}  // namespace Qel::API::Response::Shop

// What each kind of this area sends and is answered with.
namespace Qel::API::Controller {

QEL_API_KIND(ShopData, NoBody, Response::ApiResponse<Response::Shop::ShopDataApiResponse>,
             "ShopDataApiResponse");
QEL_API_KIND(ShopBuy, Request::Shop::ShopBuyApiRequest,
             Response::ApiResponse<Response::Shop::ShopBuyApiResponse>, "ShopBuyApiResponse");

}  // namespace Qel::API::Controller
