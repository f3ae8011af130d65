// Missions with their progress and rewards, the bingo cards of a bingo event, and the
// rankings and rank rewards of a hierarchy event; the versus records close the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/ApiKindTraits.h"
#include "api/ApiResponse.h"
#include "api/messages/SharedRecords.h"
#include "api/records/EventRecords.h"
#include "api/records/MissionRecords.h"

namespace Qel::API::Request::Mission {

using Text = std::optional<std::string>;

struct MissionGetRequestParam {
    int32_t missionid = 0;
    static constexpr auto Fields =
        std::tuple{Field("missionid", &MissionGetRequestParam::missionid)};
};
// Same shape as the else-all request below, but a type of its own, since each is the body of a
// different kind. Both kinds are answered with MissionGetElseallApiResponse.
struct MissionGetAllRequestParam {
    int32_t missiontype = 0;
    static constexpr auto Fields =
        std::tuple{Field("missiontype", &MissionGetAllRequestParam::missiontype)};
};
struct MissionGetElseAllRequestParam {
    int32_t missiontype = 0;
    static constexpr auto Fields =
        std::tuple{Field("missiontype", &MissionGetElseAllRequestParam::missiontype)};
};

// Also the base of the top and reward-info requests, which inherit Fields unchanged: pointers to
// base members work on a derived object. A member added to a derived struct stays unmapped until
// that struct declares its own Fields.
struct HierarchyRankingNearApiRequest {
    int32_t eventId = 0;
    // Text here, while HierarchyRankingData holds pid as a number, so comparing the two needs a
    // conversion first.
    Text pid;
    static constexpr auto Fields =
        std::tuple{Field("eventId", &HierarchyRankingNearApiRequest::eventId),
                   Field("pid", &HierarchyRankingNearApiRequest::pid)};
};
struct HierarchyRankingTopApiRequest : HierarchyRankingNearApiRequest {};
struct HierarchyRewardInfoApiRequest : HierarchyRankingNearApiRequest {};

// Lists all three fields itself rather than deriving from the near request, whose inherited Fields
// would leave offsetScore out.
struct HierarchyRankingPrevApiRequest {
    int32_t eventId = 0;
    Text pid;
    int32_t offsetScore = 0;  // the highest score of the page shown
    using R = HierarchyRankingPrevApiRequest;
    static constexpr auto Fields = std::tuple{Field("eventId", &R::eventId), Field("pid", &R::pid),
                                              Field("offsetScore", &R::offsetScore)};
};
// offsetScore is the lowest score of the page shown.
struct HierarchyRankingNextApiRequest : HierarchyRankingPrevApiRequest {};

struct BingoUpdateApiRequest {
    int32_t cardId = 0;
    static constexpr auto Fields = std::tuple{Field("cardId", &BingoUpdateApiRequest::cardId)};
};

}  // namespace Qel::API::Request::Mission

