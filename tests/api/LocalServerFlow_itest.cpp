// The request layer against the local game server: the session's start, the home data, an
// expired session healed by a silent re-login, a time-out, and every injected fault ending
// in its dialog, with the server's request log showing nothing sent twice that was not
// asked to be.
#include "ApiTestSupport.h"
#include "LocalGameServer.h"
#include "LocalServerFixture.h"
#include "api/SessionResponses.h"
#include "support/TempDir.h"

namespace apitest {
namespace {

using Qel::API::NetworkManager;
using Qel::API::Controller::ApiController;
using Qel::API::Controller::ApiKind;
using Qel::API::Response::ResultBase;
using No = ApiKind::No;
namespace R = Qel::API::Response;

// Runs the request layer against a real server process, started anew for each test, and judges the
// outcome from what the callback received, which dialog shows and what the server logged. Session
// expiry and faults are set through the server's control endpoint and act on requests sent
// afterwards. Tests that use them clear the log after StartSession, so the expected path lists
// begin with the request under test. Frames advance when a test steps them, which lets it pin the
// step on which something happens.
class LocalServerFlow : public LocalServerFixture {
protected:
    // Sends and steps until the callback ran; true when it got a response.
    bool Send(No kind, std::optional<std::string> data) {
        int calls = 0;
        bool got = false;
        EXPECT_TRUE(ApiController::SendApi(
            kind, std::move(data),
            [&](ResultBase* r) {
                // Counting the calls, not just noting one, lets the check after the six extra
                // steps catch a callback that runs twice.
                ++calls;
                got = r != nullptr;
            },
            true));
        EXPECT_TRUE(StepUntil([&] { return calls > 0; })) << "no answer";
        h_.Step(6);  // past a dialog's fade-in
        EXPECT_EQ(calls, 1);
        return got;
    }

