// The lottery and dig messages: one answer ("gacha_info") lists both the stone lotteries
// and the dig slots; further requests start, preview and collect a dig, check the present
// box before a draw and draw. A lottery price that is missing disables its draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/ApiKindTraits.h"
#include "api/ApiResponse.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/SharedRecords.h"

namespace Qel::API::Request::Gacha {

using Text = std::optional<std::string>;

// One element of the array that the herolist text carries. The two Make functions below pass it as
// the template argument of BoxSeqListText, so the key written for a hero is the name in this
// Fields table.
struct HeroListParam {
    Text boxseq;
    static constexpr auto Fields = std::tuple{Field("boxseq", &HeroListParam::boxseq)};
};

struct GachaStartApiRequest {
    Text gridid;
    Text herolist;  // JSON text of the HeroListParam array, empty slots skipped
    int32_t recipeID = 0;
    static constexpr auto Fields = std::tuple{Field("gridid", &GachaStartApiRequest::gridid),
                                              Field("herolist", &GachaStartApiRequest::herolist),
                                              Field("recipeID", &GachaStartApiRequest::recipeID)};
    // Builds the body by aggregate initialisation, so the values must follow the order in which
    // the members are declared. gridid and herolist share one type: swapping them would still
    // compile and send the slot number as the hero list.
    static GachaStartApiRequest Make(int gridId, const std::vector<std::string>& heroBoxseqs,
                                     int recipeId) {
        return {std::to_string(gridId), Box::BoxSeqListText<HeroListParam>(heroBoxseqs), recipeId};
    }
};

// Asks about a dig with the same slot and heroes as GachaStartApiRequest but without a recipe.
// Both requests build herolist through the same helper and element type, so a preview and the
// start that follows it describe the party in the same way.
struct GachaEstimateApiRequest {
    Text gridid;
    Text herolist;
    static constexpr auto Fields =
        std::tuple{Field("gridid", &GachaEstimateApiRequest::gridid),
                   Field("herolist", &GachaEstimateApiRequest::herolist)};
    static GachaEstimateApiRequest Make(int gridId, const std::vector<std::string>& heroBoxseqs) {
        return {std::to_string(gridId), Box::BoxSeqListText<HeroListParam>(heroBoxseqs)};
    }
};

struct GachaEndApiRequest {
    Text gridid;
    static constexpr auto Fields = std::tuple{Field("gridid", &GachaEndApiRequest::gridid)};
};

// Names the same lottery, kind and draw count that a GachaDrawApiRequest would name; it carries no
// price and no draw key, since nothing is drawn by it.
struct GachaPresentCheckApiRequest {
    Text gachaid;
    Text gachakind;
    Text gachanum;  // 1 or 10
    using R = GachaPresentCheckApiRequest;
    static constexpr auto Fields =
        std::tuple{Field("gachaid", &R::gachaid), Field("gachakind", &R::gachakind),
                   Field("gachanum", &R::gachanum)};
};

struct GachaDrawApiRequest {
    Text gachaid;
    Text gachakind;
    Text gachanum;
    Text gold;
    Text silver;
    // One key per draw, kept by a resend: the server answers a key it has seen with that
    // draw again rather than drawing and charging twice.
    Text drawkey;
    using R = GachaDrawApiRequest;
    // The quoted names are the keys of the message, the member pointers say where each value
    // lives. A member missing from this table is not part of the message: without its entry here
    // drawkey would not reach the server and a resend could not be told from a new draw.
    static constexpr auto Fields = std::tuple{
        Field("gachaid", &R::gachaid),   Field("gachakind", &R::gachakind),
        Field("gachanum", &R::gachanum), Field("gold", &R::gold),
        Field("silver", &R::silver),     Field("drawkey", &R::drawkey)};
};

}  // namespace Qel::API::Request::Gacha