namespace Qel::API::Response::Mission {

using ResponseParam::List;
using ResponseParam::RecipeReleaseResponseParam;
using Text = std::optional<std::string>;

// The element type is the record of a single mission. The alias MissionDataResponse near the end
// of this header, one namespace further out, is the whole answer wrapped around this struct.
struct MissionDataApiResponse {
    // An optional vector: an absent list and an empty one are different states, so test it before
    // dereferencing. ResponseParam::ListCount gives 0 for both.
    List<MissionDataResponse> dataMissions;
    static constexpr auto Fields =
        std::tuple{Field("dataMissions", &MissionDataApiResponse::dataMissions)};
};

// Shared by the MissionGet, MissionGetAll and MissionGetElseall kinds, so a change to its fields
// affects the answers of all three.
struct MissionGetElseallApiResponse {
    List<MissionRewardResponse> itemlist;
    List<RecipeReleaseResponseParam> recipeReleaseResponseParams;
    static constexpr auto Fields =
        std::tuple{Field("itemlist", &MissionGetElseallApiResponse::itemlist),
                   Field("recipeReleaseResponseParams",
                         &MissionGetElseallApiResponse::recipeReleaseResponseParams)};
    bool IsExistRecipeRelease() const {
        // The presence test must come first, because dereferencing an empty optional is undefined.
        // Absent and empty lists both give false.
        return recipeReleaseResponseParams && !recipeReleaseResponseParams->empty();
    }
};

// One row of a ranking, used for the player's own row and for the list. The figures are held as
// numbers, not decimal texts, so the getters return them unparsed and a 0 may simply be the
// default.
struct HierarchyRankingData {
    int32_t pid = 0;
    Text name;  // shown as the server gives it
    int32_t rank = 0;
    int32_t score = 0;
    using R = HierarchyRankingData;
    static constexpr auto Fields = std::tuple{Field("pid", &R::pid), Field("name", &R::name),
                                              Field("rank", &R::rank), Field("score", &R::score)};
    int GetPId() const { return pid; }
    // Refers into this record, so it must not outlive it, and it may hold no text at all.
    const Text& GetPlayerName() const { return name; }
    int GetRank() const { return rank; }
    int GetScore() const { return score; }
};

// The common payload of the four ranking answers. rankingMyself stands apart from the list and can
// be absent, so check it before reading a rank.
struct HierarchyRankingBaseApiResponse {
    std::optional<HierarchyRankingData> rankingMyself;
    List<HierarchyRankingData> rankingList;
    static constexpr auto Fields =
        std::tuple{Field("rankingMyself", &HierarchyRankingBaseApiResponse::rankingMyself),
                   Field("rankingList", &HierarchyRankingBaseApiResponse::rankingList)};
};
// These four add no members. They stay separate types so that each kind can be bound to its own
// payload type and class name below.
struct HierarchyRankingNearApiResponse : HierarchyRankingBaseApiResponse {};
struct HierarchyRankingTopApiResponse : HierarchyRankingBaseApiResponse {};
struct HierarchyRankingPrevApiResponse : HierarchyRankingBaseApiResponse {};
struct HierarchyRankingNextApiResponse : HierarchyRankingBaseApiResponse {};

// The "|"-separated entries of a reward text, empty entries left out.
std::vector<std::string> SplitRewardEntries(std::string_view reward);

// The reward for the ranks from rankFrom to rankTo. A reward such as "a_1|b_2" holds two entries
// of two fields each.
struct HierarchyRewardData {
    int32_t rewardNo = 0;
    int32_t rankFrom = 0;
    int32_t rankTo = 0;
    Text reward;               // entries "|"-separated, fields of an entry "_"-separated
    // Kept as one raw text. When matching flags to GetRewardEntries by position, note that the
    // split skips empty entries: in "a||b" the entry "b" has index 1, not 2.
    Text featuredRewardFlags;  // one flag per entry, "|"-separated
    using R = HierarchyRewardData;
    static constexpr auto Fields =
        std::tuple{Field("rewardNo", &R::rewardNo), Field("rankFrom", &R::rankFrom),
                   Field("rankTo", &R::rankTo), Field("reward", &R::reward),
                   Field("featuredRewardFlags", &R::featuredRewardFlags)};
    int GetRewardNo() const { return rewardNo; }
    int GetRankFrom() const { return rankFrom; }
    int GetRankTo() const { return rankTo; }
    const Text& GetReward() const { return reward; }
    const Text& GetFeaturedRewardFlags() const { return featuredRewardFlags; }
    // Splits anew on each call and returns copies, so keep the result rather than calling this in
    // a loop. An absent reward is viewed as empty text and gives an empty vector. The
    // "_"-separated fields of each entry are left joined for the caller to split.
    std::vector<std::string> GetRewardEntries() const {
        return SplitRewardEntries(Get::View(reward));
    }
};

struct HierarchyRewardInfoApiResponse {
    List<HierarchyRewardData> rewards;
    // Held as received and possibly absent; nothing in this struct parses it.
    Text rewardSendDate;
    static constexpr auto Fields =
        std::tuple{Field("rewards", &HierarchyRewardInfoApiResponse::rewards),
                   Field("rewardSendDate", &HierarchyRewardInfoApiResponse::rewardSendDate)};
};

}  // namespace Qel::API::Response::Mission

