// What the home screen asks for and receives: the home data with its login bonuses,
// banners, dig item end times and decorations; the decoration, present box and login
// bonus messages. The home data brings the open events up to date as it is parsed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/ApiKindTraits.h"
#include "api/ApiResponse.h"
#include "api/messages/SharedRecords.h"
#include "api/records/DecoDataResponse.h"
#include "api/records/SessionRecords.h"

namespace Qel::API::Request::Home {

// An empty table means a body without keys. The type still exists because DecoData is declared
// with a body type of its own and not with NoBody.
struct DecoDataApiRequest {
    static constexpr auto Fields = std::tuple{};
};

struct DecoSetApiRequest {
    int32_t decoId = 0;
    static constexpr auto Fields = std::tuple{Field("decoId", &DecoSetApiRequest::decoId)};
    // Choosing the decoration already set takes it off (id 0).
    static DecoSetApiRequest Make(int selectedDecoId, int currentDecoId) {
        // With decoration 5 set, choosing 5 sends 0 and choosing 7 sends 7. currentDecoId must be
        // the decoration set right now: a stale value would turn a removal into setting it again,
        // or the reverse.
        return {selectedDecoId == currentDecoId ? 0 : selectedDecoId};
    }
};

struct SpecialLoginBonusGetRequestParam {
    int32_t loginBonusSeq = 0;
    static constexpr auto Fields =
        std::tuple{Field("loginBonusSeq", &SpecialLoginBonusGetRequestParam::loginBonusSeq)};
};

// Takes a single present, named by the presentseq of its PresentItemData. PresentGetAll and
// PresentGetElseall send no body at all.
struct PresentGetApiRequest {
    std::optional<std::string> presentseq;
    static constexpr auto Fields =
        std::tuple{Field("presentseq", &PresentGetApiRequest::presentseq)};
};

}  // namespace Qel::API::Request::Home

