/*
 * Builds the two forms of the shop's buy request from a listed item and turns item and answer
 * texts into menu kinds and duration text. Both builders copy the item's texts across unparsed, so
 * the request carries exactly what the list held, and both leave buykey absent. The item and the
 * buy answer share one duration reader, so the two read the same for equal text.
 */
#include "api/messages/ShopMessages.h"

#include "core/assets/PuzzleTextResource.h"

namespace Qel::API::Request::Shop {

ShopBuyApiRequest ShopBuyApiRequest::Preview(const Response::Shop::ShopItemInfo& item) {
    ShopBuyApiRequest r;
    r.itemid = item.itemid;
    r.itemtype = item.itemtype;
    r.buykind = "0";
    return r;
}

ShopBuyApiRequest ShopBuyApiRequest::Purchase(const Response::Shop::ShopItemInfo& item,
                                              PriceKindType priceKind, int gridId) {
    ShopBuyApiRequest r;
    r.itemid = item.itemid;
    r.itemtype = item.itemtype;
    // The price kind not paid with goes out as "0" rather than absent. Any other value, Max
    // included, sends both prices.
    switch (priceKind) {
        case PriceKindType::Gold:
            r.gold = item.gold;
            r.silver = "0";
            break;
        case PriceKindType::Silver:
            r.gold = "0";
            r.silver = item.silver;
            break;
        default:
            r.gold = item.gold;
            r.silver = item.silver;
            break;
    }
    r.buykind = "1";
    r.gridid = std::to_string(gridId);
    return r;
}

}  // namespace Qel::API::Request::Shop

namespace Qel::API::Response::Shop {
namespace {

std::optional<std::string> EffectTimeText(const Text& effecttime) {
    // An absent text and a missing text resource both give "", while a text that is not a number
    // gives nothing. "90" is looked up as 90 minutes.
    if (!effecttime) return std::string();
    const auto minutes = Get::StrictInt(effecttime);
    if (!minutes) return std::nullopt;
    const PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->GetEffectTimeText(*minutes) : std::string();
}

}  // namespace

std::optional<std::string> ShopItemInfo::GetEffectTime() const {
    return EffectTimeText(effecttime);
}

// The enum values run one ahead of the item types, so the text can't simply be cast: "2" is
// Recovery, whose value is 3. An absent, "1" or unknown type becomes LevelUp.
ShopMenuType ShopItemInfo::GetMenuType() const {
    const std::string type = itemtype.value_or("");
    if (type == "2") return ShopMenuType::Recovery;
    if (type == "3") return ShopMenuType::BoxSizeUp;
    if (type == "4") return ShopMenuType::MiningSizeUp;
    if (type == "5") return ShopMenuType::RewardUp;
    if (type == "6") return ShopMenuType::MiningEnd;
    return ShopMenuType::LevelUp;
}

std::optional<std::string> ShopBuyApiResponse::GetEffectTime() const {
    return EffectTimeText(effecttime);
}

}  // namespace Qel::API::Response::Shop

namespace Qel::API::Controller {

// The answer parsers of this family's kinds.
QEL_API_KIND_PARSER(ShopData);
QEL_API_KIND_PARSER(ShopBuy);

}  // namespace Qel::API::Controller
