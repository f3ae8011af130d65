/*
 * Checks the table of API kinds against rows written out by hand, and the registry that makes
 * response objects from class names. ExpectKind takes one row through the path lookup, the class
 * lookup and, where a class is named, the creation of the object. The debug rows must be full
 * kinds when QEL_DEBUG_TOOLS is defined and unknown when it is not. The remaining tests cover
 * numbers that belong to no kind, the sessionless and refused groups, and the registry's answer to
 * a name it does not know.
 */
#include <gtest/gtest.h>

#include "api/ApiKind.h"
#include "api/ResponseRegistry.h"

namespace {

using Qel::API::Controller::ApiKind;
using Qel::API::Controller::ApiName;
using No = ApiKind::No;

// One expected row of the table. An empty responseClass is still compared, so the kind has to
// exist and name an empty class; only the creation of an object is left out for it.
struct KindCase {
    int value;
    const char* path;
    const char* responseClass;  // "" : refused by the entry or nothing is sent
};

// Written out from the protocol, not from the table in the code.
const KindCase kCommon[] = {
    {0, "none", ""},
    {1, "check_version", "CheckVersionApiResponse"},
    {2, "regist", "RegistApiResponse"},
    {3, "login", "LoginApiResponse"},
    {4, "home_data", "HomeDataApiResponse"},
    {5, "deco_data", "DecoDataApiResponse"},
    {6, "deco_set", "DecoSetApiResponse"},
    {7, "collection_hero_data", "CollectionHeroDataApiResponse"},
    {8, "dungeon_land_list", "DungeonLandListApiResponse"},
    {9, "party_list", "PartyListApiResponse"},
    {10, "stage_start", "StageStartApiResponse"},
    {11, "stage_result_reflect", "StageResultReflectApiResponse"},
    {12, "gacha_info", "GachaInfoApiResponse"},
    {13, "gacha_start", "GachaStartApiResponse"},
    {14, "gacha_end", "GachaEndApiResponse"},
    {15, "gacha_estimate", "GachaEstimateApiResponse"},
    {16, "gacha_present_check", "GachaPresentCheckApiResponse"},
    {17, "gacha_draw", "GachaDrawApiResponse"},
    {18, "box_data", "BoxDataApiResponse"},
    {19, "box_favorite_set", "BoxFavoriteSetApiResponse"},
    {20, "collection_monster_data", "CollectionMonsterDataApiResponse"},
    {21, "synthesis_reinforce_exec", "SynthesisReinforceExecApiResponse"},
    {22, "box_item_exchange", "BoxItemExchangeApiResponse"},
    {23, "party_member_change", "ResultBase"},
    {24, "party_name_set", "ResultBase"},
    {25, "synthesis_evolution_exec", "SynthesisEvolutionExecApiResponse"},
    {26, "synthesis_inheritance_data", "SynthesisInheritanceDataApiResponse"},
    {27, "synthesis_inheritance_estimate", "SynthesisInheritanceEstimateApiResponse"},
    {28, "synthesis_inheritance_exec", "SynthesisInheritanceExecApiResponse"},
    {29, "collection_newrecipe_data", "CollectionNewRecipeDataApiResponse"},
    {30, "dungeon_list", "DungeonListApiResponse"},
    {31, "box_confirm", "ResultBase"},
    {32, "mission_data", "MissionDataApiResponse"},
    {33, "mission_get", "MissionGetElseallApiResponse"},
    {34, "mission_get_all", "MissionGetElseallApiResponse"},
    {35, "mission_get_elseall", "MissionGetElseallApiResponse"},
    {36, "ngword_check", "ResultBase"},
    {37, "help_data", "HelpDataApiResponse"},
    {38, "loginbonus_get", "LoginBonusGetApiResponse"},
    {39, "user_name_change", "ResultBase"},
    {40, "user_info", "UserInfoApiResponse"},
    {41, "special_loginbonus_get", "LoginBonusGetApiResponse"},
    {42, "notice_geturl", "NoticeGetUrlApiResponse"},
    {43, "present_data", "PresentDataApiResponse"},
    {44, "present_get", "PresentGetApiResponse"},
    {45, "present_get_all", "PresentGetBaseApiResponse"},
    {46, "present_get_elseall", "PresentGetBaseApiResponse"},
    {47, "transfer_code_confirm", "TransferCodeConfirmApiResponse"},
    {48, "transfer_code_issue", "TransferCodeIssueApiResponse"},
    {49, "transfer_code_verify", "ResultBase"},
    {50, "tutorial_update", "ResultBase"},
    {51, "tutorial_skip", "ResultBase"},
    {52, "dungeon_event_list", "DungeonEventListApiResponse"},
    {53, "guerrilla_start", "GuerrillaStartApiResponse"},
    {54, "guerrilla_result_reflect", "GuerrillaResultReflectApiResponse"},
    {55, "hierarchy_start", "HierarchyStartApiResponse"},
    {56, "hierarchy_result_reflect", "HierarchyResultReflectApiResponse"},
    {57, "hierarchy_ranking_near", "HierarchyRankingNearApiResponse"},
    {58, "hierarchy_ranking_top", "HierarchyRankingTopApiResponse"},
    {59, "hierarchy_ranking_prev", "HierarchyRankingPrevApiResponse"},
    {60, "hierarchy_ranking_next", "HierarchyRankingNextApiResponse"},
    {61, "hierarchy_reward_info", "HierarchyRewardInfoApiResponse"},
    {62, "bingo_data", "BingoDataApiResponse"},
    {63, "bingo_update", "BingoUpdateApiResponse"},
    {64, "shop_data", "ShopDataApiResponse"},
    {65, "shop_buy", "ShopBuyApiResponse"},
};
// These numbers start at 72, which leaves 66 to 71 unused after the last common kind. The first
// four name no class and are the ones expected to be refused by the entry; 76 to 80 answer with
// the plain ResultBase.
const KindCase kDebug[] = {
    {72, "debug_add_item", ""},
    {73, "debug_delete_user", ""},
    {74, "debug_set_axe", ""},
    {75, "debug_set_power", ""},
    {76, "debug_set_freeze_time", "ResultBase"},
    {77, "debug_set_offset_sec", "ResultBase"},
    {78, "debug_collection_monster", "ResultBase"},
    {79, "debug_collection_hero", "ResultBase"},
    {80, "debug_stage_clear", "ResultBase"},
};

// A failed ASSERT leaves only this helper, so the calling loop goes on and one run reports all the
// wrong rows. The value is added to each message because the line number is the same for every
// row.
void ExpectKind(const KindCase& c) {
    const auto kind = static_cast<No>(c.value);
    // Has to stop here on an unknown kind, as the lines below dereference the results of the
    // lookups.
    ASSERT_TRUE(ApiName::GetName(kind)) << c.value;
    EXPECT_EQ(*ApiName::GetName(kind), c.path) << c.value;
    EXPECT_EQ(*ApiName::GetResponseClass(kind), c.responseClass) << c.value;
    if (*c.responseClass) {
        // The registry makes an object that answers to that class's name.
        auto response = Qel::API::Response::ResponseRegistry::Instance().Create(c.responseClass);
        // A name that is not registered passes as well, since the fallback object carries the name
        // it was asked for, as the last test shows. Registration itself is checked there, through
        // IsRegistered.
        EXPECT_EQ(response->ClassName(), c.responseClass) << c.value;
    }
}

TEST(ApiKindTable, EveryKindHasItsPathAndResponseClass) {
    for (const auto& c : kCommon) ExpectKind(c);
#if defined(QEL_DEBUG_TOOLS)
    for (const auto& c : kDebug) ExpectKind(c);
    // The loops only prove that the listed rows are in the table. Comparing the sizes also catches
    // a kind that was added to the table but not here: 66 common and 9 debug rows make 75.
    EXPECT_EQ(ApiName::Kinds().size(), std::size(kCommon) + std::size(kDebug));
#else
    // A release build knows no debug kind at all: no path, nothing to send.
    for (const auto& c : kDebug)
        EXPECT_FALSE(ApiName::GetName(static_cast<No>(c.value))) << c.value;
    // With the debug kinds left out, the 66 common rows must be the whole table.
    EXPECT_EQ(ApiName::Kinds().size(), std::size(kCommon));
#endif
}

// Takes the whole gap from 66 to 71, the first number after the debug kinds and a negative one.
// Both lookups must come back empty, and the test is the same in both builds.
TEST(ApiKindTable, ValuesBetweenTheShopAndDebugKindsAreNoKinds) {
    for (int v : {66, 67, 68, 69, 70, 71, 81, -1}) {
        EXPECT_FALSE(ApiName::GetName(static_cast<No>(v))) << v;
        EXPECT_FALSE(ApiName::GetResponseClass(static_cast<No>(v))) << v;
    }
}

TEST(ApiKindTable, SessionlessAndRefusedKinds) {
    // Runs over the gap and the debug numbers too, so values that are no kind must answer false
    // instead of failing.
    for (int v = 0; v <= 80; ++v) {
        const auto k = static_cast<No>(v);
        // The three are check_version, regist and login; kind 0, none, is not among them.
        EXPECT_EQ(ApiName::IsSessionlessKind(k), v >= 1 && v <= 3) << v;
        // Expected in every build, with no condition on the debug tools: the refusal goes by
        // number even where the table does not know the kind.
        EXPECT_EQ(ApiName::IsRefusedByEntry(k), v >= 72 && v <= 75) << v;
    }
}

TEST(ResponseRegistry, SessionRecordsAreRegisteredAndOthersFallBack) {
    auto& r = Qel::API::Response::ResponseRegistry::Instance();
    for (const char* name :
         {"ResultBase", "CheckVersionApiResponse", "RegistApiResponse", "LoginApiResponse"})
        EXPECT_TRUE(r.IsRegistered(name)) << name;
    // A kind whose record is not written yet still gets an object that parses its answer.
    auto stand_in = r.Create("NoSuchApiResponse");
    // Stops the test on a null pointer, which the next line would dereference.
    ASSERT_NE(stand_in, nullptr);
    // The object keeps the name it was asked for instead of reporting a general one, so a caller
    // can still tell which class was wanted.
    EXPECT_EQ(stand_in->ClassName(), "NoSuchApiResponse");
}

}  // namespace
