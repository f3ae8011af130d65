// The box, favourite, conversion, party and collection-book messages of the monster room
// and the dig hero selection. The box counts size the box grid, rounded up to whole rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/ApiKindTraits.h"
#include "api/ApiResponse.h"
#include "api/messages/SharedRecords.h"
#include "api/records/NewRecipeResponse.h"

namespace Qel::API::Request::Box {

using Text = std::optional<std::string>;

struct BoxDataApiRequest {
    Text boxkind;
    Text blocktype;
    static constexpr auto Fields = std::tuple{Field("boxkind", &BoxDataApiRequest::boxkind),
                                              Field("blocktype", &BoxDataApiRequest::blocktype)};
    // What the monster room asks for.
    static BoxDataApiRequest MonsterRoom() { return {"1", "0"}; }
};

struct BoxFavoriteSetApiRequest {
    Text monsterseq;
    Text favorite;
    static constexpr auto Fields =
        std::tuple{Field("monsterseq", &BoxFavoriteSetApiRequest::monsterseq),
                   Field("favorite", &BoxFavoriteSetApiRequest::favorite)};
    // The request that flips an entry's current mark.
    static BoxFavoriteSetApiRequest Toggle(std::string boxseq, bool isFavoriteNow) {
        return {std::move(boxseq), isFavoriteNow ? "0" : "1"};
    }
};

struct ExchangeItemListParam {
    Text boxseq;
    static constexpr auto Fields = std::tuple{Field("boxseq", &ExchangeItemListParam::boxseq)};
};

struct BoxItemExchangeApiRequest {
    Text itemlist;  // JSON text of the ExchangeItemListParam array
    static constexpr auto Fields =
        std::tuple{Field("itemlist", &BoxItemExchangeApiRequest::itemlist)};
    static BoxItemExchangeApiRequest Make(const std::vector<std::string>& boxseqs);
};

struct PartyMemberChangeApiRequest {
    Text partyno;
    Text orderno;
    Text boxseq;
    static constexpr auto Fields =
        std::tuple{Field("partyno", &PartyMemberChangeApiRequest::partyno),
                   Field("orderno", &PartyMemberChangeApiRequest::orderno),
                   Field("boxseq", &PartyMemberChangeApiRequest::boxseq)};
};

struct PartyNameSetApiRequest {
    Text partyno;
    Text partyname;  // Base64 of the UTF-8 name
    static constexpr auto Fields =
        std::tuple{Field("partyno", &PartyNameSetApiRequest::partyno),
                   Field("partyname", &PartyNameSetApiRequest::partyname)};
    static PartyNameSetApiRequest Make(std::string partyno, std::string_view name) {
        return {std::move(partyno), Get::Base64Of(name)};
    }
};

struct BoxItemExchangeEstimateApiRequest {
    Text exp;
    static constexpr auto Fields =
        std::tuple{Field("exp", &BoxItemExchangeEstimateApiRequest::exp)};
};

// The element of every "list of box sequence numbers" a request carries as JSON text.
template <class Param>
std::string BoxSeqListText(const std::vector<std::string>& boxseqs) {
    std::vector<Param> items;
    items.reserve(boxseqs.size());
    for (const auto& s : boxseqs) items.push_back(Param{s});
    return JsonMapper::ToJson(items);
}

}  // namespace Qel::API::Request::Box

namespace Qel::API::Response::Box {

using ResponseParam::BoxListClass;
using ResponseParam::List;
using ResponseParam::LoginUserInfo;
using ResponseParam::MonsterListClass;
using ResponseParam::ResultPlayerInfo;
using Text = std::optional<std::string>;

struct BoxDataApiResponse {
    // The box grid's row length.
    static constexpr int kBoxColumns = 5;

    Text maxbox;
    Text num;
    Text newmonsterbook;
    Text newherobook;
    Text newbox;
    int32_t newrecipebook = 0;
    List<BoxListClass> boxlist;

    static constexpr auto Fields = std::tuple{
        Field("maxbox", &BoxDataApiResponse::maxbox),
        Field("num", &BoxDataApiResponse::num),
        Field("newmonsterbook", &BoxDataApiResponse::newmonsterbook),
        Field("newherobook", &BoxDataApiResponse::newherobook),
        Field("newbox", &BoxDataApiResponse::newbox),
        Field("newrecipebook", &BoxDataApiResponse::newrecipebook),
        Field("boxlist", &BoxDataApiResponse::boxlist),
    };

