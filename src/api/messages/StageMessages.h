// The start and result messages of a battle: normal, guerrilla-event and hierarchy-event
// stages. The start answer prepares the coming battle (SetStageStartData); the result
// report carries the rank, the time and the captured heroes back to the server.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "api/ApiKindTraits.h"
#include "api/ApiResponse.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/SharedRecords.h"
#include "api/records/ServerHeroData.h"

namespace Qel {
class GlobalVariable;
class GameSaveData;
}  // namespace Qel
namespace Qel::Domain::Monster {
class MonsterEntity;
class MonsterSkillEntity;
class MonsterCoefficient;
}  // namespace Qel::Domain::Monster
namespace Qel::Domain::Hero {
class HeroDefenseFactor;
class HeroEntity;
}  // namespace Qel::Domain::Hero
namespace Qel::Domain::Event {
class EventEntity;
}

namespace Qel::API::Request::Stage {

using Text = std::optional<std::string>;

struct stage_start_info {
    Text landid;
    Text dungeonid;
    Text eventid;
    Text stageid;
    Text darkstageflg;  // the difficulty number itself; "0" for event stages
    Text partyno;
    static constexpr auto Fields = std::tuple{
        Field("landid", &stage_start_info::landid),
        Field("dungeonid", &stage_start_info::dungeonid),
        Field("eventid", &stage_start_info::eventid),
        Field("stageid", &stage_start_info::stageid),
        Field("darkstageflg", &stage_start_info::darkstageflg),
        Field("partyno", &stage_start_info::partyno),
    };
    // Ids counted from 1.
    static stage_start_info Make(int landId, int dungeonId, int eventId, int stageId,
                                 int difficulty, int partyNo);
};

struct CatchHeroInfo {
    int32_t heroid = 0;
    float getratio = 0;
    float gettreasureratio = 0;
    static constexpr auto Fields = std::tuple{
        Field("heroid", &CatchHeroInfo::heroid), Field("getratio", &CatchHeroInfo::getratio),
        Field("gettreasureratio", &CatchHeroInfo::gettreasureratio)};
};

struct ResultSendInfo {
    Text stageseq;
    int32_t score = 0;
    int32_t combo = 0;
    Text rank;
    int32_t time = 0;  // whole seconds
    Text herolist;     // JSON text of the CatchHeroInfo array
    int32_t spawnmonsternum = 0;
    int32_t skillusenum = 0;
    int32_t nutrientBreakNum = 0;
    static constexpr auto Fields = std::tuple{
        Field("stageseq", &ResultSendInfo::stageseq),
        Field("score", &ResultSendInfo::score),
        Field("combo", &ResultSendInfo::combo),
        Field("rank", &ResultSendInfo::rank),
        Field("time", &ResultSendInfo::time),
        Field("herolist", &ResultSendInfo::herolist),
        Field("spawnmonsternum", &ResultSendInfo::spawnmonsternum),
        Field("skillusenum", &ResultSendInfo::skillusenum),
        Field("nutrientBreakNum", &ResultSendInfo::nutrientBreakNum),
    };

    // The rank as the server reads it: "Z" for no rank (0), else the rank's full member
    // name, "ResultRank_D" (1) to "ResultRank_SS" (6). A value outside 0 to 6 is sent as
    // "Z", never as a made-up name.
    static std::string RankText(int resultRank);
    static int32_t TimeSeconds(int64_t elapsedMilliseconds);
    static std::string HeroListText(const std::vector<CatchHeroInfo>& heroes);
};

}  // namespace Qel::API::Request::Stage

namespace Qel::API::Response::Stage {

using ResponseParam::List;
using ResponseParam::MonsterListClass;
using ResponseParam::MonsterResponse;
using Text = std::optional<std::string>;

// ServerHeroData lives in api/records/ServerHeroData.h: the stage roster reads it.

// Where the stage start writes the battle's state. A missing target is skipped, as screens
// started without the global object skip what needs it.
struct StageStartTargets {
    // The process's own: the global object's state and the domain holder's entities.
    static StageStartTargets FromProcess();

    GlobalVariable* globalVariable = nullptr;
    Domain::Event::EventEntity* eventEntity = nullptr;
    Domain::Hero::HeroEntity* heroEntity = nullptr;
    GameSaveData* gameSaveData = nullptr;
    Domain::Monster::MonsterEntity* monsterEntity = nullptr;
    Domain::Monster::MonsterSkillEntity* monsterSkillEntity = nullptr;
    Domain::Monster::MonsterCoefficient* monsterCoefficient = nullptr;
    Domain::Hero::HeroDefenseFactor* heroDefenseFactor = nullptr;
};

struct StageStartApiResponse {
    Text stageseq;
    Text favorable_damage;
    Text unfavorable_damage;
    Text blocktype1_attack_factor;
    Text blocktype2_attack_factor;
    Text blocktype3_attack_factor;
    Text blocktype4_attack_factor;
    Text blocktype5_attack_factor;
    Text defense_factor;
    List<ServerHeroData> herolist;
    List<MonsterResponse> monsters;

