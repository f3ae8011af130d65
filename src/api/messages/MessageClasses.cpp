/*
 * Fills a ResponseRegistry with a factory per listed answer class, filed under its name, so that
 * an answer object can be made from the name alone. Payloads with no special envelope needs go
 * through the registry's Register; the others go through two local helpers that store a lambda
 * building the response. The names are the texts that the kinds in the message headers give as
 * their last argument, so both places must spell them alike. Nothing is kept here: the result
 * lives in the registry passed in.
 */
#include "api/messages/MessageClasses.h"

#include "api/messages/AccountMessages.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/DungeonMessages.h"
#include "api/messages/GachaMessages.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/MissionMessages.h"
#include "api/messages/ShopMessages.h"
#include "api/messages/StageMessages.h"
#include "api/messages/SynthesisMessages.h"

namespace Qel::API::Response {
namespace {

// The class name must be a literal: the response keeps a view of it.
template <class P, bool TakesResult, bool TakesCode>
void RegisterKeeping(ResponseRegistry& r, const char* className) {
    // The lambda runs after this function has returned, so it copies the pointer; a capture by
    // reference would refer to a parameter that is gone. The copy stays good since a string
    // literal lives as long as the program. Each run makes a new response that the returned
    // unique_ptr owns.
    r.RegisterFactory(className, [className] {
        return std::make_unique<EnvelopeKeepingResponse<P, TakesResult, TakesCode>>(className);
    });
}

// For answers without a payload type. No template is needed, and the className rule of
// RegisterKeeping holds here too, because the same pointer is stored and handed on.
void RegisterEnvelopeOnly(ResponseRegistry& r, const char* className) {
    r.RegisterFactory(className,
                      [className] { return std::make_unique<EnvelopeOnlyResponse>(className); });
}

}  // namespace

// A class missing from this list gets no factory here under its name. When adding a kind, add its
// answer with the same payload type and, for the envelope-keeping ones, the same two flags as in
// its header.
void RegisterMessageClasses(ResponseRegistry& r) {
    r.Register<Home::HomeDataApiResponse>("HomeDataApiResponse");
    RegisterKeeping<Home::DecoDataApiResponse, false, false>(r, "DecoDataApiResponse");
    RegisterEnvelopeOnly(r, "DecoSetApiResponse");
    r.Register<Box::CollectionHeroDataApiResponse>("CollectionHeroDataApiResponse");
    r.Register<Dungeon::DungeonLandListApiResponse>("DungeonLandListApiResponse");
    r.Register<Box::PartyListApiResponse>("PartyListApiResponse");
    r.Register<Stage::StageStartApiResponse>("StageStartApiResponse");
    r.Register<Stage::StageResultReflectApiResponse>("StageResultReflectApiResponse");
    r.Register<Gacha::GachaInfoApiResponse>("GachaInfoApiResponse");
    r.Register<Gacha::GachaStartApiResponse>("GachaStartApiResponse");
    r.Register<Gacha::GachaEndApiResponse>("GachaEndApiResponse");
    r.Register<Gacha::GachaEstimateApiResponse>("GachaEstimateApiResponse");
    r.Register<Gacha::GachaPresentCheckApiResponse>("GachaPresentCheckApiResponse");
    r.Register<Gacha::GachaDrawApiResponse>("GachaDrawApiResponse");
    r.Register<Box::BoxDataApiResponse>("BoxDataApiResponse");
    r.Register<Box::BoxFavoriteSetApiResponse>("BoxFavoriteSetApiResponse");
    r.Register<Box::CollectionMonsterDataApiResponse>("CollectionMonsterDataApiResponse");
    r.Register<Synthesis::SynthesisReinforceExecApiResponse>("SynthesisReinforceExecApiResponse");
    r.Register<Box::BoxItemExchangeApiResponse>("BoxItemExchangeApiResponse");
    r.Register<Synthesis::SynthesisEvolutionExecApiResponse>("SynthesisEvolutionExecApiResponse");
    r.Register<Synthesis::SynthesisInheritanceDataApiResponse>(
        "SynthesisInheritanceDataApiResponse");
    r.Register<Synthesis::SynthesisInheritanceEstimateApiResponse>(
        "SynthesisInheritanceEstimateApiResponse");
    r.Register<Synthesis::SynthesisInheritanceExecApiResponse>(
        "SynthesisInheritanceExecApiResponse");
    r.Register<Box::CollectionNewRecipeDataApiResponse>("CollectionNewRecipeDataApiResponse");
    r.Register<Dungeon::DungeonListApiResponse>("DungeonListApiResponse");
    // These two mission answers set the first flag, while the decoration answer above sets
    // neither; the flags are template arguments and so part of the response type.
    RegisterKeeping<Mission::MissionDataApiResponse, true, false>(r, "MissionDataApiResponse");
    RegisterKeeping<Mission::MissionGetElseallApiResponse, true, false>(
        r, "MissionGetElseallApiResponse");
    r.Register<Account::HelpDataApiResponse>("HelpDataApiResponse");
    // One entry for two kinds: LoginbonusGet and SpecialLoginbonusGet both name this class.
    r.Register<Home::LoginBonusGetApiResponse>("LoginBonusGetApiResponse");
    r.Register<Account::UserInfoApiResponse>("UserInfoApiResponse");
    r.Register<Account::NoticeGetUrlApiResponse>("NoticeGetUrlApiResponse");
    r.Register<Home::PresentDataApiResponse>("PresentDataApiResponse");
    r.Register<Home::PresentGetApiResponse>("PresentGetApiResponse");
    // Registered besides PresentGetApiResponse because PresentGetAll and PresentGetElseall name
    // the base class as their answer.
    r.Register<Home::PresentGetBaseApiResponse>("PresentGetBaseApiResponse");
    r.Register<Account::TransferCodeConfirmApiResponse>("TransferCodeConfirmApiResponse");
    r.Register<Account::TransferCodeIssueApiResponse>("TransferCodeIssueApiResponse");
    r.Register<Dungeon::DungeonEventListApiResponse>("DungeonEventListApiResponse");
    r.Register<Stage::GuerrillaStartApiResponse>("GuerrillaStartApiResponse");
    r.Register<Stage::GuerrillaResultReflectApiResponse>("GuerrillaResultReflectApiResponse");
    r.Register<Stage::HierarchyStartApiResponse>("HierarchyStartApiResponse");
    r.Register<Stage::HierarchyResultReflectApiResponse>("HierarchyResultReflectApiResponse");
    r.Register<Mission::HierarchyRankingNearApiResponse>("HierarchyRankingNearApiResponse");
    r.Register<Mission::HierarchyRankingTopApiResponse>("HierarchyRankingTopApiResponse");
    r.Register<Mission::HierarchyRankingPrevApiResponse>("HierarchyRankingPrevApiResponse");
    r.Register<Mission::HierarchyRankingNextApiResponse>("HierarchyRankingNextApiResponse");
    RegisterKeeping<Mission::HierarchyRewardInfoApiResponse, false, false>(
        r, "HierarchyRewardInfoApiResponse");
    r.Register<Bingo::BingoDataApiResponse>("BingoDataApiResponse");
    r.Register<Bingo::BingoUpdateApiResponse>("BingoUpdateApiResponse");
    r.Register<Shop::ShopDataApiResponse>("ShopDataApiResponse");
    r.Register<Shop::ShopBuyApiResponse>("ShopBuyApiResponse");
}

}  // namespace Qel::API::Response