namespace Qel::API::Response::Bingo {

using Mission::SplitRewardEntries;

// One reward record can hold several entries, split by the same rule as the hierarchy rewards.
struct BingoRewardResponse {
    Text reward;
    static constexpr auto Fields = std::tuple{Field("reward", &BingoRewardResponse::reward)};
    std::vector<std::string> GetRewardEntries() const {
        return SplitRewardEntries(Get::View(reward));
    }
};

struct BingoDataApiResponse {
    List<BingoCardResponse> bingoCards;
    static constexpr auto Fields =
        std::tuple{Field("bingoCards", &BingoDataApiResponse::bingoCards)};
};

// The card has the same record type as the elements of BingoDataApiResponse::bingoCards, so one
// piece of code can read both. It is optional and needs a check before use.
struct BingoUpdateApiResponse {
    std::optional<BingoCardResponse> bingoCard;
    // The list size is not the number of entries: two records with "a|b" and "c" make three. Call
    // GetRewardEntries on each record to count them.
    List<BingoRewardResponse> bingoRewards;
    static constexpr auto Fields =
        std::tuple{Field("bingoCard", &BingoUpdateApiResponse::bingoCard),
                   Field("bingoRewards", &BingoUpdateApiResponse::bingoRewards)};
};

}  // namespace Qel::API::Response::Bingo

namespace Qel::API::Response::Mission {

// Versus records; no request kind carries them today.
struct EventVersusMonsterInfo {
    Text monsterid, pallet, attribute, monsterlv, star;
    using R = EventVersusMonsterInfo;
    static constexpr auto Fields =
        std::tuple{Field("monsterid", &R::monsterid), Field("pallet", &R::pallet),
                   Field("attribute", &R::attribute), Field("monsterlv", &R::monsterlv),
                   Field("star", &R::star)};
};

struct EventVersusInfo {
    Text name, rp, bp, clearrank, axelv;
    List<EventVersusMonsterInfo> monsterlist;
    using R = EventVersusInfo;
    static constexpr auto Fields =
        std::tuple{Field("name", &R::name),   Field("rp", &R::rp),
                   Field("bp", &R::bp),       Field("clearrank", &R::clearrank),
                   Field("axelv", &R::axelv), Field("monsterlist", &R::monsterlist)};
};

// The try and ticket counts come as before and after pairs of texts. Get::Int reads an absent text
// as 0, so a missing before with an after of "3" would look like a gain of 3; check presence
// before subtracting.
struct EventPlayerTicketInfo {
    Text trycnt_before, trycnt_after, ticketcnt_before, ticketcnt_after, bp;
    using R = EventPlayerTicketInfo;
    static constexpr auto Fields = std::tuple{
        Field("trycnt_before", &R::trycnt_before), Field("trycnt_after", &R::trycnt_after),
        Field("ticketcnt_before", &R::ticketcnt_before),
        Field("ticketcnt_after", &R::ticketcnt_after), Field("bp", &R::bp)};
};

struct PvPEntryConditions {
    Text isclear, stagename, dungeonname;
    using R = PvPEntryConditions;
    static constexpr auto Fields =
        std::tuple{Field("isclear", &R::isclear), Field("stagename", &R::stagename),
                   Field("dungeonname", &R::dungeonname)};
    // An absent flag counts as not cleared, so entry stays closed unless the server explicitly
    // sends "1".
    bool GetEntryOK() const { return Get::FlagOne(isclear); }
    std::string GetEntryCriteria() const {
        // Both names travel as Base64 and are decoded before joining, dungeon first and with no
        // separator. Names decoding to "A" and "B" give "ABクリア"; if both are absent, only "クリア"
        // remains.
        return Get::Base64Text(dungeonname) + Get::Base64Text(stagename) + "クリア";
    }
};

// Mixes two forms: score, combo, time and monstercnt are numbers ready for use, while the other
// members are texts that need a Get reader and can be absent.
struct ResultPVPSendInfo {
    Text eventid, matchcnt, frameno;
    int32_t score = 0;
    int32_t combo = 0;
    Text rank;
    int32_t time = 0;
    int32_t monstercnt = 0;
    Text rp, bp, result;
    using R = ResultPVPSendInfo;
    static constexpr auto Fields =
        std::tuple{Field("eventid", &R::eventid), Field("matchcnt", &R::matchcnt),
                   Field("frameno", &R::frameno), Field("score", &R::score),
                   Field("combo", &R::combo),     Field("rank", &R::rank),
                   Field("time", &R::time),       Field("monstercnt", &R::monstercnt),
                   Field("rp", &R::rp),           Field("bp", &R::bp),
                   Field("result", &R::result)};
};

}  // namespace Qel::API::Response::Mission

