// Answers parsed through the response registry, as the presenter does: which keys each
// class takes, what an absent key leaves, and which classes keep the envelope's code.
#include <gtest/gtest.h>

#include "api/ApiKind.h"
#include "api/ApiResponse.h"
#include "api/ApiTestSupport.h"
#include "api/ResponseRegistry.h"
#include "api/messages/AccountMessages.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/GachaMessages.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/MissionMessages.h"
#include "api/messages/StageMessages.h"

namespace {

using Qel::API::Response::ApiResponse;
using Qel::API::Response::ResponseRegistry;
using Qel::API::Response::ResultBase;
namespace Resp = Qel::API::Response;

// The response object of the class after the envelope with that payload.
std::unique_ptr<ResultBase> Parse(std::string_view className,
                                  const std::optional<std::string>& payload,
                                  std::string* error = nullptr) {
    // The class is chosen by name at run time, so the caller gets only the base type and uses As
    // or a cast to reach the record. The envelope code is "0000" throughout, which lets the tests
    // tell it from a code inside the payload.
    auto r = ResponseRegistry::Instance().Create(className);
    auto status = r->LoadFromJsonString(apitest::Envelope("0000", payload), apitest::kKey);
    if (!status) {
        // The error text is written only on failure and only if the caller asked for it; on
        // success the string is left as it was.
        if (error) *error = status.error();
        return nullptr;
    }
    return r;
}

// P must be the record type of the class name given to Parse. A mismatch is reported but does not
// stop the function, because ASSERT macros cannot be used where a value is returned. The reference
// points into the object that r owns, so r must outlive it.
template <class P>
const P& As(const std::unique_ptr<ResultBase>& r) {
    auto* typed = dynamic_cast<ApiResponse<P>*>(r.get());
    EXPECT_NE(typed, nullptr);
    return typed->Record();
}

TEST(ResponseParse, EveryKindsClassIsRegistered) {
    using Qel::API::Controller::ApiName;
    for (auto kind : ApiName::Kinds()) {
        const auto cls = ApiName::GetResponseClass(kind);
        // Two results are told apart here: no value means the kind is unknown to the table and
        // fails the test, while an empty name is accepted as a kind without a response class and
        // skipped.
        ASSERT_TRUE(cls);
        if (cls->empty()) continue;
        EXPECT_TRUE(ResponseRegistry::Instance().IsRegistered(*cls)) << *cls;
        // Comparing ClassName with the registered name catches a class entered under another
        // class's name, which IsRegistered alone would not show.
        EXPECT_EQ(ResponseRegistry::Instance().Create(*cls)->ClassName(), *cls);
    }
}

TEST(ResponseParse, AbsentListStaysAbsentAndEmptyStaysEmpty) {
    // Optional fields keep three inputs apart or together: a missing key leaves no value, [] gives
    // a list of size zero, and null counts as missing.
    auto absent = Parse("BoxDataApiResponse", R"({"maxbox":"50"})");
    ASSERT_TRUE(absent);
    EXPECT_FALSE(As<Resp::Box::BoxDataApiResponse>(absent).boxlist.has_value());
    auto empty = Parse("BoxDataApiResponse", R"({"boxlist":[]})");
    ASSERT_TRUE(empty);
    ASSERT_TRUE(As<Resp::Box::BoxDataApiResponse>(empty).boxlist.has_value());
    EXPECT_TRUE(As<Resp::Box::BoxDataApiResponse>(empty).boxlist->empty());
    // The null list does not fail the parse, and getedNum beside it is still read as 3.
    auto nulled = Parse("CollectionMonsterDataApiResponse", R"({"getedNum":3,"monsterIds":null})");
    ASSERT_TRUE(nulled);
    EXPECT_EQ(As<Resp::Box::CollectionMonsterDataApiResponse>(nulled).getedNum, 3);
    EXPECT_FALSE(As<Resp::Box::CollectionMonsterDataApiResponse>(nulled).monsterIds.has_value());
}

TEST(ResponseParse, ConstructorDefaultsSurviveMissingKeys) {
    auto info = Parse("GachaInfoApiResponse", R"({"speciallist":[{"gachaid":"4"}]})");
    ASSERT_TRUE(info);
    const auto& g = As<Resp::Gacha::GachaInfoApiResponse>(info);
    // These fields start out holding "" or an empty list, and parsing leaves them alone when their
    // key is missing. Callers therefore see a value here, unlike boxlist in the test above.
    EXPECT_EQ(g.boxfullflg, std::optional<std::string>(""));
    EXPECT_EQ(g.bannername, std::optional<std::string>(""));
    ASSERT_TRUE(g.normallist);
    EXPECT_TRUE(g.normallist->empty());
    ASSERT_EQ(g.speciallist->size(), 1u);
    // The same holds for records inside a list: an entry that brought only gachaid still has gold1
    // as "" and an itemlist.
    EXPECT_EQ((*g.speciallist)[0].gold1, std::optional<std::string>(""));
    ASSERT_TRUE((*g.speciallist)[0].itemlist);

    auto end = Parse("GachaEndApiResponse", R"({"recipeID":3})");
    ASSERT_TRUE(end);
    const auto& e = As<Resp::Gacha::GachaEndApiResponse>(end);
    EXPECT_TRUE(e.playerinfo.has_value());
    EXPECT_EQ(e.digseq, std::optional<std::string>(""));
    // The answer held only recipeID, so false comes from the defaults.
    EXPECT_FALSE(e.GetBoxtLimitOver());
    EXPECT_EQ(e.recipeID, 3);
}

TEST(ResponseParse, GachaInfoNeverTakesTheAnswersEffectAmounts) {
    auto info =
        Parse("GachaInfoApiResponse",
              R"({"shortening_effectnum":"30","rewardup_effectnum":"2","maxnormallist":"4"})");
    ASSERT_TRUE(info);
    const auto& g = As<Resp::Gacha::GachaInfoApiResponse>(info);
    // Both keys are in the answer, yet the fields keep their starting "". The limit read below as
    // 4 shows that the same payload was parsed.
    EXPECT_EQ(g.shortening_effectnum, std::optional<std::string>(""));
    EXPECT_EQ(g.rewardup_effectnum, std::optional<std::string>(""));
    EXPECT_EQ(g.GetMaxNormalList(), 4);
}

// The payload's result and code compete with the envelope's. The table shows three outcomes: both
// replaced, only result replaced, or neither, in which case "OK" and "0000" remain from the
// envelope.
TEST(ResponseParse, WhichClassesTakeThePayloadsResultAndCode) {
    const std::string payloadWithCode = R"("result":"payload","code":"7777")";
    const struct {
        const char* cls;
        // Each body is appended after the two shared members, so one that is not empty has to
        // begin with a comma.
        const char* body;
        const char* result;
        const char* code;
    } cases[] = {
        {"BoxDataApiResponse", "", "payload", "7777"},
        {"DecoDataApiResponse", R"(,"decoDetails":[])", "OK", "0000"},
        {"MissionDataApiResponse", R"(,"dataMissions":[])", "payload", "0000"},
        {"MissionGetElseallApiResponse", R"(,"itemlist":[])", "payload", "0000"},
        {"HierarchyRewardInfoApiResponse", R"(,"rewardSendDate":"d")", "OK", "0000"},
        {"HierarchyRankingTopApiResponse", "", "payload", "7777"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        auto r = Parse(c.cls, "{" + payloadWithCode + c.body + "}");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, std::optional<std::string>(c.result));
        EXPECT_EQ(r->code, std::optional<std::string>(c.code));
    }
}

TEST(ResponseParse, EnvelopeOnlyClassesNeedNoPayload) {
    // This class succeeds with no payload at all, while the next one needs a payload even though
    // it too answers a set request, and its failure must carry a message.
    EXPECT_TRUE(Parse("DecoSetApiResponse", std::nullopt));
    std::string error;
    EXPECT_FALSE(Parse("BoxFavoriteSetApiResponse", std::nullopt, &error));
    EXPECT_FALSE(error.empty());
}

TEST(ResponseParse, WrongJsonTypesFailTheWholeParse) {
    std::string error;
    // Numbers are not converted to texts: maxbox expects "50", so 50 fails, and the message names
    // the key to make the cause traceable.
    EXPECT_FALSE(Parse("BoxDataApiResponse", R"({"maxbox":50})", &error));
    EXPECT_NE(error.find("maxbox"), std::string::npos) << error;
    // The check also reaches list elements, where a text is refused in place of a number.
    EXPECT_FALSE(Parse("CollectionHeroDataApiResponse", R"({"heroIds":["1"]})"));
    // A payload that is an array cannot fill a record, so it fails as well.
    EXPECT_FALSE(Parse("PartyListApiResponse", R"([1,2])"));
}

TEST(ResponseParse, DerivedKindsParseLikeTheirBase) {
    const std::string start =
        R"({"stageseq":"s1","defense_factor":"1.5","herolist":[{"heroid":"9"}],"monsters":[{"monsterID":40,"attack":1,"lv":2,"plus":3}]})";
    for (const char* cls :
         {"StageStartApiResponse", "GuerrillaStartApiResponse", "HierarchyStartApiResponse"}) {
        SCOPED_TRACE(cls);
        auto r = Parse(cls, start);
        ASSERT_TRUE(r);
        // Casting to the shared base shows that the guerrilla and hierarchy classes can be handled
        // by code written for the plain stage start. The pointer is borrowed from r.
        auto* s = dynamic_cast<Resp::Stage::StageStartApiResponse*>(r.get());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->stageseq, std::optional<std::string>("s1"));
        ASSERT_EQ(s->herolist->size(), 1u);
        EXPECT_EQ((*s->monsters)[0].plus, 3);
    }
    const std::string result =
        R"({"herocollectmax":"120","item":[{"itemid":"1"}],"boxlist":{"maxbox":"50","num":"52"},"finalScore":900,"firstClearRewards":[{"itemKind":7,"itemId":1,"itemNum":50,"isPresent":0}]})";
    for (const char* cls : {"StageResultReflectApiResponse", "GuerrillaResultReflectApiResponse",
                            "HierarchyResultReflectApiResponse"}) {
        SCOPED_TRACE(cls);
        auto r = Parse(cls, result);
        ASSERT_TRUE(r);
        auto* c = dynamic_cast<Resp::Common::CommonResultReflectBaseApiResponse*>(r.get());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetHeroCollectMax(), 120);
        // With maxbox "50" and num "52" the answer is 55, so the getter computes a count and
        // returns neither field as it stands.
        EXPECT_EQ(c->boxlist->GetCalculateMostBoxCount(), 55);
        EXPECT_EQ(c->finalScore, 900);
        // The reward text joins kind, id, number and present flag with underscores between two
        // bars, so 7, 1, 50 and 0 give |7_1_50_0|.
        EXPECT_EQ((*c->firstClearRewards)[0].ConvertString(), "|7_1_50_0|");
        EXPECT_FALSE(c->IsExistRecipeRelease());
    }
}