namespace Qel::API::Response::Home {

using ResponseParam::List;
using ResponseParam::LoginUserInfo;
using ResponseParam::MonsterListBaseClass;
using ResponseParam::MonsterResponse;
using ResponseParam::OpenEventInfo;
using ResponseParam::RecipeReleaseResponseParam;
using Text = std::optional<std::string>;

struct LoginBonusItem {
    Text day, itemid, itemkind, num, specialflg;
    using R = LoginBonusItem;
    static constexpr auto Fields = std::tuple{
        Field("day", &R::day), Field("itemid", &R::itemid), Field("itemkind", &R::itemkind),
        Field("num", &R::num), Field("specialflg", &R::specialflg)};
};

struct LoginBonusInfo {
    Text days;  // today's day of the cycle, counted from 1
    List<LoginBonusItem> list;
    static constexpr auto Fields =
        std::tuple{Field("days", &LoginBonusInfo::days), Field("list", &LoginBonusInfo::list)};
    // Today's bonus; nothing when the day lies outside the cycle's list.
    const LoginBonusItem* GetTodayBonus() const {
        // days counts from 1 and the list from 0: day 1 reads entry 0, and in a list of seven day
        // 7 reads entry 6 while day 8 finds nothing. The test for day >= 1 keeps 0 and negatives
        // from becoming a negative index. The result points into list, so it must not be kept
        // longer than this record.
        const int64_t day = Get::Figure(days);
        return day >= 1 ? ResponseParam::ListAt(list, static_cast<int>(day - 1)) : nullptr;
    }
};

// One bonus of the home data. The numbers start at 0 and the texts start absent, so a missing text
// can be recognised but a missing number cannot.
struct SpecialLoginBonusResponse {
    int32_t loginBonusSeq = 0;
    int32_t loginCount = 0;
    Text typeName;
    Text titleName;
    int32_t itemID = 0;
    int32_t itemKind = 0;
    Text itemName;
    int32_t itemNum = 0;
    int32_t treasureType = 0;
    int32_t animationType = 0;
    int32_t isClose = 0;
    using R = SpecialLoginBonusResponse;
    static constexpr auto Fields = std::tuple{
        Field("loginBonusSeq", &R::loginBonusSeq),
        Field("loginCount", &R::loginCount),
        Field("typeName", &R::typeName),
        Field("titleName", &R::titleName),
        Field("itemID", &R::itemID),
        Field("itemKind", &R::itemKind),
        Field("itemName", &R::itemName),
        Field("itemNum", &R::itemNum),
        Field("treasureType", &R::treasureType),
        Field("animationType", &R::animationType),
        Field("isClose", &R::isClose),
    };
};

struct ServerBannerInfo {
    Text bannerfilename, bannerversion, transitionid;
    using R = ServerBannerInfo;
    static constexpr auto Fields = std::tuple{Field("bannerfilename", &R::bannerfilename),
                                              Field("bannerversion", &R::bannerversion),
                                              Field("transitionid", &R::transitionid)};
    int GetBannerVer() const { return Get::Int(bannerversion); }
    int GetTransitionID() const { return Get::Int(transitionid); }
};

// The message nests a list in an object under the same name, so the banners are at
// bannerlist->bannerlist of the home data. Both levels are optional and each needs its own test.
struct BannerListBaseClass {
    List<ServerBannerInfo> bannerlist;
    static constexpr auto Fields =
        std::tuple{Field("bannerlist", &BannerListBaseClass::bannerlist)};
};

// Despite being stored under the key itemlist this is one object with two times and not a list.
// Its getters return plain integers, so they cannot report a missing or unreadable time.
struct ItemDateListClass {
    Text digimmediatecompletiondate;
    Text digrewardplusdate;
    using R = ItemDateListClass;
    static constexpr auto Fields =
        std::tuple{Field("digimmediatecompletiondate", &R::digimmediatecompletiondate),
                   Field("digrewardplusdate", &R::digrewardplusdate)};
    int64_t GetDigImmediateCompletionDate() const { return Get::Long(digimmediatecompletiondate); }
    int64_t GetDigRewardPlusDate() const { return Get::Long(digrewardplusdate); }
};

struct DigExpandData {
    Text itemid;
    Text rentaltime;
    static constexpr auto Fields = std::tuple{Field("itemid", &DigExpandData::itemid),
                                              Field("rentaltime", &DigExpandData::rentaltime)};
    // Nothing when the id is not a number.
    std::optional<int> GetItemId() const { return Get::StrictInt(itemid); }
};

struct HomeDataApiResponse {
    std::optional<LoginUserInfo> playerinfo;
    std::optional<LoginBonusInfo> loginbonus;
    List<SpecialLoginBonusResponse> specialloginbonuses;
    Text loginbonusflg;
    int32_t presentflg = 0;
    int32_t noticeflg = 0;
    Text presentcnt;
    Text noticecnt;
    Text bingocnt;
    int32_t decoUnreadCount = 0;
    Text skinid;
    // Not the same as monsters below: this one is a wrapper object under its own key, that one is
    // a plain list of another record type.
    std::optional<MonsterListBaseClass> monsterlist;
    std::optional<BannerListBaseClass> bannerlist;
    std::optional<ItemDateListClass> itemlist;
    List<DecoDataResponse> decos;
    Text rankingclass;
    Text decovisibleflg;
    List<DigExpandData> digexpandlist;
    List<MonsterResponse> monsters;
    int32_t missioncnt = 0;
    int32_t plusIncreasePercent = 0;
    // The only member OnParsed reads. It is passed on as an optional, so the event entity sees the
    // difference between no list and an empty one.
    List<OpenEventInfo> openEventInfos;

    using R = HomeDataApiResponse;
    // Ties each key to its member. A new member also needs a line here; without one it stays at
    // its start value whatever the answer contains.
    static constexpr auto Fields = std::tuple{
        Field("playerinfo", &R::playerinfo),
        Field("loginbonus", &R::loginbonus),
        Field("specialloginbonuses", &R::specialloginbonuses),
        Field("loginbonusflg", &R::loginbonusflg),
        Field("presentflg", &R::presentflg),
        Field("noticeflg", &R::noticeflg),
        Field("presentcnt", &R::presentcnt),
        Field("noticecnt", &R::noticecnt),
        Field("bingocnt", &R::bingocnt),
        Field("decoUnreadCount", &R::decoUnreadCount),
        Field("skinid", &R::skinid),
        Field("monsterlist", &R::monsterlist),
        Field("bannerlist", &R::bannerlist),
        Field("itemlist", &R::itemlist),
        Field("decos", &R::decos),
        Field("rankingclass", &R::rankingclass),
        Field("decovisibleflg", &R::decovisibleflg),
        Field("digexpandlist", &R::digexpandlist),
        Field("monsters", &R::monsters),
        Field("missioncnt", &R::missioncnt),
        Field("plusIncreasePercent", &R::plusIncreasePercent),
        Field("openEventInfos", &R::openEventInfos),
    };

