// Every request kind the client can send: its number and the path appended to the API base
// address. What each kind sends and is answered with is described next to its records
// (ApiKindTraits.h). The debug kinds have paths only in builds with the debug tools, so a
// release build can name none of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// X(value, member, path).
#define QEL_API_KINDS_COMMON(X)                                           \
    X(0, None, "none")                                                    \
    X(1, CheckVersion, "check_version")                                   \
    X(2, Regist, "regist")                                                \
    X(3, Login, "login")                                                  \
    X(4, HomeData, "home_data")                                           \
    X(5, DecoData, "deco_data")                                           \
    X(6, DecoSet, "deco_set")                                             \
    X(7, CollectionHeroData, "collection_hero_data")                      \
    X(8, DungeonLandList, "dungeon_land_list")                            \
    X(9, PartyList, "party_list")                                         \
    X(10, StageStart, "stage_start")                                      \
    X(11, StageResultReflect, "stage_result_reflect")                     \
    X(12, GachaInfo, "gacha_info")                                        \
    X(13, GachaStart, "gacha_start")                                      \
    X(14, GachaEnd, "gacha_end")                                          \
    X(15, GachaEstimate, "gacha_estimate")                                \
    X(16, GachaPresentCheck, "gacha_present_check")                       \
    X(17, GachaDraw, "gacha_draw")                                        \
    X(18, BoxData, "box_data")                                            \
    X(19, BoxFavoriteSet, "box_favorite_set")                             \
    X(20, CollectionMonsterData, "collection_monster_data")               \
    X(21, SynthesisReinforceExec, "synthesis_reinforce_exec")             \
    X(22, BoxItemExchange, "box_item_exchange")                           \
    X(23, PartyMemberChange, "party_member_change")                       \
    X(24, PartyNameSet, "party_name_set")                                 \
    X(25, SynthesisEvolutionExec, "synthesis_evolution_exec")             \
    X(26, SynthesisInheritanceData, "synthesis_inheritance_data")         \
    X(27, SynthesisInheritanceEstimate, "synthesis_inheritance_estimate") \
    X(28, SynthesisInheritanceExec, "synthesis_inheritance_exec")         \
    X(29, CollectionNewRecipeData, "collection_newrecipe_data")           \
    X(30, DungeonList, "dungeon_list")                                    \
    X(31, BoxConfirm, "box_confirm")                                      \
    X(32, MissionData, "mission_data")                                    \
    X(33, MissionGet, "mission_get")                                      \
    X(34, MissionGetAll, "mission_get_all")                               \
    X(35, MissionGetElseall, "mission_get_elseall")                       \
    X(36, NgwordCheck, "ngword_check")                                    \
    X(37, HelpData, "help_data")                                          \
    X(38, LoginbonusGet, "loginbonus_get")                                \
    X(39, UserNameChange, "user_name_change")                             \
    X(40, UserInfo, "user_info")                                          \
    X(41, SpecialLoginbonusGet, "special_loginbonus_get")                 \
    X(42, NoticeGetUrl, "notice_geturl")                                  \
    X(43, PresentData, "present_data")                                    \
    X(44, PresentGet, "present_get")                                      \
    X(45, PresentGetAll, "present_get_all")                               \
    X(46, PresentGetElseall, "present_get_elseall")                       \
    X(47, TransferCodeConfirm, "transfer_code_confirm")                   \
    X(48, TransferCodeIssue, "transfer_code_issue")                       \
    X(49, TransferCodeVerify, "transfer_code_verify")                     \
    X(50, TutorialUpdate, "tutorial_update")                              \
    X(51, TutorialSkip, "tutorial_skip")                                  \
    X(52, DungeonEventList, "dungeon_event_list")                         \
    X(53, GuerrillaStart, "guerrilla_start")                              \
    X(54, GuerrillaResultReflect, "guerrilla_result_reflect")             \
    X(55, HierarchyStart, "hierarchy_start")                              \
    X(56, HierarchyResultReflect, "hierarchy_result_reflect")             \
    X(57, HierarchyRankingNear, "hierarchy_ranking_near")                 \
    X(58, HierarchyRankingTop, "hierarchy_ranking_top")                   \
    X(59, HierarchyRankingPrev, "hierarchy_ranking_prev")                 \
    X(60, HierarchyRankingNext, "hierarchy_ranking_next")                 \
    X(61, HierarchyRewardInfo, "hierarchy_reward_info")                   \
    X(62, BingoData, "bingo_data")                                        \
    X(63, BingoUpdate, "bingo_update")                                    \
    X(64, ShopData, "shop_data")                                          \
    X(65, ShopBuy, "shop_buy")

#define QEL_API_KINDS_DEBUG(X)                                \
    X(72, DebugAddItem, "debug_add_item")                     \
    X(73, DebugDeleteUser, "debug_delete_user")               \
    X(74, DebugSetAxe, "debug_set_axe")                       \
    X(75, DebugSetPower, "debug_set_power")                   \
    X(76, DebugSetFreezeTime, "debug_set_freeze_time")        \
    X(77, DebugSetOffsetSec, "debug_set_offset_sec")          \
    X(78, DebugCollectionMonster, "debug_collection_monster") \
    X(79, DebugCollectionHero, "debug_collection_hero")       \
    X(80, DebugStageClear, "debug_stage_clear")

namespace Qel::API::Controller {

struct ApiKind {
    // Values 66 to 71 are not kinds.
    enum class No : int32_t {
#define QEL_API_KIND_MEMBER(v, m, p) m = v,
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