    using R = StageStartApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("stageseq", &R::stageseq),
        Field("favorable_damage", &R::favorable_damage),
        Field("unfavorable_damage", &R::unfavorable_damage),
        Field("blocktype1_attack_factor", &R::blocktype1_attack_factor),
        Field("blocktype2_attack_factor", &R::blocktype2_attack_factor),
        Field("blocktype3_attack_factor", &R::blocktype3_attack_factor),
        Field("blocktype4_attack_factor", &R::blocktype4_attack_factor),
        Field("blocktype5_attack_factor", &R::blocktype5_attack_factor),
        Field("defense_factor", &R::defense_factor),
        Field("herolist", &R::herolist),
        Field("monsters", &R::monsters),
    };

    const Text& BlocktypeAttackFactor(int blockLevel) const;

    // Prepares the coming battle from this answer and the chosen party (five entries in
    // block-level order; a missing entry leaves its block level without a monster and
    // skill level 0). Ids count from 1: the puzzle start data's numbers plus 1.
    void SetStageStartData(int eventId, int landId, int dungeonId, int stageId,
                           std::span<const MonsterListClass> monsterList) const {
        SetStageStartData(eventId, landId, dungeonId, stageId, monsterList,
                          StageStartTargets::FromProcess());
    }
    void SetStageStartData(int eventId, int landId, int dungeonId, int stageId,
                           std::span<const MonsterListClass> monsterList,
                           const StageStartTargets& targets) const;
};

struct GuerrillaStartApiResponse : StageStartApiResponse {};
struct HierarchyStartApiResponse : StageStartApiResponse {};

}  // namespace Qel::API::Response::Stage

namespace Qel::API::Response::Common {

using ResponseParam::List;
using ResponseParam::LoginUserInfo;
using ResponseParam::RecipeReleaseResponseParam;
using ResponseParam::ResultPlayerInfo;
using Text = std::optional<std::string>;

struct ResultHeroInfo {
    int32_t heroId = 0;
    int32_t captureFlag = 0;
    int32_t newFlag = 0;
    int32_t collectionNum = 0;
    static constexpr auto Fields =
        std::tuple{Field("heroId", &ResultHeroInfo::heroId),
                   Field("captureFlag", &ResultHeroInfo::captureFlag),
                   Field("newFlag", &ResultHeroInfo::newFlag),
                   Field("collectionNum", &ResultHeroInfo::collectionNum)};
};

struct ResultCharaInfo {
    Text level, exp, minexp, maxexp, attack;
    using R = ResultCharaInfo;
    static constexpr auto Fields =
        std::tuple{Field("level", &R::level), Field("exp", &R::exp), Field("minexp", &R::minexp),
                   Field("maxexp", &R::maxexp), Field("attack", &R::attack)};
};

struct ResultMonsterInfo {
    Text monsterid;
    Text getexp;
    Text maxlevel;
    std::optional<ResultCharaInfo> before;
    std::optional<ResultCharaInfo> after;
    using R = ResultMonsterInfo;
    static constexpr auto Fields = std::tuple{
        Field("monsterid", &R::monsterid), Field("getexp", &R::getexp),
        Field("maxlevel", &R::maxlevel), Field("before", &R::before), Field("after", &R::after)};
};

struct ResultItemInfo {
    Text itemid, itemkind, itemnum, itemstar, boxcolor;
    using R = ResultItemInfo;
    static constexpr auto Fields = std::tuple{
        Field("itemid", &R::itemid), Field("itemkind", &R::itemkind), Field("itemnum", &R::itemnum),
        Field("itemstar", &R::itemstar), Field("boxcolor", &R::boxcolor)};
    int GetItemKind() const { return Get::Int(itemkind); }
    int GetItemID() const { return Get::Int(itemid); }
    int GetItemNum() const { return Get::Int(itemnum); }
    int GetItemStarNum() const { return Get::Int(itemstar); }
    int GetBoxColor() const { return Get::Int(boxcolor); }
};

struct AxeLevelInfoData {
    Text level;  // counted from 0
    Text name;   // Base64
    Text maxnum;
    Text recoverynum;
    using R = AxeLevelInfoData;
    static constexpr auto Fields =
        std::tuple{Field("level", &R::level), Field("name", &R::name), Field("maxnum", &R::maxnum),
                   Field("recoverynum", &R::recoverynum)};
    // The level as a figure (0 outside its range), short of the top so that the level shown,
    // one more, still fits.
    int GetLevel() const {
        const int64_t v = Get::Figure(level);
        return v < INT32_MAX ? static_cast<int>(v) : 0;
    }
};

struct AxeLevelBeforeAfterInfo {
    Text maxaxelevel;
    std::optional<AxeLevelInfoData> before;
    std::optional<AxeLevelInfoData> after;
    using R = AxeLevelBeforeAfterInfo;
    static constexpr auto Fields =
        std::tuple{Field("maxaxelevel", &R::maxaxelevel), Field("before", &R::before),
                   Field("after", &R::after)};
};

struct FirstClearRewardResponse {
    int32_t itemKind = 0;
    int32_t itemId = 0;
    int32_t itemNum = 0;
    int32_t isPresent = 0;
    using R = FirstClearRewardResponse;
    static constexpr auto Fields =
        std::tuple{Field("itemKind", &R::itemKind), Field("itemId", &R::itemId),
                   Field("itemNum", &R::itemNum), Field("isPresent", &R::isPresent)};
    // "|kind_id_num_present|", the piece the first-clear reward string is joined from.
    std::string ConvertString() const;
};

struct CommonResultReflectBaseApiResponse {
    static constexpr int TreasureItemMax = 5;