TEST(ResponseParse, SessionAndHomeRecordsReadNestedRecords) {
    auto home = Parse(
        "HomeDataApiResponse",
        R"({"playerinfo":{"lv":"5","name":"TWFvdQ=="},"loginbonus":{"days":"2","list":[{"day":"1"},{"day":"2","itemid":"9"}]},)"
        R"("monsterlist":{"monsterlist":[{"boxseq":"1","monsterlv":"3"}]},"missioncnt":4,"plusIncreasePercent":15})");
    ASSERT_TRUE(home);
    const auto& h = As<Resp::Home::HomeDataApiResponse>(home);
    // The name travels as Base64 and is decoded by the getter, not while parsing.
    EXPECT_EQ(h.playerinfo->GetPlayerName(), "Maou");
    // The days value "2" leads to the entry for day "2", whose itemid is "9"; the first entry has
    // no itemid.
    ASSERT_NE(h.loginbonus->GetTodayBonus(), nullptr);
    EXPECT_EQ(h.loginbonus->GetTodayBonus()->itemid, std::optional<std::string>("9"));
    // The calculated level counts from zero, so a monsterlv of "3" gives 2.
    EXPECT_EQ((*h.monsterlist->monsterlist)[0].GetCaluculateLevel(), 2);
    EXPECT_EQ(h.missioncnt, 4);
    EXPECT_FALSE(h.openEventInfos.has_value());
}

