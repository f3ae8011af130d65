// Every kind the request entry sends, against the local server: the class the response
// registry makes for the kind parses the server's answer, and it is the class the kind's
// description names. Kinds go in value order, which is an order the server's state accepts
// (a stage start before its result, a transfer code issued before it is verified).
#include <nlohmann/json.hpp>

#include "LocalServerFixture.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/DebugMessages.h"
#include "api/messages/DungeonMessages.h"
#include "api/messages/GachaMessages.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/MissionMessages.h"
#include "api/messages/ShopMessages.h"
#include "api/messages/StageMessages.h"
#include "api/messages/SynthesisMessages.h"

namespace apitest {
namespace {

namespace C = Qel::API::Controller;
namespace Req = Qel::API::Request;
using C::ApiController;
using C::ApiName;
using Qel::API::Response::ResultBase;
using No = C::ApiKind::No;
using Body = std::optional<std::string>;

struct KindCase {
    No kind;
    // The body the kind's default record makes; nothing for a kind that sends no data.
    std::function<Body()> defaultBody;
    std::function<bool(ResultBase*)> isKindsClass;
};

template <No K>
void AddCase(std::vector<KindCase>& cases) {
    if constexpr (C::IsSentByEntry<K>) {
        KindCase c{K, [] { return Body(); },
                   [](ResultBase* r) { return dynamic_cast<C::ResponseOf<K>*>(r) != nullptr; }};
        if constexpr (!C::SendsNoData<K>)
            c.defaultBody = [] { return Body(ApiController::Body<K>(C::RequestOf<K>{})); };
        cases.push_back(std::move(c));
    }
}

std::vector<KindCase> EveryKindSentByTheEntry() {
    std::vector<KindCase> cases;
#define QEL_KIND_CASE(v, m, p) AddCase<No::m>(cases);
    QEL_API_KINDS_COMMON(QEL_KIND_CASE)
#if defined(QEL_DEBUG_TOOLS)
    QEL_API_KINDS_DEBUG(QEL_KIND_CASE)
#endif
#undef QEL_KIND_CASE
    return cases;
}

class KindAnswers : public LocalServerFixture {
protected:
    // The debug kinds are answered only by the server's debug profile.
    bool DebugKinds() const override { return true; }

    // The unpacked payload of each kind's answer so far, for bodies that refer to one.
    std::map<No, nlohmann::json> payloads_;

    // A key of an earlier answer as text ("" when it is not there).
    std::string FromPayload(No kind, const char* key) {
        const auto& p = payloads_[kind];
        if (!p.is_object() || !p.contains(key)) return "";
        return p[key].is_string() ? p[key].get<std::string>() : p[key].dump();
    }

