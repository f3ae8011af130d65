// Every request kind the client can send: its number, the path appended to the API base
// address and the name of the response class its answer is parsed into. The debug kinds
// have paths only in builds with the debug tools, so a release build can name none of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// X(value, member, path, response class). "" as response class: nothing is parsed (None)
// or the request entry refuses the kind (the debug tools post those themselves).
#define QEL_API_KINDS_COMMON(X)                                                                    \
    X(0, None, "none", "")                                                                         \
    X(1, CheckVersion, "check_version", "CheckVersionApiResponse")                                 \
    X(2, Regist, "regist", "RegistApiResponse")                                                    \
    X(3, Login, "login", "LoginApiResponse")                                                       \
    X(4, HomeData, "home_data", "HomeDataApiResponse")                                             \
    X(5, DecoData, "deco_data", "DecoDataApiResponse")                                             \
    X(6, DecoSet, "deco_set", "DecoSetApiResponse")                                                \
    X(7, CollectionHeroData, "collection_hero_data", "CollectionHeroDataApiResponse")              \
    X(8, DungeonLandList, "dungeon_land_list", "DungeonLandListApiResponse")                       \
    X(9, PartyList, "party_list", "PartyListApiResponse")                                          \
    X(10, StageStart, "stage_start", "StageStartApiResponse")                                      \
    X(11, StageResultReflect, "stage_result_reflect", "StageResultReflectApiResponse")             \
    X(12, GachaInfo, "gacha_info", "GachaInfoApiResponse")                                         \
    X(13, GachaStart, "gacha_start", "GachaStartApiResponse")                                      \
    X(14, GachaEnd, "gacha_end", "GachaEndApiResponse")                                            \
    X(15, GachaEstimate, "gacha_estimate", "GachaEstimateApiResponse")                             \
    X(16, GachaPresentCheck, "gacha_present_check", "GachaPresentCheckApiResponse")                \
    X(17, GachaDraw, "gacha_draw", "GachaDrawApiResponse")                                         \
    X(18, BoxData, "box_data", "BoxDataApiResponse")                                               \
    X(19, BoxFavoriteSet, "box_favorite_set", "BoxFavoriteSetApiResponse")                         \
    X(20, CollectionMonsterData, "collection_monster_data", "CollectionMonsterDataApiResponse")    \
    X(21, SynthesisReinforceExec, "synthesis_reinforce_exec", "SynthesisReinforceExecApiResponse") \
    X(22, BoxItemExchange, "box_item_exchange", "BoxItemExchangeApiResponse")                      \
    X(23, PartyMemberChange, "party_member_change", "ResultBase")                                  \
    X(24, PartyNameSet, "party_name_set", "ResultBase")                                            \
    X(25, SynthesisEvolutionExec, "synthesis_evolution_exec", "SynthesisEvolutionExecApiResponse") \
    X(26, SynthesisInheritanceData, "synthesis_inheritance_data",                                  \
      "SynthesisInheritanceDataApiResponse")                                                       \
    X(27, SynthesisInheritanceEstimate, "synthesis_inheritance_estimate",                          \
      "SynthesisInheritanceEstimateApiResponse")                                                   \
    X(28, SynthesisInheritanceExec, "synthesis_inheritance_exec",                                  \
      "SynthesisInheritanceExecApiResponse")                                                       \
    X(29, CollectionNewRecipeData, "collection_newrecipe_data",                                    \
      "CollectionNewRecipeDataApiResponse")                                                        \
    X(30, DungeonList, "dungeon_list", "DungeonListApiResponse")                                   \
    X(31, BoxConfirm, "box_confirm", "ResultBase")                                                 \
    X(32, MissionData, "mission_data", "MissionDataApiResponse")                                   \
    X(33, MissionGet, "mission_get", "MissionGetElseallApiResponse")                               \
    X(34, MissionGetAll, "mission_get_all", "MissionGetElseallApiResponse")                        \
    X(35, MissionGetElseall, "mission_get_elseall", "MissionGetElseallApiResponse")                \
    X(36, NgwordCheck, "ngword_check", "ResultBase")                                               \
    X(37, HelpData, "help_data", "HelpDataApiResponse")                                            \
    X(38, LoginbonusGet, "loginbonus_get", "LoginBonusGetApiResponse")                             \
    X(39, UserNameChange, "user_name_change", "ResultBase")                                        \
    X(40, UserInfo, "user_info", "UserInfoApiResponse")                                            \
    X(41, SpecialLoginbonusGet, "special_loginbonus_get", "LoginBonusGetApiResponse")              \
    X(42, NoticeGetUrl, "notice_geturl", "NoticeGetUrlApiResponse")                                \
    X(43, PresentData, "present_data", "PresentDataApiResponse")                                   \
    X(44, PresentGet, "present_get", "PresentGetApiResponse")                                      \
    X(45, PresentGetAll, "present_get_all", "PresentGetBaseApiResponse")                           \
    X(46, PresentGetElseall, "present_get_elseall", "PresentGetBaseApiResponse")                   \
    X(47, TransferCodeConfirm, "transfer_code_confirm", "TransferCodeConfirmApiResponse")          \
    X(48, TransferCodeIssue, "transfer_code_issue", "TransferCodeIssueApiResponse")                \
    X(49, TransferCodeVerify, "transfer_code_verify", "ResultBase")                                \
    X(50, TutorialUpdate, "tutorial_update", "ResultBase")                                         \
    X(51, TutorialSkip, "tutorial_skip", "ResultBase")                                             \
    X(52, DungeonEventList, "dungeon_event_list", "DungeonEventListApiResponse")                   \
    X(53, GuerrillaStart, "guerrilla_start", "GuerrillaStartApiResponse")                          \
    X(54, GuerrillaResultReflect, "guerrilla_result_reflect", "GuerrillaResultReflectApiResponse") \
    X(55, HierarchyStart, "hierarchy_start", "HierarchyStartApiResponse")                          \
    X(56, HierarchyResultReflect, "hierarchy_result_reflect", "HierarchyResultReflectApiResponse") \
    X(57, HierarchyRankingNear, "hierarchy_ranking_near", "HierarchyRankingNearApiResponse")       \
    X(58, HierarchyRankingTop, "hierarchy_ranking_top", "HierarchyRankingTopApiResponse")          \
    X(59, HierarchyRankingPrev, "hierarchy_ranking_prev", "HierarchyRankingPrevApiResponse")       \
    X(60, HierarchyRankingNext, "hierarchy_ranking_next", "HierarchyRankingNextApiResponse")       \
    X(61, HierarchyRewardInfo, "hierarchy_reward_info", "HierarchyRewardInfoApiResponse")          \
    X(62, BingoData, "bingo_data", "BingoDataApiResponse")                                         \
    X(63, BingoUpdate, "bingo_update", "BingoUpdateApiResponse")                                   \
    X(64, ShopData, "shop_data", "ShopDataApiResponse")                                            \
    X(65, ShopBuy, "shop_buy", "ShopBuyApiResponse")