TEST(ResponseParse, AccountAnswers) {
    auto url = Parse("NoticeGetUrlApiResponse", R"({"url":"aHR0cHM6Ly9leGFtcGxlLmNvbS9uZXdz"})");
    ASSERT_TRUE(url);
    EXPECT_EQ(As<Resp::Account::NoticeGetUrlApiResponse>(url).GetURL(), "https://example.com/news");
    // Text that is not Base64 does not fail the parse, since the field is just a string at that
    // point. Only GetURL finds the problem, and it answers with no value.
    auto bad = Parse("NoticeGetUrlApiResponse", R"({"url":"%%%"})");
    ASSERT_TRUE(bad);
    EXPECT_EQ(As<Resp::Account::NoticeGetUrlApiResponse>(bad).GetURL(), std::nullopt);

    // The codes arrive as bare JSON numbers and must come back digit for digit. 2147483648 is one
    // more than a signed 32-bit integer holds, and 9007199254740993 is 2^53 + 1, which a double
    // cannot represent, so reading through either type would alter a code.
    for (const char* code : {"123456789", "2147483648", "9007199254740993"}) {
        SCOPED_TRACE(code);
        auto issue = Parse("TransferCodeIssueApiResponse",
                           std::string(R"({"transfercode":)") + code + "}");
        ASSERT_TRUE(issue);
        EXPECT_EQ(As<Resp::Account::TransferCodeIssueApiResponse>(issue).GetTransferCodeText(),
                  code);
    }
}

}  // namespace