    // Expects the code in brackets at the very end of the text: for "x\n[9000]" the size is 8 and
    // '[' is at 2, so four characters from 3 give "9000". A hidden dialog or a text without '['
    // gives "".
    std::string ShownCode() {
        const std::string& t = Dialog().Text();
        auto open = t.rfind('[');
        return Dialog().IsDisplay() && open != std::string::npos
                   ? t.substr(open + 1, t.size() - open - 2)
                   : "";
    }
    void CloseDialog() {
        if (Dialog().IsDisplay()) Dialog().Hide();
        h_.Step(5);
    }
};

// Overriding Https() makes SetUp start the server with a test CA and hand that CA's path to
// Prepare; the test itself changes nothing else.
class LocalServerFlowHttps : public LocalServerFlow {
protected:
    bool Https() const override { return true; }
};

TEST_F(LocalServerFlowHttps, VersionCheckRegistrationLoginAndHomeData) {
    std::string serverUrl;
    int calls = 0;
    ASSERT_TRUE(ApiController::Send<No::CheckVersion>(
        [&](R::CheckVersionResponse& r) {
            ++calls;
            serverUrl = r.GetServerUrl();
        },
        [&] { ++calls; }));
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_EQ(serverUrl, server_->Api());
    StartSession();
    EXPECT_TRUE(Send(No::HomeData, std::string(R"({"zublogin":"0"})")));
    EXPECT_FALSE(Dialog().IsDisplay());

    const auto requests = server_->Requests();
    std::vector<std::string> paths;
    for (auto& r : requests) paths.push_back(r["path"]);
    // An exact list, so a repeated or reordered request fails here as well as a missing one.
    EXPECT_EQ(paths, (std::vector<std::string>{"check_version", "regist", "login", "home_data"}));
    for (auto& r : requests) {
        SCOPED_TRACE(r["path"].get<std::string>());
        std::vector<std::string> fields = r["fields"];
        // The three requests that come before a session exists must go without a "sid" field;
        // home_data must carry one.
        const bool sessionless = r["path"] != "home_data";
        EXPECT_EQ(std::find(fields.begin(), fields.end(), "sid") != fields.end(), !sessionless);
        EXPECT_EQ(r["code"], "0000");
        for (auto& h : r["headers"]) EXPECT_NE(nlohmann::json(h[0]).get<std::string>(), "Expect");
    }
    // JSON arrays compare in order, so this fixes both the set and the order of the form fields of
    // check_version.
    EXPECT_EQ(requests[0]["fields"], (nlohmann::json{"uid", "cipher", "comp", "version"}));
    EXPECT_EQ(requests[1]["form"]["uid"], "itest-guid-0001");
}

TEST_F(LocalServerFlow, ExpiredSessionIsHealedAndTheRequestResentOnce) {
    StartSession();
    const std::string oldSid = *gv_->GetServerSID();
    server_->ClearLog();
    // Control gives null when the call failed, so the object test stops here before a session that
    // did not expire could mislead the checks below.
    ASSERT_TRUE(server_->Control("POST", "sessions/expire").is_object());
    EXPECT_TRUE(Send(No::HomeData, std::string(R"({"zublogin":"0"})")));
    EXPECT_FALSE(Dialog().IsDisplay());
    EXPECT_EQ(server_->Paths(), (std::vector<std::string>{"home_data", "login", "home_data"}));
    // The re-login must also have stored its new session, not just let the resend through.
    EXPECT_NE(*gv_->GetServerSID(), oldSid);
    EXPECT_FALSE(NetworkManager::IsConnecting());
}

TEST_F(LocalServerFlow, TimeOutEndsInTheConnectionDialog) {
    StartSession();
    server_->ClearLog();
    ASSERT_TRUE(server_
                    ->Control("POST", "faults",
                              {{"path", "home_data"}, {"kind", "no_answer"}, {"hold_seconds", 3}})
                    .is_object());
    int calls = 0;
    // Starts as true so that the later false can come only from a callback that ran with null.
    bool got = true;
    ASSERT_TRUE(ApiController::SendApi(
        No::HomeData, std::string("{}"),
        [&](ResultBase* r) {
            ++calls;
            got = r != nullptr;
        },
        true));
    // The time-out is counted in steps: after 899 nothing has been reported, and step 900 brings
    // the callback. The test sends by hand because Send would step past that boundary.
    h_.Step(899);
    EXPECT_EQ(calls, 0);
    h_.Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got);
    h_.Step(5);
    EXPECT_EQ(ShownCode(), "0001");
    EXPECT_EQ(server_->PathsOnceLogged(1), std::vector<std::string>{"home_data"});
}

TEST_F(LocalServerFlow, InjectedFaultsEndInTheirDialogs) {
    std::optional<std::string> held;
    // Bound before the session starts, so that its answers can set the held version; the
    // "asset_version" case needs one to differ from.
    UseAssetVersion(held);
    StartSession();
    const struct {
        nlohmann::json fault;
        const char* dialog;
        const char* text;  // a part of the message, or ""
    } cases[] = {
        {{{"kind", "drop"}}, "0001", ""},
        {{{"kind", "non_json"}}, "9900", ""},
        {{{"kind", "no_data"}}, "9900", ""},
        {{{"kind", "wrong_key"}}, "9900", ""},
        {{{"kind", "corrupt_stream"}}, "9900", ""},
        {{{"kind", "bad_length"}}, "9900", ""},
        {{{"kind", "code"}, {"code", "9000"}, {"resultMessage", "ただいまメンテナンス中です"}},
         "9000",
         "ただいまメンテナンス中です"},
        {{{"kind", "code"},
          {"code", "0018"},
          {"androidStoreUrlVersionUp", "https://store.test/qel"}},
         "0018",
         ""},
        {{{"kind", "asset_version"}, {"version", "999"}}, "0003", ""},
    };
    // Each round sets one fault, sends once and closes the dialog, so the next round does not read
    // a code left on screen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault.dump());
        server_->ClearLog();
        nlohmann::json fault = c.fault;
        fault["path"] = "home_data";
        ASSERT_TRUE(server_->Control("POST", "faults", fault).is_object());
        EXPECT_FALSE(Send(No::HomeData, std::string(R"({"zublogin":"0"})")));
        EXPECT_EQ(ShownCode(), c.dialog);
        if (*c.text) {
            EXPECT_NE(Dialog().Text().find(c.text), std::string::npos);
        }
        // A single entry shows that no fault makes the layer resend by itself.
        EXPECT_EQ(server_->Paths(), std::vector<std::string>{"home_data"});
        CloseDialog();
    }
    // The address came with the "0018" case and still stands after the later "0003" case, so a new
    // case that brings its own address must not follow it.
    EXPECT_EQ(Dialog().StoreUrl(), "https://store.test/qel");
    EXPECT_EQ(held, "1");  // a changed version never replaces the held one
}

// A login that itself meets the session code does not log in again.
TEST_F(LocalServerFlow, LoginMeetingTheSessionCodeDoesNotLoop) {
    StartSession();
    server_->ClearLog();
    ASSERT_TRUE(server_->Control("POST", "sessions/expire").is_object());
    // Set after StartSession, whose own login would otherwise meet this fault.
    ASSERT_TRUE(
        server_->Control("POST", "faults", {{"path", "login"}, {"kind", "code"}, {"code", "0013"}})
            .is_object());
    int calls = 0;
    ASSERT_TRUE(ApiController::SendApi(
        No::HomeData, std::string("{}"), [&](ResultBase*) { ++calls; }, true));
    // Waits for the dialog, because the caller's callback does not run in this state and waiting
    // for it would end in a failure.
    ASSERT_TRUE(StepUntil([&] { return Dialog().IsDisplay(); }));
    h_.Step(30);
    // The login's dialog stands for the request; its Retry logs in again.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ShownCode(), "0013");
    EXPECT_EQ(server_->Paths(), (std::vector<std::string>{"home_data", "login"}));
    EXPECT_FALSE(NetworkManager::IsConnecting());
}

}  // namespace
}  // namespace apitest