    // The open events are current before the home screen's callback runs; an answer
    // without the list hands the event entity nothing.
    void OnParsed() const;
};

struct DecoDataApiResponse {
    List<DecoDetailDataResponse> decoDetails;
    static constexpr auto Fields =
        std::tuple{Field("decoDetails", &DecoDataApiResponse::decoDetails)};
};

struct DecoSetApiResponse {
    static constexpr auto Fields = std::tuple{};
};

struct LoginBonusGetApiResponse {
    std::optional<LoginUserInfo> playerinfo;
    static constexpr auto Fields =
        std::tuple{Field("playerinfo", &LoginBonusGetApiResponse::playerinfo)};
};

struct PresentItemData {
    Text presentseq, receivelimit, headline, itemid, itemkind, itemnum;
    int32_t isTemporaryHold = 0;
    using R = PresentItemData;
    static constexpr auto Fields = std::tuple{
        Field("presentseq", &R::presentseq),
        Field("receivelimit", &R::receivelimit),
        Field("headline", &R::headline),
        Field("itemid", &R::itemid),
        Field("itemkind", &R::itemkind),
        Field("itemnum", &R::itemnum),
        Field("isTemporaryHold", &R::isTemporaryHold),
    };
    int GetItemID() const { return Get::Int(itemid); }
    int GetItemKind() const { return Get::Int(itemkind); }
    // Only the value 1 counts as held; 0, the start value, and anything else do not.
    bool IsTemporaryHold() const { return isTemporaryHold == 1; }
};

struct PresentDataApiResponse {
    Text presentcnt;
    List<PresentItemData> presentdata;
    List<PresentItemData> receivedata;
    int32_t presentBoxMax = 0;
    Text receivecnt;
    using R = PresentDataApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("presentcnt", &R::presentcnt),   Field("presentdata", &R::presentdata),
        Field("receivedata", &R::receivedata), Field("presentBoxMax", &R::presentBoxMax),
        Field("receivecnt", &R::receivecnt),
    };
    // Entry index of the history (bHistory) or of the waiting presents; nothing outside.
    const PresentItemData* GetPresentItem(int index, bool bHistory) const {
        // Both lists are members of one type, so the conditional picks the member itself and makes
        // no copy. That matters because the returned pointer refers to an entry of this response
        // and is good only as long as the response is.
        return ResponseParam::ListAt(bHistory ? receivedata : presentdata, index);
    }
    // Counts the entries that came with this answer. The texts presentcnt and receivecnt are the
    // server's own figures and are not consulted, so the numbers may differ.
    int GetPresentCount(bool bHistory) const {
        return ResponseParam::ListCount(bHistory ? receivedata : presentdata);
    }
    // Looks at the waiting presents alone; history entries are not counted, and an absent list
    // gives 0.
    int GetHoldPresentCount() const;
};

struct ServerPresentItem {
    Text itemid, itemkind, itemnum, newcollection, plus;
    using R = ServerPresentItem;
    static constexpr auto Fields = std::tuple{
        Field("itemid", &R::itemid), Field("itemkind", &R::itemkind), Field("itemnum", &R::itemnum),
        Field("newcollection", &R::newcollection), Field("plus", &R::plus)};
    // Nothing when the kind or id is not a number.
    std::optional<std::string> GetItemName() const;
};

