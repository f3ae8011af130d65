// A battle's result kept beside the unsent-result marker, sent again against the local game
// server: accepted once however often it arrives, dropped when the server can never accept
// it, and kept through a transport failure until its Retry gets the first answer.
#include "ApiTestSupport.h"
#include "LocalGameServer.h"
#include "LocalServerFixture.h"
#include "api/StoredResultReport.h"
#include "api/messages/StageMessages.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"

namespace apitest {
namespace {

using Qel::API::Controller::ApiController;
using Qel::API::Controller::ApiKind;
using Qel::API::Controller::StoredResultReport;
using No = ApiKind::No;
namespace Stage = Qel::API::Request::Stage;

class StoredResultReportFlow : public LocalServerFixture {
protected:
    // A stage start of stage 1-1 with the party; its stage sequence.
    std::string StartStage(int party = 1) {
        std::string seq;
        bool answered = false;
        EXPECT_TRUE(ApiController::Send<No::StageStart>(
            Stage::stage_start_info::Make(1, 1, 0, 1, 0, party),
            [&](Qel::API::Response::Stage::StageStartApiResponse& r) {
                answered = true;
                seq = r.stageseq.value_or("");
            },
            [&] { answered = true; }));
        EXPECT_TRUE(StepUntil([&] { return answered; }));
        return seq;
    }
    static std::string Body(const std::string& seq) {
        Stage::ResultSendInfo info;
        info.stageseq = seq;
        info.score = 4321;
        info.combo = 5;
        info.rank = Stage::ResultSendInfo::RankText(5);
        info.time = 80;
        info.herolist = "[]";
        return Qel::JsonMapper::ToJson(info);
    }
    // Sends the kept report again; true once the road went on.
    bool Resend(int frames = 3000) {
        bool done = false;
        StoredResultReport::ResendStored([&] { done = true; });
        return StepUntil([&] { return done; }, frames);
    }
    // No dialog and nothing kept: the next road goes on at once and sends nothing.
    void ExpectSettledQuietly() {
        EXPECT_FALSE(Dialog().IsDisplay());
        EXPECT_FALSE(Kept());
        server_->ClearLog();
        ASSERT_TRUE(Resend(1));
        EXPECT_TRUE(server_->Paths().empty());
    }
    nlohmann::json Account() {
        return server_->Control("GET", "account?uid=itest-guid-0001")["state"];
    }
    std::string Exp() { return Account()["status"]["exp"].get<std::string>(); }
    bool Kept() {
        return Qel::LocalStorage::HasKeyPlayerPrefs(Qel::LocalStorageKeys::GetPuzzleGameEnd()) ||
               Qel::LocalStorage::HasKeyPlayerPrefs(Qel::LocalStorageKeys::GetPuzzleGameEndBody());
    }
};

TEST_F(StoredResultReportFlow, AKeptReportIsSentOnceAndClearedWithItsMarker) {
    StartSession();
    const std::string seq = StartStage();
    ASSERT_FALSE(seq.empty());
    const std::string expBefore = Exp();
    StoredResultReport::Store(No::StageResultReflect, Body(seq));
    server_->ClearLog();
    ASSERT_TRUE(Resend());
    const auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["path"], "stage_result_reflect");
    EXPECT_EQ(requests[0]["json"], Body(seq));  // byte for byte as it was kept
    EXPECT_EQ(requests[0]["code"], "0000");
    ExpectSettledQuietly();
    EXPECT_NE(Exp(), expBefore);
    EXPECT_EQ(Account()["clears"]["1_1_1"]["hiscore"], 4321);
}

TEST_F(StoredResultReportFlow, AReportOfAReplacedBattleIsDroppedWithoutADialog) {
    StartSession();
    const std::string replaced = StartStage();
    // Another body: the same one again would be that battle's start retried.
    StartStage(2);
    StoredResultReport::Store(No::StageResultReflect, Body(replaced));
    server_->ClearLog();
    ASSERT_TRUE(Resend());
    EXPECT_EQ(server_->Requests().at(0)["code"], "2003");
    ExpectSettledQuietly();
}

TEST_F(StoredResultReportFlow, MaintenanceKeepsTheReportBehindItsDialog) {
    StartSession();
    const std::string seq = StartStage();
    StoredResultReport::Store(No::StageResultReflect, Body(seq));
    ASSERT_TRUE(server_
                    ->Control("POST", "faults",
                              {{"path", "stage_result_reflect"},
                               {"kind", "code"},
                               {"code", "9000"},
                               {"resultMessage", "メンテナンス中"}})
                    .is_object());
    bool done = false;
    StoredResultReport::ResendStored([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return Dialog().IsDisplay(); }));
    EXPECT_FALSE(done);
    EXPECT_TRUE(Kept()) << "a report turned away by maintenance is not refused";
}

TEST_F(StoredResultReportFlow, AnUnreadableAnswerKeepsTheReportAndItsRetryGetsTheFirstAnswer) {
    StartSession();
    const std::string seq = StartStage();
    const std::string expBefore = Exp();
    StoredResultReport::Store(No::StageResultReflect, Body(seq));
    // Granted by the server, but the client cannot read the answer.
    ASSERT_TRUE(
        server_
            ->Control("POST", "faults", {{"path", "stage_result_reflect"}, {"kind", "wrong_key"}})
            .is_object());
    bool done = false;
    StoredResultReport::ResendStored([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return Dialog().IsEnableButton(); }));
    EXPECT_FALSE(done);
    EXPECT_TRUE(Kept());
    const std::string expGranted = Exp();
    EXPECT_NE(expGranted, expBefore);

    Dialog().OnButtonRetry();
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_FALSE(Kept());
    EXPECT_EQ(Exp(), expGranted);  // one grant
    const auto requests = server_->Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.back()["code"], "0000");
}

}  // namespace
}  // namespace apitest