namespace Qel::API::Response::Gacha {

using ResponseParam::GetItemListClass;
using ResponseParam::List;
using ResponseParam::LoginUserInfo;
using ResponseParam::SendPresentItemListClass;
using Text = std::optional<std::string>;

// Gives an optional that holds an empty string. Writing return {} instead would give an optional
// that holds nothing, and members initialised from it would start as absent.
inline Text EmptyText() {
    return std::string();
}
template <class T>
List<T> EmptyList() {
    // The vector is spelled out for the same reason as the string in EmptyText: a bare {} would
    // make the optional itself empty. With this start value, code that dereferences the list finds
    // an empty vector when nothing was assigned.
    return std::vector<T>{};
}

struct NormalGachaHeroListClass {
    Text heroid;
    static constexpr auto Fields = std::tuple{Field("heroid", &NormalGachaHeroListClass::heroid)};
    int GetID() const { return Get::Int(heroid); }
};

// One dig slot.
struct NormalGachaListClass {
    // Unlike the lottery record below, the texts and the hero list here start absent. A getter
    // that treats absence as a meaning of its own, as GetRentalEndTime does, depends on that.
    Text gridid;
    Text digstatus;  // 0 free, 1 digging, 2 finished
    Text enddate;
    Text skillid;
    Text skillkind;
    Text shortening_endtime;
    Text shortening_name;
    Text shortening_effectnum;
    Text rewardup_endtime;
    Text rewardup_name;
    Text rewardup_effectnum;
    List<NormalGachaHeroListClass> herolist;
    Text rank;
    Text grade;
    // Its presence is what marks a rented slot. Giving it an EmptyText start value like the
    // lottery members would make GetRentalEndTime stop returning -1 for slots whose answer has no
    // such key.
    Text rental_endtime;
    int32_t digexpandtype = 0;
    Text timeitem;

    using R = NormalGachaListClass;
    static constexpr auto Fields = std::tuple{
        Field("gridid", &R::gridid),
        Field("digstatus", &R::digstatus),
        Field("enddate", &R::enddate),
        Field("skillid", &R::skillid),
        Field("skillkind", &R::skillkind),
        Field("shortening_endtime", &R::shortening_endtime),
        Field("shortening_name", &R::shortening_name),
        Field("shortening_effectnum", &R::shortening_effectnum),
        Field("rewardup_endtime", &R::rewardup_endtime),
        Field("rewardup_name", &R::rewardup_name),
        Field("rewardup_effectnum", &R::rewardup_effectnum),
        Field("herolist", &R::herolist),
        Field("rank", &R::rank),
        Field("grade", &R::grade),
        Field("rental_endtime", &R::rental_endtime),
        Field("digexpandtype", &R::digexpandtype),
        Field("timeitem", &R::timeitem),
    };

    int GetGridID() const { return Get::Int(gridid); }
    int GetDigStatus() const { return Get::Int(digstatus); }
    int GetSkillID() const { return Get::Int(skillid); }
    int GetSkillKind() const { return Get::Int(skillkind); }
    int GetShorteningEffectNum() const { return Get::Int(shortening_effectnum); }
    int GetRewardupEffectNum() const { return Get::Int(rewardup_effectnum); }
    int GetGrade() const { return Get::Int(grade); }
    // Nothing when the text is not a number.
    std::optional<int64_t> GetEndDate() const { return Get::StrictLong(enddate); }
    // The two effect end times come back as bare integers, so unlike GetEndDate the result cannot
    // say that the text was missing or unreadable.
    int64_t GetShorteningEndtime() const { return Get::Long(shortening_endtime); }
    int64_t GetRewardupEndtime() const { return Get::Long(rewardup_endtime); }
    std::string GetShorteningName() const { return Get::Base64Text(shortening_name); }
    std::string GetRewardupName() const { return Get::Base64Text(rewardup_name); }
    std::string GetRank() const { return rank.value_or(""); }
    int GetDigExpandType() const { return digexpandtype; }
    // -1 for a slot that is not rented.
    int64_t GetRentalEndTime() const { return rental_endtime ? Get::Long(rental_endtime) : -1; }
    // The item text is read as a number and counts as used from 1 upward: "1" or "3" gives true,
    // "0" gives false.
    bool IsUseShorteningItem() const { return Get::Int(timeitem) > 0; }
    std::string GetSkillName() const;
};

// One lottery. Every text starts empty and both lists start empty.
struct SpecialGachaListClass {
    // Because of these start values, testing whether one of the texts is present does not tell if
    // the server sent it; a key that was left out looks like an empty text. The prices therefore
    // have to be judged by whether they parse as a number.
    Text gachaid = EmptyText();
    Text gachakind = EmptyText();
    Text startdate = EmptyText();
    Text enddate = EmptyText();
    Text discountflg = EmptyText();
    Text gold1 = EmptyText();
    Text gold10 = EmptyText();
    Text discountgold1 = EmptyText();
    Text discountgold10 = EmptyText();
    List<GetItemListClass> itemlist = EmptyList<GetItemListClass>();
    List<GetItemListClass> fixedlist = EmptyList<GetItemListClass>();
    Text bannerfile = EmptyText();
    Text gachaname = EmptyText();
    Text sortkey = EmptyText();
    Text fixednum = EmptyText();
    int32_t limitedFlag = 0;

