// A request-layer fixture against the local game server: one server process per test with
// its own data folder, and the session's start (registration and login) as the title
// makes it, through the typed request entry.
#pragma once

#include "ApiTestSupport.h"
#include "LocalGameServer.h"
#include "api/SessionResponses.h"
#include "api/messages/AccountMessages.h"
#include "support/TempDir.h"

namespace apitest {

class LocalServerFixture : public ApiFixture {
protected:
    virtual bool Https() const { return false; }
    // The server's debug profile (the "debug_*" kinds answer only with it).
    virtual bool DebugKinds() const { return false; }

    void SetUp() override {
        serverDir_ = serverTemp_ / "server";
        server_ = std::make_unique<LocalGameServer>(serverDir_, Https(), std::filesystem::path(),
                                                     DebugKinds());
        ASSERT_TRUE(server_->Ok()) << "the local server did not start";
        Prepare(server_->Api(), server_->Ca());
    }
    void TearDown() override {
        ApiFixture::TearDown();
        server_.reset();
        std::filesystem::remove_all(serverDir_);
    }

    // Registration and login, as the title scene makes them.
    void StartSession() {
        using No = Qel::API::Controller::ApiKind::No;
        using Qel::API::Controller::ApiController;
        const std::string guid = "itest-guid-0001";
        int calls = 0;
        std::string uid;
        ASSERT_TRUE(ApiController::Send<No::Regist>(
            Qel::API::Request::Regist::RegistApiRequest::Make("9", "44OG44K544OI"),
            [&](Qel::API::Response::Regist::RegistApiResponse& r) {
                ++calls;
                uid = r.uid.value_or("");
            },
            [&] { ++calls; }, {.uId = guid}));
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
        ASSERT_FALSE(uid.empty());
        gv_->SetPlayerGUID(guid);
        gv_->SetPlayerUID(uid);
        std::optional<std::string> sid;
        ASSERT_TRUE(ApiController::Send<No::Login>(
            gv_->CreateLoginRequest(),
            [&](Qel::API::Response::Login::LoginApiResponse& r) {
                ++calls;
                sid = r.sid;
                gv_->SetServerTime(r.time.value_or(""));
            },
            [&] { ++calls; }));
        ASSERT_TRUE(StepUntil([&] { return calls > 1; }));
        ASSERT_TRUE(sid);
        gv_->SetServerSID(sid);
    }

    qeltest::TempDir serverTemp_;
    std::filesystem::path serverDir_;
    std::unique_ptr<LocalGameServer> server_;
};

}  // namespace apitest