// These keep the envelope's code (and the reward info its result too), whatever the
// payload says.
namespace Qel::API::Response {
using MissionDataResponse = EnvelopeKeepingResponse<Mission::MissionDataApiResponse, true, false>;
using MissionGetElseallResponse =
    EnvelopeKeepingResponse<Mission::MissionGetElseallApiResponse, true, false>;
using HierarchyRewardInfoResponse =
    EnvelopeKeepingResponse<Mission::HierarchyRewardInfoApiResponse, false, false>;
}  // namespace Qel::API::Response

// What each kind of this area sends and is answered with.
namespace Qel::API::Controller {

// The response here is the envelope-keeping alias with true, false: after the payload parse,
// result stays as that parse left it, while code goes back to the envelope's value.
QEL_API_KIND(MissionData, NoBody, Response::MissionDataResponse, "MissionDataApiResponse");
// This kind and the next two differ only in their request. They share one response type and one
// class name.
QEL_API_KIND(MissionGet, Request::Mission::MissionGetRequestParam,
             Response::MissionGetElseallResponse, "MissionGetElseallApiResponse");
QEL_API_KIND(MissionGetAll, Request::Mission::MissionGetAllRequestParam,
             Response::MissionGetElseallResponse, "MissionGetElseallApiResponse");
QEL_API_KIND(MissionGetElseall, Request::Mission::MissionGetElseAllRequestParam,
             Response::MissionGetElseallResponse, "MissionGetElseallApiResponse");
// The ranking kinds use the plain ApiResponse, so nothing is put back after the payload parse,
// unlike the mission kinds above.
QEL_API_KIND(HierarchyRankingNear, Request::Mission::HierarchyRankingNearApiRequest,
             Response::ApiResponse<Response::Mission::HierarchyRankingNearApiResponse>,
             "HierarchyRankingNearApiResponse");
QEL_API_KIND(HierarchyRankingTop, Request::Mission::HierarchyRankingTopApiRequest,
             Response::ApiResponse<Response::Mission::HierarchyRankingTopApiResponse>,
             "HierarchyRankingTopApiResponse");
// Paging works by score, not by page number. With scores 900 down to 500 on screen, this request
// carries 900 as offsetScore and the next-page request carries 500.
QEL_API_KIND(HierarchyRankingPrev, Request::Mission::HierarchyRankingPrevApiRequest,
             Response::ApiResponse<Response::Mission::HierarchyRankingPrevApiResponse>,
             "HierarchyRankingPrevApiResponse");
QEL_API_KIND(HierarchyRankingNext, Request::Mission::HierarchyRankingNextApiRequest,
             Response::ApiResponse<Response::Mission::HierarchyRankingNextApiResponse>,
             "HierarchyRankingNextApiResponse");
// Its alias passes false, false, so result and code both return to the envelope's values. The
// payload parse's own status is still returned, and a failed parse shows there rather than in
// result.
QEL_API_KIND(HierarchyRewardInfo, Request::Mission::HierarchyRewardInfoApiRequest,
             Response::HierarchyRewardInfoResponse, "HierarchyRewardInfoApiResponse");
QEL_API_KIND(BingoData, NoBody, Response::ApiResponse<Response::Bingo::BingoDataApiResponse>,
             "BingoDataApiResponse");
// Sends only the card's id; the answer brings back a card and the reward records, either of which
// can be absent.
QEL_API_KIND(BingoUpdate, Request::Mission::BingoUpdateApiRequest,
             Response::ApiResponse<Response::Bingo::BingoUpdateApiResponse>,
             "BingoUpdateApiResponse");

}  // namespace Qel::API::Controller