    using R = SpecialGachaListClass;
    static constexpr auto Fields = std::tuple{
        Field("gachaid", &R::gachaid),
        Field("gachakind", &R::gachakind),
        Field("startdate", &R::startdate),
        Field("enddate", &R::enddate),
        Field("discountflg", &R::discountflg),
        Field("gold1", &R::gold1),
        Field("gold10", &R::gold10),
        Field("discountgold1", &R::discountgold1),
        Field("discountgold10", &R::discountgold10),
        Field("itemlist", &R::itemlist),
        Field("fixedlist", &R::fixedlist),
        Field("bannerfile", &R::bannerfile),
        Field("gachaname", &R::gachaname),
        Field("sortkey", &R::sortkey),
        Field("fixednum", &R::fixednum),
        Field("limitedFlag", &R::limitedFlag),
    };

    int GetID() const { return Get::Int(gachaid); }
    int GetKind() const { return Get::Int(gachakind); }
    int GetSortKey() const { return Get::Int(sortkey); }
    int GetFixedNum() const { return Get::Int(fixednum); }
    int64_t GetStartDate() const { return Get::Long(startdate); }
    int64_t GetEndDate() const { return Get::Long(enddate); }
    bool GetDiscounFlag() const { return Get::FlagOne(discountflg); }
    // Hands out a reference into this record. Copy the text if it has to outlive the lottery list,
    // for example when a new gacha_info answer replaces it.
    const Text& GetBannerFile() const { return bannerfile; }
    std::string GetGachaName() const { return Get::Base64Text(gachaname); }
    // The stone prices of one and ten draws: gold1/gold10 when the discount flag is set,
    // else discountgold1/discountgold10. Nothing when that text is missing or not a
    // number: such a lottery cannot be drawn, rather than being drawn for free.
    std::optional<int> GetGold1() const;
    // Each count has its own price, so a lottery can lack the price for ten and still offer a
    // single draw. Callers must test the optional and not fall back to 0, which would show the
    // draw as free.
    std::optional<int> GetGold10() const;
    // The draw request for 1 or 10 draws at the listed price; nothing when the price is
    // unknown or the count is neither.
    std::optional<Request::Gacha::GachaDrawApiRequest> MakeDrawRequest(int drawCount) const;
};

// Holds the whole lottery screen: dig slots in normallist, stone lotteries in speciallist. Both
// lists and all texts start as present but empty, so a fresh object can be read without tests.
struct GachaInfoApiResponse {
    Text boxfullflg = EmptyText();
    Text adsdispflg = EmptyText();
    Text expandflg = EmptyText();
    Text bannername = EmptyText();
    Text shortening_endtime = EmptyText();
    Text shortening_name = EmptyText();
    Text shortening_effectnum = EmptyText();  // never taken from the answer
    Text rewardup_endtime = EmptyText();
    Text rewardup_name = EmptyText();
    Text rewardup_effectnum = EmptyText();  // never taken from the answer
    Text maxnormallist = EmptyText();
    List<NormalGachaListClass> normallist = EmptyList<NormalGachaListClass>();
    List<SpecialGachaListClass> speciallist = EmptyList<SpecialGachaListClass>();