    List<ResultHeroInfo> herolist;
    Text herocollectmax;
    List<ResultMonsterInfo> monsterlist;
    std::optional<ResultPlayerInfo> player;
    List<ResultItemInfo> item;
    std::optional<Box::BoxDataApiResponse> boxlist;
    std::optional<LoginUserInfo> playerinfo;
    std::optional<AxeLevelBeforeAfterInfo> axelevelinfo;
    List<RecipeReleaseResponseParam> recipeReleaseResponseParams;
    int32_t finalScore = 0;
    int32_t finalRank = 0;
    List<FirstClearRewardResponse> firstClearRewards;

    using R = CommonResultReflectBaseApiResponse;
    static constexpr auto Fields = std::tuple{
        Field("herolist", &R::herolist),
        Field("herocollectmax", &R::herocollectmax),
        Field("monsterlist", &R::monsterlist),
        Field("player", &R::player),
        Field("item", &R::item),
        Field("boxlist", &R::boxlist),
        Field("playerinfo", &R::playerinfo),
        Field("axelevelinfo", &R::axelevelinfo),
        Field("recipeReleaseResponseParams", &R::recipeReleaseResponseParams),
        Field("finalScore", &R::finalScore),
        Field("finalRank", &R::finalRank),
        Field("firstClearRewards", &R::firstClearRewards),
    };

    // The rank the server accepted; nothing for a value outside the rank enumeration, which
    // then leaves the client's own rank standing.
    std::optional<int> GetFinalRank() const;
    int GetTreasureNum() const;
    // Entries 0 to 4 of the treasures; nothing past them or the list.
    const ResultItemInfo* GetTreasureItem(int index) const;
    // Entries 0 to 2 of the heroes; nothing past them or the list.
    const ResultHeroInfo* GetHeroItem(int index) const;
    // Nothing when the text is not a number.
    std::optional<int> GetHeroCollectMax() const { return Get::StrictInt(herocollectmax); }
    bool IsExistRecipeRelease() const {
        return recipeReleaseResponseParams && !recipeReleaseResponseParams->empty();
    }
};

}  // namespace Qel::API::Response::Common

namespace Qel::API::Response::Stage {
struct StageResultReflectApiResponse : Common::CommonResultReflectBaseApiResponse {};
struct GuerrillaResultReflectApiResponse : Common::CommonResultReflectBaseApiResponse {};
struct HierarchyResultReflectApiResponse : Common::CommonResultReflectBaseApiResponse {};
}  // namespace Qel::API::Response::Stage

// What each kind of this area sends and is answered with.
namespace Qel::API::Controller {

QEL_API_KIND(StageStart, Request::Stage::stage_start_info,
             Response::ApiResponse<Response::Stage::StageStartApiResponse>,
             "StageStartApiResponse");
QEL_API_KIND(StageResultReflect, Request::Stage::ResultSendInfo,
             Response::ApiResponse<Response::Stage::StageResultReflectApiResponse>,
             "StageResultReflectApiResponse");
QEL_API_KIND(GuerrillaStart, Request::Stage::stage_start_info,
             Response::ApiResponse<Response::Stage::GuerrillaStartApiResponse>,
             "GuerrillaStartApiResponse");
QEL_API_KIND(GuerrillaResultReflect, Request::Stage::ResultSendInfo,
             Response::ApiResponse<Response::Stage::GuerrillaResultReflectApiResponse>,
             "GuerrillaResultReflectApiResponse");
QEL_API_KIND(HierarchyStart, Request::Stage::stage_start_info,
             Response::ApiResponse<Response::Stage::HierarchyStartApiResponse>,
             "HierarchyStartApiResponse");
QEL_API_KIND(HierarchyResultReflect, Request::Stage::ResultSendInfo,
             Response::ApiResponse<Response::Stage::HierarchyResultReflectApiResponse>,
             "HierarchyResultReflectApiResponse");

}  // namespace Qel::API::Controller