    // The bodies the server's state needs; every other kind sends its default record.
    Body BodyFor(const KindCase& c, const std::string& guid) {
        switch (c.kind) {
            case No::Regist:
                return ApiController::Body<No::Regist>(
                    Req::Regist::RegistApiRequest::Make("9", "44OG44K544OI"));
            case No::Login:
                return ApiController::Body<No::Login>(gv_->CreateLoginRequest());
            case No::BoxFavoriteSet:
                return ApiController::Body<No::BoxFavoriteSet>(
                    Req::Box::BoxFavoriteSetApiRequest::Toggle("1", false));
            case No::PartyMemberChange:
                return ApiController::Body<No::PartyMemberChange>(
                    Req::Box::PartyMemberChangeApiRequest{"1", "2", "2"});
            case No::PartyNameSet:
                return ApiController::Body<No::PartyNameSet>(
                    Req::Box::PartyNameSetApiRequest::Make("1", "パーティ"));
            case No::DungeonList:
                return ApiController::Body<No::DungeonList>(
                    Req::Dungeon::DungeonListApiRequest{"1", "0", "0"});
            case No::StageStart:
                return ApiController::Body<No::StageStart>(
                    Req::Stage::stage_start_info::Make(1, 1, 0, 1, 0, 1));
            case No::StageResultReflect: {
                Req::Stage::ResultSendInfo result;
                result.stageseq = FromPayload(No::StageStart, "stageseq");
                result.rank = Req::Stage::ResultSendInfo::RankText(6);
                return ApiController::Body<No::StageResultReflect>(result);
            }
            // The sample's events on the event island: the guerrilla 101 inside its window on
            // the server clock, the hierarchy 102; each result settles its own start.
            case No::DungeonEventList:
                return ApiController::Body<No::DungeonEventList>(
                    Req::Dungeon::DungeonEventListApiRequest{5, 102});
            case No::GuerrillaStart:
                return ApiController::Body<No::GuerrillaStart>(
                    Req::Stage::stage_start_info::Make(5, 1, 101, 1, 0, 1));
            case No::HierarchyStart:
                return ApiController::Body<No::HierarchyStart>(
                    Req::Stage::stage_start_info::Make(5, 1, 102, 1, 0, 1));
            case No::GuerrillaResultReflect:
            case No::HierarchyResultReflect: {
                Req::Stage::ResultSendInfo result;
                result.stageseq = FromPayload(
                    c.kind == No::GuerrillaResultReflect ? No::GuerrillaStart : No::HierarchyStart,
                    "stageseq");
                result.rank = Req::Stage::ResultSendInfo::RankText(6);
                return c.kind == No::GuerrillaResultReflect
                           ? ApiController::Body<No::GuerrillaResultReflect>(result)
                           : ApiController::Body<No::HierarchyResultReflect>(result);
            }
            case No::SpecialLoginbonusGet: {
                // A bonus the sample home data lists; the server refuses unknown ones.
                Req::Home::SpecialLoginBonusGetRequestParam bonus;
                bonus.loginBonusSeq = 1;
                return ApiController::Body<No::SpecialLoginbonusGet>(bonus);
            }
            case No::PresentGet: {
                // The first waiting present (the bonuses received above put some there).
                const auto& list = payloads_[No::PresentData]["presentdata"];
                Req::Home::PresentGetApiRequest present;
                if (list.is_array() && !list.empty() && list[0].contains("presentseq"))
                    present.presentseq = list[0]["presentseq"].get<std::string>();
                return ApiController::Body<No::PresentGet>(present);
            }
            case No::GachaEnd: {
                // An ended slot to collect: grid 1, seeded through the control endpoint.
                nlohmann::json slot = {{"gridid", 1},
                                       {"expandtype", 1},
                                       {"status", "digging"},
                                       {"end", 0},
                                       {"heroes", nlohmann::json::array()}};
                server_->Control("POST", "account",
                                 {{"uid", guid}, {"state", {{"dig", {{"slots", {slot}}}}}}});
                Req::Gacha::GachaEndApiRequest end;
                end.gridid = "1";
                return ApiController::Body<No::GachaEnd>(end);
            }
            case No::GachaStart: {
                // One hero added to the account's box, sent to the free grid 1.
                nlohmann::json box = server_->Control("GET", "account?uid=" + guid)["state"]["box"];
                box.push_back({{"boxseq", "900"},
                               {"boxkind", "1"},
                               {"id", "1"},
                               {"lv", "1"},
                               {"favoriteflg", "0"}});
                server_->Control("POST", "account", {{"uid", guid}, {"state", {{"box", box}}}});
                return ApiController::Body<No::GachaStart>(
                    Req::Gacha::GachaStartApiRequest::Make(1, {"900"}, 0));
            }
            case No::BoxItemExchange: {
                // A bait of no party added to the account's box, converted.
                nlohmann::json box = server_->Control("GET", "account?uid=" + guid)["state"]["box"];
                box.push_back({{"boxseq", "901"},
                               {"boxkind", "3"},
                               {"id", "1"},
                               {"lv", "1"},
                               {"favoriteflg", "0"}});
                server_->Control("POST", "account", {{"uid", guid}, {"state", {{"box", box}}}});
                return ApiController::Body<No::BoxItemExchange>(
                    Req::Box::BoxItemExchangeApiRequest::Make({"901"}));
            }
            case No::GachaEstimate:
                // The estimate of an empty team for grid 1.
                return ApiController::Body<No::GachaEstimate>(
                    Req::Gacha::GachaEstimateApiRequest{"1", "[]"});
            case No::GachaPresentCheck:
                return ApiController::Body<No::GachaPresentCheck>(
                    Req::Gacha::GachaPresentCheckApiRequest{"1", "1", "1"});
            case No::GachaDraw: {
                // One draw of the first sample lottery; the server charges its own price.
                Req::Gacha::GachaDrawApiRequest draw;
                draw.gachaid = "1";
                draw.gachakind = "1";
                draw.gachanum = "1";
                draw.gold = "0";
                draw.silver = "0";
                draw.drawkey = "kind-answers";
                return ApiController::Body<No::GachaDraw>(draw);
            }
            case No::ShopBuy: {
                // A quote of the sample box-size item: a purchase would change the account.
                Qel::API::Request::Shop::ShopBuyApiRequest quote;
                quote.itemid = "3";
                quote.itemtype = "3";
                quote.buykind = "0";
                return ApiController::Body<No::ShopBuy>(quote);
            }
            case No::MissionGet: {
                // The login mission of the server's stand-in table, cleared by the login.
                Req::Mission::MissionGetRequestParam get;
                get.missionid = 1;
                return ApiController::Body<No::MissionGet>(get);
            }
            case No::BingoUpdate: {
                // The first card of the sample bingo event, made when bingo_data listed it.
                Qel::API::Request::Mission::BingoUpdateApiRequest update;
                update.cardId = 1;
                return ApiController::Body<No::BingoUpdate>(update);
            }
#if defined(QEL_DEBUG_TOOLS)
            case No::DebugAddItem: {
                // Ten silver stones; a gift of nothing is refused.
                Qel::API::RequestParam::Debug::DebugAddItemRequestParam add;
                add.itemid = "7002";
                add.itemkind = "7";
                add.itemnum = "10";
                return ApiController::Body<No::DebugAddItem>(add);
            }
            case No::DebugStageClear: {
                // The first stage, which the server knows; an unknown one is refused.
                Qel::API::RequestParam::Debug::DebugStageClearRequestParam clear;
                clear.landId = 1;
                clear.dungeonId = 1;
                clear.stageId = 1;
                return ApiController::Body<No::DebugStageClear>(clear);
            }
#endif
            case No::SynthesisReinforceExec: {
                // A composition bait for the box's first monster, and the power to pay for it.
                nlohmann::json box = payloads_[No::BoxData].value("boxlist", nlohmann::json::array());
                const std::string base = box.empty() ? "" : box[0].value("boxseq", "");
                box.push_back({{"boxseq", "990"}, {"boxkind", "3"}, {"id", "11"}, {"lv", "1"},
                               {"exp", "100"}, {"favoriteflg", "0"}});
                server_->Control("POST", "account",
                                 {{"uid", guid}, {"box", box}, {"status", {{"power", "1000"}}}});
                return ApiController::Body<No::SynthesisReinforceExec>(
                    Req::Synthesis::SynthesisReinforceExecApiRequest::Make(base, {"990"}));
            }
            case No::SynthesisEvolutionExec: {
                // Monster 1 at its level limit with the two baits of its first route.
                // Whole entries, copied from the box's first, as other kinds read every field.
                nlohmann::json box = server_->Control("GET", "account?uid=" + guid)["state"]["box"];
                const auto entry = [&](const char* seq, const char* kind, const char* id,
                                       const char* lv) {
                    nlohmann::json e = box[0];
                    e.update({{"boxseq", seq}, {"boxkind", kind}, {"id", id}, {"lv", lv},
                              {"lvlimit", "10"}, {"partyflg", "0"}, {"favoriteflg", "0"}});
                    return e;
                };
                box.push_back(entry("980", "2", "1", "10"));
                box.push_back(entry("981", "3", "1", "1"));
                box.push_back(entry("982", "3", "11", "1"));
                server_->Control("POST", "account",
                                 {{"uid", guid}, {"box", box}, {"status", {{"power", "5000"}}}});
                Req::Synthesis::SynthesisEvolutionExecApiRequest evolve;
                evolve.boxseq = "980";
                evolve.evolutionno = "0";
                return ApiController::Body<No::SynthesisEvolutionExec>(evolve);
            }
            case No::SynthesisInheritanceEstimate:
                SeedInheritanceMaterial(guid);
                return ApiController::Body<No::SynthesisInheritanceEstimate>(
                    Req::Synthesis::SynthesisInheritanceEstimateApiRequest::Make("1", {"901"}));
            case No::SynthesisInheritanceExec:
                return ApiController::Body<No::SynthesisInheritanceExec>(
                    Req::Synthesis::SynthesisInheritanceExecApiRequest::Make("1", {"901"}));
            case No::TutorialUpdate:
                return ApiController::Body<No::TutorialUpdate>(
                    Req::Account::TutorialUpdateRequestParam::Sub(1));
            case No::UserNameChange:
                return ApiController::Body<No::UserNameChange>(
                    Req::Account::UserNameChangeApiRequest::Make("まおう"));
            case No::TransferCodeIssue:
                return ApiController::Body<No::TransferCodeIssue>(
                    Req::Account::TransferCodeIssueApiRequest{gv_->GetPlayerUID(), "pass1234"});
            case No::TransferCodeVerify:
                return ApiController::Body<No::TransferCodeVerify>(
                    Req::Account::TransferCodeVerifyApiRequest{
                        guid, "pass1234", FromPayload(No::TransferCodeIssue, "transfercode")});
            // The rankings answer only the session's own pid, here of the hierarchy event.
            case No::HierarchyRankingNear:
                return OwnRanking<No::HierarchyRankingNear>();
            case No::HierarchyRankingTop:
                return OwnRanking<No::HierarchyRankingTop>();
            case No::HierarchyRankingPrev:
                return OwnRanking<No::HierarchyRankingPrev>();
            case No::HierarchyRankingNext:
                return OwnRanking<No::HierarchyRankingNext>();
            case No::HierarchyRewardInfo:
                return OwnRanking<No::HierarchyRewardInfo>();
            default:
                return c.defaultBody();
        }
    }