    int GetMaxBoxCount() const { return Get::Int(maxbox); }
    int GetBoxCount() const { return Get::Int(num); }
    int GetNewMonsterBook() const { return Get::Int(newmonsterbook); }
    int GetNewHeroBook() const { return Get::Int(newherobook); }
    int GetNewBox() const { return Get::Int(newbox); }
    bool GetFullBox() const { return GetBoxCount() >= GetMaxBoxCount(); }
    int GetMostBoxCount() const;
    // The most count rounded up to whole rows of the grid.
    int GetCalculateMostBoxCount() const;
    // The monster room's four marks: box full, new monster, hero and recipe book entries.
    std::vector<int> GetNewBalloonList() const;
};

struct BoxFavoriteSetApiResponse {
    static constexpr auto Fields = std::tuple{};
};

struct BoxItemExchangeApiResponse {
    std::optional<LoginUserInfo> playerinfo;
    std::optional<ResultPlayerInfo> player;
    static constexpr auto Fields =
        std::tuple{Field("playerinfo", &BoxItemExchangeApiResponse::playerinfo),
                   Field("player", &BoxItemExchangeApiResponse::player)};
    const std::optional<LoginUserInfo>& GetResultPlayerInfo() const { return playerinfo; }
};

struct PartyListClass {
    Text partyno;
    Text partyname;  // Base64
    List<MonsterListClass> monsterlist;
    static constexpr auto Fields = std::tuple{Field("partyno", &PartyListClass::partyno),
                                              Field("partyname", &PartyListClass::partyname),
                                              Field("monsterlist", &PartyListClass::monsterlist)};
    // Nothing when partyno is not a number.
    std::optional<int> GetPartyNo() const { return Get::StrictInt(partyno); }
    std::string GetPartyName() const { return Get::Base64Text(partyname); }
    void SetPartyName(std::string_view name) { partyname = Get::Base64Of(name); }
};

struct PartyListApiResponse {
    Text num;
    Text maxcost;
    List<PartyListClass> partylist;
    static constexpr auto Fields = std::tuple{Field("num", &PartyListApiResponse::num),
                                              Field("maxcost", &PartyListApiResponse::maxcost),
                                              Field("partylist", &PartyListApiResponse::partylist)};
    int GetPartyNum() const { return Get::Int(num); }
    int GetMaxCost() const { return Get::Int(maxcost); }
};

struct CollectionMonsterDataApiResponse {
    int32_t getedNum = 0;
    int32_t allNum = 0;
    List<int32_t> monsterIds;
    static constexpr auto Fields =
        std::tuple{Field("getedNum", &CollectionMonsterDataApiResponse::getedNum),
                   Field("allNum", &CollectionMonsterDataApiResponse::allNum),
                   Field("monsterIds", &CollectionMonsterDataApiResponse::monsterIds)};
};

struct CollectionHeroDataApiResponse {
    int32_t getedNum = 0;
    int32_t allNum = 0;
    List<int32_t> heroIds;
    static constexpr auto Fields =
        std::tuple{Field("getedNum", &CollectionHeroDataApiResponse::getedNum),
                   Field("allNum", &CollectionHeroDataApiResponse::allNum),
                   Field("heroIds", &CollectionHeroDataApiResponse::heroIds)};
};

struct CollectionNewRecipeDataApiResponse {
    List<NewRecipeResponse> newRecipes;
    static constexpr auto Fields =
        std::tuple{Field("newRecipes", &CollectionNewRecipeDataApiResponse::newRecipes)};
};

struct BoxItemExchangeEstimateApiResponse {
    Text level, power, exp, exp_prev, exp_next, axe, cost;
    using R = BoxItemExchangeEstimateApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("level", &R::level),       Field("power", &R::power),       Field("exp", &R::exp),
        Field("exp_prev", &R::exp_prev), Field("exp_next", &R::exp_next), Field("axe", &R::axe),
        Field("cost", &R::cost)};
};

}  // namespace Qel::API::Response::Box

// What each kind of this area sends and is answered with.
namespace Qel::API::Controller {

QEL_API_KIND(CollectionHeroData, NoBody,
             Response::ApiResponse<Response::Box::CollectionHeroDataApiResponse>,
             "CollectionHeroDataApiResponse");
QEL_API_KIND(PartyList, NoBody, Response::ApiResponse<Response::Box::PartyListApiResponse>,
             "PartyListApiResponse");
// The dig's hero choice asks for the box without a record.
QEL_API_KIND(BoxData, OptionalBody<Request::Box::BoxDataApiRequest>,
             Response::ApiResponse<Response::Box::BoxDataApiResponse>, "BoxDataApiResponse");
QEL_API_KIND(BoxFavoriteSet, Request::Box::BoxFavoriteSetApiRequest,
             Response::ApiResponse<Response::Box::BoxFavoriteSetApiResponse>,
             "BoxFavoriteSetApiResponse");
QEL_API_KIND(CollectionMonsterData, NoBody,
             Response::ApiResponse<Response::Box::CollectionMonsterDataApiResponse>,
             "CollectionMonsterDataApiResponse");
QEL_API_KIND(BoxItemExchange, Request::Box::BoxItemExchangeApiRequest,
             Response::ApiResponse<Response::Box::BoxItemExchangeApiResponse>,
             "BoxItemExchangeApiResponse");
QEL_API_KIND(PartyMemberChange, Request::Box::PartyMemberChangeApiRequest, Response::ResultBase,
             "ResultBase");
QEL_API_KIND(PartyNameSet, Request::Box::PartyNameSetApiRequest, Response::ResultBase,
             "ResultBase");
QEL_API_KIND(CollectionNewRecipeData, NoBody,
             Response::ApiResponse<Response::Box::CollectionNewRecipeDataApiResponse>,
             "CollectionNewRecipeDataApiResponse");
QEL_API_KIND(BoxConfirm, NoBody, Response::ResultBase, "ResultBase");

}  // namespace Qel::API::Controller
