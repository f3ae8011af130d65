// Every request record as the server compares it, byte for byte: key order, numbers as
// texts or JSON numbers, lists as JSON texts inside the JSON, typed names as Base64.
#include <gtest/gtest.h>

#include "api/messages/AccountMessages.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/DebugMessages.h"
#include "api/messages/DungeonMessages.h"
#include "api/messages/GachaMessages.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/MissionMessages.h"
#include "api/messages/ShopMessages.h"
#include "api/messages/StageMessages.h"
#include "api/messages/SynthesisMessages.h"

namespace {

using Qel::JsonMapper;
namespace Req = Qel::API::Request;

// Whole strings are compared, so moving a field in a record breaks the match as surely as a wrong
// value. The name given to this Make comes out unchanged, already encoded by the caller, unlike
// UserNameChangeApiRequest::Make below, which does its own encoding. Make also fills arealocate
// with "1".
TEST(RequestGolden, RegistrationAndLogin) {
    EXPECT_EQ(JsonMapper::ToJson(Req::Regist::RegistApiRequest::Make("9", "44Oe44Kq44Km")),
              R"({"platformtype":"9","arealocate":"1","sName":"44Oe44Kq44Km"})");
    // The record is filled by position, so its field order is both the initialiser order and the
    // key order. The empty snsid is still written as "" instead of being dropped, and appversion
    // goes out as a number beside the text language.
    Req::Login::LoginApiRequest login{"tok", "", "1", 1000004};
    EXPECT_EQ(JsonMapper::ToJson(login),
              R"({"pushdeviceid":"tok","snsid":"","language":"1","appversion":1000004})");
}

// Make takes integers in key order and turns each into a text: 2, 3, 0, 4, 2, 5 become landid "2"
// through partyno "5". The result record instead mixes texts and real JSON numbers, so changing a
// field's type changes the bytes.
TEST(RequestGolden, StageStartAndBattleResult) {
    // A dark stage sends its difficulty number itself.
    EXPECT_EQ(
        JsonMapper::ToJson(Req::Stage::stage_start_info::Make(2, 3, 0, 4, 2, 5)),
        R"({"landid":"2","dungeonid":"3","eventid":"0","stageid":"4","darkstageflg":"2","partyno":"5"})");

    using Req::Stage::CatchHeroInfo;
    using Req::Stage::ResultSendInfo;
    ResultSendInfo r;
    r.stageseq = "991";
    r.score = 12345;
    r.combo = 7;
    r.rank = ResultSendInfo::RankText(5);
    // The argument is divided by a thousand and cut, not rounded: 83999 gives 83, where rounding
    // would give 84.
    r.time = ResultSendInfo::TimeSeconds(83'999);
    // The ratios are floats printed with 15 significant digits. 0.5f is exact, but 0.1f shows its
    // nearest float value as 0.100000001490116, so storing the ratio as a double or printing fewer
    // digits would change the text.
    r.herolist = ResultSendInfo::HeroListText({CatchHeroInfo{101, 0.5f, 0.1f}});
    r.spawnmonsternum = 3;
    r.skillusenum = 1;
    r.nutrientBreakNum = 0;
    EXPECT_EQ(
        JsonMapper::ToJson(r),
        R"({"stageseq":"991","score":12345,"combo":7,"rank":"ResultRank_S","time":83,)"
        R"("herolist":"[{\"heroid\":101,\"getratio\":0.5,\"gettreasureratio\":0.100000001490116}]",)"
        R"("spawnmonsternum":3,"skillusenum":1,"nutrientBreakNum":0})");
    // With no heroes caught the text is an empty JSON array, not an empty string.
    EXPECT_EQ(ResultSendInfo::HeroListText({}), "[]");
}

TEST(RequestGolden, RankTexts) {
    // The position in this array is the rank number, so the order of the names is part of what is
    // tested.
    const char* names[] = {"Z",
                           "ResultRank_D",
                           "ResultRank_C",
                           "ResultRank_B",
                           "ResultRank_A",
                           "ResultRank_S",
                           "ResultRank_SS"};
    for (int rank = 0; rank <= 6; ++rank)
        EXPECT_EQ(Req::Stage::ResultSendInfo::RankText(rank), names[rank]);
    // Numbers on both sides of 0 to 6 fall back to "Z", the same text as rank 0.
    EXPECT_EQ(Req::Stage::ResultSendInfo::RankText(7), "Z");
    EXPECT_EQ(Req::Stage::ResultSendInfo::RankText(-1), "Z");
}

TEST(RequestGolden, ListsTravelAsJsonTexts) {
    // Each sequence text is wrapped in an object with the single key boxseq, and the order of the
    // vector is kept. The quotes inside are escaped because the whole array is itself a string
    // value.
    const std::vector<std::string> three{"11", "12", "13"};
    EXPECT_EQ(JsonMapper::ToJson(Req::Box::BoxItemExchangeApiRequest::Make(three)),
              R"({"itemlist":"[{\"boxseq\":\"11\"},{\"boxseq\":\"12\"},{\"boxseq\":\"13\"}]"})");
    EXPECT_EQ(
        JsonMapper::ToJson(Req::Synthesis::SynthesisReinforceExecApiRequest::Make("5", {"6"})),
        R"({"monsterseq":"5","itemlist":"[{\"boxseq\":\"6\"}]"})");
    EXPECT_EQ(JsonMapper::ToJson(
                  Req::Synthesis::SynthesisInheritanceExecApiRequest::Make("5", {"7", "8"})),
              R"({"monsterseq":"5","itemlist":"[{\"boxseq\":\"7\"},{\"boxseq\":\"8\"}]"})");
    // The grid number 2 becomes a text while recipeID stays a number, and a recipe of 0 is still
    // written.
    EXPECT_EQ(JsonMapper::ToJson(Req::Gacha::GachaStartApiRequest::Make(2, {"40"}, 0)),
              R"({"gridid":"2","herolist":"[{\"boxseq\":\"40\"}]","recipeID":0})");
    // An empty hero list keeps its key and sends "[]".
    EXPECT_EQ(JsonMapper::ToJson(Req::Gacha::GachaEstimateApiRequest::Make(2, {})),
              R"({"gridid":"2","herolist":"[]"})");
}

TEST(RequestGolden, TypedNamesAreBase64OfUtf8) {
    // The three names cover the padding cases: nine UTF-8 bytes need none, the four of "Maou" end
    // in "==", and the two of "é" end in "=". The "+" in the first result belongs to the standard
    // Base64 alphabet, not the URL one.
    EXPECT_EQ(JsonMapper::ToJson(Req::Account::NgwordCheckApiRequest::Make("まおう")),
              R"({"word":"44G+44GK44GG"})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Account::UserNameChangeApiRequest::Make("Maou")),
              R"({"sName":"TWFvdQ=="})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Box::PartyNameSetApiRequest::Make("2", "é")),
              R"({"partyno":"2","partyname":"w6k="})");
}

TEST(RequestGolden, BoxPartyHomeAndDungeon) {
    EXPECT_EQ(JsonMapper::ToJson(Req::Box::BoxDataApiRequest::MonsterRoom()),
              R"({"boxkind":"1","blocktype":"0"})");
    // The toggle sends the opposite of the current mark.
    EXPECT_EQ(JsonMapper::ToJson(Req::Box::BoxFavoriteSetApiRequest::Toggle("9", true)),
              R"({"monsterseq":"9","favorite":"0"})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Box::PartyMemberChangeApiRequest{"1", "3", "77"}),
              R"({"partyno":"1","orderno":"3","boxseq":"77"})");
    // A request without fields is still an object, not null or an empty text.
    EXPECT_EQ(JsonMapper::ToJson(Req::Home::DecoDataApiRequest{}), "{}");
    // Two equal ids send 0, and otherwise the first argument is sent: (1011, 1011) gives 0 and
    // (1012, 1011) gives 1012. Swapping the arguments would send 1011 in the second case.
    EXPECT_EQ(JsonMapper::ToJson(Req::Home::DecoSetApiRequest::Make(1011, 1011)),
              R"({"decoId":0})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Home::DecoSetApiRequest::Make(1012, 1011)),
              R"({"decoId":1012})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Home::SpecialLoginBonusGetRequestParam{4}),
              R"({"loginBonusSeq":4})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Home::PresentGetApiRequest{"p1"}), R"({"presentseq":"p1"})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Dungeon::DungeonListApiRequest{"3", "0", "1"}),
              R"({"landid":"3","darkstageflg":"0","datakind":"1"})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Dungeon::DungeonEventListApiRequest{90, 12}),
              R"({"landId":90,"eventId":12})");
}

TEST(RequestGolden, AccountAndTutorial) {
    // The key passward is part of the expected bytes, so renaming the field would change the
    // request.
    EXPECT_EQ(JsonMapper::ToJson(Req::Account::TransferCodeVerifyApiRequest{"u1", "pw", "123"}),
              R"({"uid":"u1","passward":"pw","transfercode":"123"})");
    // Main fixes the kind at "0" and puts its argument in progress, while Sub puts its argument in
    // the kind.
    EXPECT_EQ(JsonMapper::ToJson(Req::Account::TutorialUpdateRequestParam::Main(12)),
              R"({"tutorialkind":"0","progress":"12"})");
    // A sub-tutorial sends an empty progress, not "0".
    EXPECT_EQ(JsonMapper::ToJson(Req::Account::TutorialUpdateRequestParam::Sub(3)),
              R"({"tutorialkind":"3","progress":""})");
}

TEST(RequestGolden, MissionAndRanking) {
    EXPECT_EQ(JsonMapper::ToJson(Req::Mission::MissionGetRequestParam{15}), R"({"missionid":15})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Mission::MissionGetElseAllRequestParam{2}),
              R"({"missiontype":2})");
    // Despite the double braces the JSON stays flat, with eventId and pid at the top level. The
    // next request adds offsetScore after the same two keys.
    EXPECT_EQ(JsonMapper::ToJson(Req::Mission::HierarchyRankingTopApiRequest{{5, "700"}}),
              R"({"eventId":5,"pid":"700"})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Mission::HierarchyRankingNextApiRequest{{5, "700", 1200}}),
              R"({"eventId":5,"pid":"700","offsetScore":1200})");
    EXPECT_EQ(JsonMapper::ToJson(Req::Mission::BingoUpdateApiRequest{3}), R"({"cardId":3})");
}

#if defined(QEL_DEBUG_TOOLS)
TEST(RequestGolden, DebugRecords) {
    namespace Dbg = Qel::API::RequestParam::Debug;
    // The parts of the time are joined without zero padding, so month 3 is "3" and not "03".
    EXPECT_EQ(JsonMapper::ToJson(Dbg::DebugSetFreezeTimeRequestParam::Freeze(2016, 3, 5, 7, 8, 9)),
              R"({"freezeTime":"2016-3-5 7:8:9"})");
    // Clearing writes an explicit null; leaving the key out or sending "" would be a different
    // request.
    EXPECT_EQ(JsonMapper::ToJson(Dbg::DebugSetFreezeTimeRequestParam::Clear()),
              R"({"freezeTime":null})");
    EXPECT_EQ(JsonMapper::ToJson(Dbg::DebugAddItemRequestParam{"1", "7", "100"}),
              R"({"itemid":"1","itemkind":"7","itemnum":"100"})");
    EXPECT_EQ(JsonMapper::ToJson(Dbg::DebugSetOffsetSecRequestParam{-3600}),
              R"({"offsetSec":-3600})");
    EXPECT_EQ(JsonMapper::ToJson(Dbg::DebugStageClearRequestParam{1, 2, 3}),
              R"({"landId":1,"dungeonId":2,"stageId":3})");
}
#endif

}  // namespace