    // Skill inheritance takes a material the account lacks: a second monster of the first
    // member's species, outside the party and unlocked, and the power it costs.
    void SeedInheritanceMaterial(const std::string& guid) {
        nlohmann::json held = server_->Control("GET", "account?uid=" + guid)["state"];
        nlohmann::json box = held["box"];
        nlohmann::json extra = box[0];
        extra["boxseq"] = "901";
        extra["partyflg"] = "0";
        extra["favoriteflg"] = "0";  // the favourite kind locked the first member
        box.push_back(extra);
        nlohmann::json status = held["status"];
        status["power"] = "1000000";
        server_->Control("POST", "account",
                         {{"uid", guid}, {"state", {{"box", box}, {"status", status}}}});
    }

    template <No K>
    Body OwnRanking() {
        C::RequestOf<K> r;
        r.eventId = 102;
        r.pid = FromPayload(No::Login, "pid");
        return ApiController::Body<K>(r);
    }
};

TEST_F(KindAnswers, EveryKindsRegisteredClassParsesTheLocalServersAnswer) {
    StartSession();
    const std::string guid = gv_->GetPlayerGUID();
    for (const KindCase& c : EveryKindSentByTheEntry()) {
        const std::string path(*ApiName::GetName(c.kind));
        SCOPED_TRACE(path);
        if (c.kind == No::None) continue;  // sends nothing
        int calls = 0;
        bool ofItsClass = false;
        std::string className, code;
        C::ApiCallback record = [&](ResultBase* r) {
            ++calls;
            if (!r) return;
            ofItsClass = c.isKindsClass(r);
            className = std::string(r->ClassName());
            code = r->CodeText();
            if (r->data) payloads_[c.kind] = nlohmann::json::parse(*r->data, nullptr, false);
        };
        const Body body = BodyFor(c, guid);
        const bool sent = c.kind == No::Regist
                              ? ApiController::SendApi(c.kind, guid, body, record, true)
                              : ApiController::SendApi(c.kind, body, record, true);
        ASSERT_TRUE(sent);
        ASSERT_TRUE(StepUntil([&] { return calls > 0; })) << "no answer";
        EXPECT_TRUE(ofItsClass) << "answered into " << className;
        EXPECT_EQ(className, *ApiName::GetResponseClass(c.kind));
        EXPECT_EQ(code, "0000");
        EXPECT_FALSE(Dialog().IsDisplay());
        if (Dialog().IsDisplay()) Dialog().Hide();
        h_.Step(5);
    }
}

}  // namespace
}  // namespace apitest