#define QEL_API_KINDS_DEBUG(X)                                              \
    X(72, DebugAddItem, "debug_add_item", "")                               \
    X(73, DebugDeleteUser, "debug_delete_user", "")                         \
    X(74, DebugSetAxe, "debug_set_axe", "")                                 \
    X(75, DebugSetPower, "debug_set_power", "")                             \
    X(76, DebugSetFreezeTime, "debug_set_freeze_time", "ResultBase")        \
    X(77, DebugSetOffsetSec, "debug_set_offset_sec", "ResultBase")          \
    X(78, DebugCollectionMonster, "debug_collection_monster", "ResultBase") \
    X(79, DebugCollectionHero, "debug_collection_hero", "ResultBase")       \
    X(80, DebugStageClear, "debug_stage_clear", "ResultBase")

namespace Qel::API::Controller {

struct ApiKind {
    // Values 66 to 71 are not kinds.
    enum class No : int32_t {
#define QEL_API_KIND_MEMBER(v, m, p, r) m = v,
        QEL_API_KINDS_COMMON(QEL_API_KIND_MEMBER) QEL_API_KINDS_DEBUG(QEL_API_KIND_MEMBER)
#undef QEL_API_KIND_MEMBER
    };
};

class ApiName {
public:
    ApiName() = delete;
    // The path of a kind; nothing for a value that is no kind, and for the debug kinds in a
    // build without the debug tools.
    static std::optional<std::string_view> GetName(ApiKind::No kind);
    // The member's name ("HomeData"); nothing as for GetName.
    static std::optional<std::string_view> GetMemberName(ApiKind::No kind);
    // The response class name of a kind: "" for None and the kinds the entry refuses.
    static std::optional<std::string_view> GetResponseClass(ApiKind::No kind);
    // Every kind this build knows, in value order (what --list-exposed names).
    static const std::vector<ApiKind::No>& Kinds();
    // None and the four debug kinds the debug tools post directly are not sent by the entry.
    static bool IsRefusedByEntry(ApiKind::No kind);
    // check_version, regist and login go without a session id and never re-login.
    static bool IsSessionlessKind(ApiKind::No kind);
};

}  // namespace Qel::API::Controller