// Common content of the answers to taking presents. The three structs derived from it add nothing
// and inherit Fields, whose member pointers to this base also work on objects of the derived
// types.
struct PresentGetBaseApiResponse {
    Text receivecnt;
    Text unreceivecnt;
    List<ServerPresentItem> itemlist;
    std::optional<LoginUserInfo> playerinfo;
    List<RecipeReleaseResponseParam> recipeReleaseResponseParams;
    using R = PresentGetBaseApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("receivecnt", &R::receivecnt),
        Field("unreceivecnt", &R::unreceivecnt),
        Field("itemlist", &R::itemlist),
        Field("playerinfo", &R::playerinfo),
        Field("recipeReleaseResponseParams", &R::recipeReleaseResponseParams),
    };
    // By item index; nothing (or 0) for an index outside the list.
    std::optional<std::string> GetItemName(int index) const {
        // Nothing has two causes here: an index outside the list, or an entry whose kind or id is
        // not a number.
        const ServerPresentItem* item = ResponseParam::ListAt(itemlist, index);
        return item ? item->GetItemName() : std::nullopt;
    }
    int GetItemKind(int index) const { return Item(index, &ServerPresentItem::itemkind); }
    int GetItemID(int index) const { return Item(index, &ServerPresentItem::itemid); }
    int GetItemNum(int index) const { return Item(index, &ServerPresentItem::itemnum); }
    int GetMonsterPlusValue(int index) const { return Item(index, &ServerPresentItem::plus); }
    // An absent list and an empty one both mean that no recipe was released.
    bool IsExistRecipeRelease() const {
        return recipeReleaseResponseParams && !recipeReleaseResponseParams->empty();
    }

private:
    // The pointer to member lets the four number getters share one bounds check: GetItemNum(0)
    // reads the itemnum of the first entry. An index outside the list gives 0, which a real entry
    // may hold as well, so check the index first where 0 matters.
    int Item(int index, Text ServerPresentItem::*field) const {
        const ServerPresentItem* item = ResponseParam::ListAt(itemlist, index);
        return item ? Get::Int(item->*field) : 0;
    }
};

struct PresentGetApiResponse : PresentGetBaseApiResponse {};
struct PresentGetAllApiResponse : PresentGetBaseApiResponse {};
struct PresentGetElseAllApiResponse : PresentGetBaseApiResponse {};

}  // namespace Qel::API::Response::Home

namespace Qel::API::Response {
using DecoDataResponse = EnvelopeKeepingResponse<Home::DecoDataApiResponse, false, false>;
}  // namespace Qel::API::Response

// What each kind of this area sends and is answered with.
namespace Qel::API::Controller {

QEL_API_KIND(HomeData, Request::Home::HomeDataApiRequest,
             Response::ApiResponse<Response::Home::HomeDataApiResponse>, "HomeDataApiResponse");
// DecoDataResponse is EnvelopeKeepingResponse with both flags false. RegisterMessageClasses names
// the same payload and flags for this class name, and the two have to agree, or the object made by
// name would be of another type than the kind expects.
QEL_API_KIND(DecoData, Request::Home::DecoDataApiRequest, Response::DecoDataResponse,
             "DecoDataApiResponse");
QEL_API_KIND(DecoSet, Request::Home::DecoSetApiRequest, Response::EnvelopeOnlyResponse,
             "DecoSetApiResponse");
QEL_API_KIND(LoginbonusGet, NoBody, Response::ApiResponse<Response::Home::LoginBonusGetApiResponse>,
             "LoginBonusGetApiResponse");
// Shares answer type and class name with LoginbonusGet, so one registration serves both kinds.
QEL_API_KIND(SpecialLoginbonusGet, Request::Home::SpecialLoginBonusGetRequestParam,
             Response::ApiResponse<Response::Home::LoginBonusGetApiResponse>,
             "LoginBonusGetApiResponse");
QEL_API_KIND(PresentData, NoBody, Response::ApiResponse<Response::Home::PresentDataApiResponse>,
             "PresentDataApiResponse");
QEL_API_KIND(PresentGet, Request::Home::PresentGetApiRequest,
             Response::ApiResponse<Response::Home::PresentGetApiResponse>, "PresentGetApiResponse");
// PresentGetAll and PresentGetElseall use the base answer directly and not a derived one; the
// class name given here is that of the base too.
QEL_API_KIND(PresentGetAll, NoBody,
             Response::ApiResponse<Response::Home::PresentGetBaseApiResponse>,
             "PresentGetBaseApiResponse");
QEL_API_KIND(PresentGetElseall, NoBody,
             Response::ApiResponse<Response::Home::PresentGetBaseApiResponse>,
             "PresentGetBaseApiResponse");

}  // namespace Qel::API::Controller