    using R = GachaInfoApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("boxfullflg", &R::boxfullflg),
        Field("adsdispflg", &R::adsdispflg),
        Field("expandflg", &R::expandflg),
        Field("bannername", &R::bannername),
        Field("shortening_endtime", &R::shortening_endtime),
        Field("shortening_name", &R::shortening_name),
        Field("shortening_effectnum", &R::shortening_effectnum),
        Field("rewardup_endtime", &R::rewardup_endtime),
        Field("rewardup_name", &R::rewardup_name),
        Field("rewardup_effectnum", &R::rewardup_effectnum),
        Field("maxnormallist", &R::maxnormallist),
        Field("normallist", &R::normallist),
        Field("speciallist", &R::speciallist),
    };

    // The two effect amounts of the whole answer are not kept: the slots carry their own.
    void OnParsed() {
        // Both members are in the Fields table, so parsing does fill them; the reset has to run
        // after it. An answer with "20" here still ends with an empty text, and the amount must be
        // taken from the entries of normallist.
        shortening_effectnum = EmptyText();
        rewardup_effectnum = EmptyText();
    }

    // Nothing when the flag is not a number.
    std::optional<int> GetBoxFullFlag() const { return Get::StrictInt(boxfullflg); }
    // True only when the text is exactly "0". "1", "00", an empty text and an absent one all give
    // false. The sense is opposite to GetExpand, whose flag is tested with FlagOne.
    bool GetAdsdisp() const { return adsdispflg && *adsdispflg == "0"; }
    bool GetExpand() const { return Get::FlagOne(expandflg); }
    const Text& GetBannerName() const { return bannername; }
    std::string GetShorteningName() const { return Get::Base64Text(shortening_name); }
    std::string GetRewardupName() const { return Get::Base64Text(rewardup_name); }
    int64_t GetShorteningEndtime() const { return Get::Long(shortening_endtime); }
    int64_t GetRewardupEndtime() const { return Get::Long(rewardup_endtime); }
    int GetMaxNormalList() const { return Get::Int(maxnormallist); }
};

struct GachaStartApiResponse {
    Text enddate;
    Text skillid;
    // Absent when the answer has no player record, so callers of GetResultPlayerInfo must test
    // before use; GachaEndApiResponse differs in this.
    std::optional<LoginUserInfo> playerinfo;
    Text digseq;
    Text shortening_effectnum;
    Text rewardup_effectnum;
    using R = GachaStartApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("enddate", &R::enddate),
        Field("skillid", &R::skillid),
        Field("playerinfo", &R::playerinfo),
        Field("digseq", &R::digseq),
        Field("shortening_effectnum", &R::shortening_effectnum),
        Field("rewardup_effectnum", &R::rewardup_effectnum),
    };
    std::optional<int64_t> GetEndDate() const { return Get::StrictLong(enddate); }
    int GetSkillID() const { return Get::Int(skillid); }
    int GetShorteningEffectNum() const { return Get::Int(shortening_effectnum); }
    int GetRewardupEffectNum() const { return Get::Int(rewardup_effectnum); }
    std::string GetSkillName() const;
    const std::optional<LoginUserInfo>& GetResultPlayerInfo() const { return playerinfo; }
};

struct GachaEndApiResponse {
    List<GetItemListClass> itemlist = EmptyList<GetItemListClass>();
    List<SendPresentItemListClass> presentlist = EmptyList<SendPresentItemListClass>();
    // Starts as a default record instead of absent. Its presence is therefore no proof that the
    // server sent player data.
    std::optional<LoginUserInfo> playerinfo = LoginUserInfo{};
    Text digseq = EmptyText();
    int32_t recipeID = 0;
    using R = GachaEndApiResponse;
    static constexpr auto Fields =
        std::tuple{Field("itemlist", &R::itemlist), Field("presentlist", &R::presentlist),
                   Field("playerinfo", &R::playerinfo), Field("digseq", &R::digseq),
                   Field("recipeID", &R::recipeID)};
    const std::optional<LoginUserInfo>& GetResultPlayerInfo() const { return playerinfo; }
    // True when at least one item was put into presentlist, the list of items sent on as presents.
    // An absent list and an empty one both mean false, and the absence test must come first
    // because an empty optional may not be dereferenced.
    bool GetBoxtLimitOver() const { return presentlist && !presentlist->empty(); }
};

struct GachaEstimateApiResponse {
    Text shortening_endtime, shortening_name, rewardup_endtime, rewardup_name, rank, grade;
    Text digtime;  // seconds a dig started now would take; absent from servers that never say
    using R = GachaEstimateApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("shortening_endtime", &R::shortening_endtime),
        Field("shortening_name", &R::shortening_name),
        Field("rewardup_endtime", &R::rewardup_endtime),
        Field("rewardup_name", &R::rewardup_name),
        Field("rank", &R::rank),
        Field("grade", &R::grade),
        Field("digtime", &R::digtime),
    };
    // -1 when the answer does not say (or says something that is no length).
    int64_t GetDigSeconds() const {
        // StrictLong gives nothing for text that is not a number, and the second test drops
        // negatives: "90" gives 90, "0" gives 0, "-5" and a missing text give -1. Zero is a valid
        // length, so callers should test for below 0, not for 0.
        const auto v = Get::StrictLong(digtime);
        return v && *v >= 0 ? *v : -1;
    }
    int64_t GetEndDateShortening() const { return Get::Long(shortening_endtime); }
    int64_t GetEndDateRewardup() const { return Get::Long(rewardup_endtime); }
    std::string GetNameShortening() const { return Get::Base64Text(shortening_name); }
    std::string GetNameRewardup() const { return Get::Base64Text(rewardup_name); }
};

struct GachaPresentCheckApiResponse {
    // Both counts are plain numbers that start at 0, so a missing key cannot be told from a real
    // zero.
    int32_t presentBoxCnt = 0;
    int32_t presentBoxOverCnt = 0;
    static constexpr auto Fields =
        std::tuple{Field("presentBoxCnt", &GachaPresentCheckApiResponse::presentBoxCnt),
                   Field("presentBoxOverCnt", &GachaPresentCheckApiResponse::presentBoxOverCnt)};
    int GetPresentBoxCnt() const { return presentBoxCnt; }
    int GetPresentBoxOverCnt() const { return presentBoxOverCnt; }
};

struct GachaDrawApiResponse {
    std::optional<LoginUserInfo> playerinfo;
    List<GetItemListClass> itemlist;
    List<SendPresentItemListClass> presentlist = EmptyList<SendPresentItemListClass>();
    Text gachaseq;
    using R = GachaDrawApiResponse;
    static constexpr auto Fields =
        std::tuple{Field("playerinfo", &R::playerinfo), Field("itemlist", &R::itemlist),
                   Field("presentlist", &R::presentlist), Field("gachaseq", &R::gachaseq)};
    const std::optional<LoginUserInfo>& GetResultPlayerInfo() const { return playerinfo; }
    bool GetBoxtLimitOver() const { return presentlist && !presentlist->empty(); }
};

}  // namespace Qel::API::Response::Gacha

// What each kind of this area sends and is answered with.
namespace Qel::API::Controller {

// The last argument repeats the class name under which RegisterMessageClasses registers the answer
// type. The two spellings must stay equal when a class is renamed. NoBody marks a request that
// sends no fields, as the list of lotteries needs none.
QEL_API_KIND(GachaInfo, NoBody, Response::ApiResponse<Response::Gacha::GachaInfoApiResponse>,
             "GachaInfoApiResponse");
QEL_API_KIND(GachaStart, Request::Gacha::GachaStartApiRequest,
             Response::ApiResponse<Response::Gacha::GachaStartApiResponse>,
             "GachaStartApiResponse");
QEL_API_KIND(GachaEnd, Request::Gacha::GachaEndApiRequest,
             Response::ApiResponse<Response::Gacha::GachaEndApiResponse>, "GachaEndApiResponse");
QEL_API_KIND(GachaEstimate, Request::Gacha::GachaEstimateApiRequest,
             Response::ApiResponse<Response::Gacha::GachaEstimateApiResponse>,
             "GachaEstimateApiResponse");
QEL_API_KIND(GachaPresentCheck, Request::Gacha::GachaPresentCheckApiRequest,
             Response::ApiResponse<Response::Gacha::GachaPresentCheckApiResponse>,
             "GachaPresentCheckApiResponse");
QEL_API_KIND(GachaDraw, Request::Gacha::GachaDrawApiRequest,
             Response::ApiResponse<Response::Gacha::GachaDrawApiResponse>, "GachaDrawApiResponse");

}  // namespace Qel::API::Controller
